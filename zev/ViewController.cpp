#include "zev/ViewController.h"

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppController.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "platform/Node.h"

namespace ZEV {

using V = AppModel::ViewId;

namespace {

// The object a perspective's camera looks at; none where the scene has no such object.
std::shared_ptr<CameraTarget> targetAt(platform::Node& root, const QString& path) {
    platform::Node* node = root.find(path);
    return node ? std::make_shared<CameraTarget>(node) : nullptr;
}

// The target-value records of the running model, looked up at each store.
Models::TargetValuesCoupling* coupling() {
    AppModel* model = Context::GetModel();
    return model ? model->targetValuesCoupling : nullptr;
}

Models::TargetValuesFeet* feet() {
    AppModel* model = Context::GetModel();
    return model ? model->targetValuesFeet : nullptr;
}

}  // namespace

ViewController::Targets ViewController::Targets::FromScene(platform::Node& root) {
    Targets t;
    t.startTarget = targetAt(root, QStringLiteral("start/Target"));
    t.s2mTarget = targetAt(root, QStringLiteral("MainDistTargets/s2m/Target"));
    t.c2mTarget = targetAt(root, QStringLiteral("MainDistTargets/c2m/Target"));
    t.m2fTarget = targetAt(root, QStringLiteral("MainDistTargets/m2f/Target"));
    t.f2fTarget = targetAt(root, QStringLiteral("MainDistTargets/f2f/Target"));
    t.fs2fsTarget = targetAt(root, QStringLiteral("MainDistTargets/fs2fs/Target"));
    t.fs2fTarget = targetAt(root, QStringLiteral("MainDistTargets/fs2f/Target"));
    for (int k = 0; k < 5; ++k)
        t.MultiFootTarget[size_t(k)] =
            targetAt(root, QStringLiteral("MainDistTargets/MultipleFeet/Feet%1/Target").arg(k + 1));
    t.softFootMainTarget = targetAt(root, QStringLiteral("SoftFootTargets/OV/Target"));
    for (int k = 0; k < 4; ++k)
        t.softFootTarget[size_t(k)] =
            targetAt(root, QStringLiteral("SoftFootTargets/F%1/Target").arg(k + 1));
    return t;
}

ViewController::ViewController(ZevMachineDimensionsModel* machineDimensionsModel, Targets targets,
                               QObject* parent)
    : QObject(parent),
      machineDimensionsModel_(machineDimensionsModel),
      targets_(std::move(targets)) {}

ViewController::~ViewController() = default;

void ViewController::addMenu(V view, const std::shared_ptr<CameraTarget>& target) {
    storeScreen(std::make_shared<MenuScreen>(view, target));
}

void ViewController::addDistance(V view, const std::shared_ptr<CameraTarget>& target,
                                 bool allowNegative, InputScreen::ValueSetter setter) {
    auto screen = std::make_shared<DistanceInputScreen>(view, target);
    screen->allowNegative = allowNegative;
    screen->SetInModel = std::move(setter);
    InputScreen* input = screen.get();
    screenDictionary_.insert(view, Entry{std::move(screen), input, true});
}

void ViewController::addValue(V view, InputScreen::ValueSetter setter) {
    auto screen = std::make_shared<ValueInputScreen>(view, targets_.f2fTarget);
    screen->DisplayMils = true;
    screen->SetInModel = std::move(setter);
    InputScreen* input = screen.get();
    screenDictionary_.insert(view, Entry{std::move(screen), input, false});
}

void ViewController::Start() {
    if (!screenDictionary_.isEmpty())
        return;
    ZevMachineDimensionsModel* dims = machineDimensionsModel_;
    const Targets& t = targets_;

    for (V view : {V::START, V::REVIEW})
        addMenu(view, t.startTarget);
    addMenu(V::SOFTFOOT, t.softFootMainTarget);
    for (V view : {V::TV_COUPLING, V::TV_FEET})
        addMenu(view, t.startTarget);
    const V softFeet[] = {V::SOFT_FOOT1, V::SOFT_FOOT2, V::SOFT_FOOT3, V::SOFT_FOOT4};
    for (size_t k = 0; k < 4; ++k)
        addMenu(softFeet[k], t.softFootTarget[k]);
    addMenu(V::TOLERANCE, t.startTarget);

    // The coupling centre sits in the middle of a spacer shaft.
    const auto centreOnSpacer = [dims] { dims->SetC2M(dims->SS2M() + dims->SS() * 0.5f); };
    addDistance(V::S2_M, t.s2mTarget, false, [dims](float mm) { dims->SetS2M(mm); });
    addDistance(V::SS, t.s2mTarget, false, [dims, centreOnSpacer](float mm) {
        dims->SetSS(mm);
        centreOnSpacer();
    });
    addDistance(V::SS2M, t.s2mTarget, false, [dims, centreOnSpacer](float mm) {
        dims->SetSS2M(mm);
        centreOnSpacer();
    });
    addDistance(V::C2_M, t.c2mTarget, true, [dims](float mm) { dims->SetC2M(mm); });
    addDistance(V::M2_F, t.m2fTarget, true, [dims](float mm) { dims->SetM2F(mm); });
    addDistance(V::F2_F, t.f2fTarget, true, [dims](float mm) { dims->SetF2F(mm); });
    addDistance(V::FS2_FS, t.fs2fsTarget, true, [dims](float mm) { dims->SetFs2Fs(mm); });
    addDistance(V::FS2_F, t.fs2fTarget, true, [dims](float mm) { dims->SetFs2F(mm); });
    const V multiFeet[] = {V::MultiFeet1, V::MultiFeet2, V::MultiFeet3, V::MultiFeet4,
                           V::MultiFeet5};
    for (int k = 0; k < 5; ++k)
        addDistance(multiFeet[k], t.MultiFootTarget[size_t(k)], true,
                    [dims, k](float mm) { dims->SetMultiFeet(k + 1, mm); });

    // Angle targets arrive as a rise per reference distance and are kept as slopes.
    const auto slope = [](float rise) { return rise / AngleErrorFormat::AnglePerMetricDistance(); };
    addValue(V::TOVA, [slope](float v) {
        if (auto* c = coupling())
            c->SetVerticalAngle(slope(v));
    });
    addValue(V::TOVO, [](float v) {
        if (auto* c = coupling())
            c->SetVerticalOffset(v);
    });
    addValue(V::TOHA, [slope](float v) {
        if (auto* c = coupling())
            c->SetHorizontalAngle(slope(v));
    });
    addValue(V::TOHO, [](float v) {
        if (auto* c = coupling())
            c->SetHorizontalOffset(v);
    });
    using FeetSetter = void (Models::TargetValuesFeet::*)(float);
    const std::pair<V, FeetSetter> feetTargets[] = {
        {V::TOVF1_M, &Models::TargetValuesFeet::SetVerticalFootM1},
        {V::TOVF2_M, &Models::TargetValuesFeet::SetVerticalFootM2},
        {V::TOVF1_S, &Models::TargetValuesFeet::SetVerticalFootS1},
        {V::TOVF2_S, &Models::TargetValuesFeet::SetVerticalFootS2},
        {V::TOHF1_M, &Models::TargetValuesFeet::SetHorizontalFootM1},
        {V::TOHF2_M, &Models::TargetValuesFeet::SetHorizontalFootM2},
        {V::TOHF1_S, &Models::TargetValuesFeet::SetHorizontalFootS1},
        {V::TOHF2_S, &Models::TargetValuesFeet::SetHorizontalFootS2},
    };
    for (const auto& target : feetTargets) {
        const FeetSetter setter = target.second;
        addValue(target.first, [setter](float v) {
            if (auto* f = feet())
                (f->*setter)(v);
        });
    }

    for (V view : {V::DIALS3_OCLOCK, V::DIALS9_OCLOCK, V::DIALS12_OCLOCK})
        storeScreen(std::make_shared<DialGuideScreen>(view, t.startTarget));
    for (V view : {V::RESULT, V::SHIMS, V::ALIGNMENT, V::FEET_LOCK_SHIMS, V::FEET_LOCK_ADJUST})
        storeScreen(std::make_shared<ResultScreen>(view, t.startTarget));
}

void ViewController::storeScreen(std::shared_ptr<AppScreen> screen) {
    if (!screen)
        return;
    const V view = screen->id;
    screenDictionary_.insert(view, Entry{std::move(screen)});
}

const ViewController::Entry* ViewController::entryOf(V view) const {
    const auto it = screenDictionary_.constFind(view);
    return it == screenDictionary_.constEnd() ? nullptr : &*it;
}

V ViewController::activeView() {
    const AppModel* model = Context::GetModel();
    return model ? model->activeView() : V::UNDEFINED;
}

AppScreen* ViewController::GetScreen(V view) {
    const Entry* entry = entryOf(view);
    return entry ? entry->screen.get() : nullptr;
}

AppScreen* ViewController::GetActive() {
    return GetScreen(activeView());
}

AppScreen* ViewController::GetPrevious() {
    const AppModel* model = Context::GetModel();
    return model ? GetScreen(model->previousView()) : nullptr;
}

void ViewController::changeToView(V view) {
    if (AppController* controller = Context::GetController())
        controller->DoAction(Actions::ID::changeView, CommandData::FromView(view));
}

void ViewController::ReturnToStart() {
    Context::DoAction(Actions::ID::changeView, CommandData::FromView(V::START));
}

IInputScreen* ViewController::GetActiveInputScreen() {
    const Entry* entry = entryOf(activeView());
    return entry ? entry->input : nullptr;
}

std::optional<ViewControllers::NumpadScreen> ViewController::ActiveNumpadScreen() const {
    const Entry* entry = entryOf(activeView());
    if (!entry || !entry->input)
        return std::nullopt;
    const InputScreen& input = *entry->input;
    ViewControllers::NumpadScreen s;
    s.id = input.id;
    s.allowNegative = input.allowNegative;
    s.allowDecimals = input.allowDecimals;
    s.customUnit = input.customUnit;
    s.DisplayMils = input.DisplayMils;
    s.MinValue = input.MinValue();
    s.MaxValue = input.MaxValue();
    s.distanceInput = entry->distance;
    return s;
}

}  // namespace ZEV
