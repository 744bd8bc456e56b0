/*
 * Fills a registry of screens: a view gets a screen object with a camera target and, for input
 * screens, a function that stores the entered number. Distances go to the dimensions model given
 * to the constructor, target values to the records of the model the context holds at that moment.
 * FromScene collects the camera targets, the constructor takes them over, and Start hands them out
 * to the screens. The setters hold the dimensions model by plain pointer, so it must outlive them.
 */
#include "zev/ViewController.h"

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "platform/Node.h"

namespace ZEV {

using V = AppModel::ViewId;

namespace {

// The target-value records of the running model, looked up at each store.
Models::TargetValuesCoupling* coupling() {
    // Null without a model or without its record; the setters in Start then drop the value.
    AppModel* model = Context::GetModel();
    return model ? model->targetValuesCoupling : nullptr;
}

Models::TargetValuesFeet* feet() {
    AppModel* model = Context::GetModel();
    return model ? model->targetValuesFeet : nullptr;
}

}  // namespace

// Finds the camera targets by their node paths under root, so renaming a node in the scene needs
// the same change here. Node names count from 1 and the arrays from 0: Feet1 goes to index 0.
ViewController::Targets ViewController::Targets::FromScene(platform::Node& root) {
    Targets t;
    t.startTarget = TargetAt(root, QStringLiteral("start/Target"));
    t.s2mTarget = TargetAt(root, QStringLiteral("MainDistTargets/s2m/Target"));
    t.c2mTarget = TargetAt(root, QStringLiteral("MainDistTargets/c2m/Target"));
    t.m2fTarget = TargetAt(root, QStringLiteral("MainDistTargets/m2f/Target"));
    t.f2fTarget = TargetAt(root, QStringLiteral("MainDistTargets/f2f/Target"));
    t.fs2fsTarget = TargetAt(root, QStringLiteral("MainDistTargets/fs2fs/Target"));
    t.fs2fTarget = TargetAt(root, QStringLiteral("MainDistTargets/fs2f/Target"));
    for (int k = 0; k < 5; ++k)
        t.MultiFootTarget[size_t(k)] =
            TargetAt(root, QStringLiteral("MainDistTargets/MultipleFeet/Feet%1/Target").arg(k + 1));
    t.softFootMainTarget = TargetAt(root, QStringLiteral("SoftFootTargets/OV/Target"));
    for (int k = 0; k < 4; ++k)
        t.softFootTarget[size_t(k)] =
            TargetAt(root, QStringLiteral("SoftFootTargets/F%1/Target").arg(k + 1));
    return t;
}

ViewController::ViewController(ZevMachineDimensionsModel* machineDimensionsModel, Targets targets,
                               QObject* parent)
    : ViewRegistry(parent),
      machineDimensionsModel_(machineDimensionsModel),
      targets_(std::move(targets)) {}

ViewController::~ViewController() = default;

void ViewController::addMenu(V view, const std::shared_ptr<CameraTarget>& target) {
    store(std::make_shared<MenuScreen>(view, target));
}

void ViewController::addDistance(V view, const std::shared_ptr<CameraTarget>& target,
                                 bool allowNegative, InputScreen::ValueSetter setter) {
    auto screen = std::make_shared<DistanceInputScreen>(view, target);
    screen->allowNegative = allowNegative;
    screen->SetInModel = std::move(setter);
    // Taken before the move, which hands screen over to store.
    InputScreen* input = screen.get();
    store(std::move(screen), input, true);
}

// The target value screens share one camera target, so going from one to another asks for no new
// camera position.
void ViewController::addValue(V view, InputScreen::ValueSetter setter) {
    auto screen = std::make_shared<ValueInputScreen>(view, targets_.f2fTarget);
    screen->DisplayMils = true;
    screen->SetInModel = std::move(setter);
    InputScreen* input = screen.get();
    store(std::move(screen), input, false);
}

void ViewController::Start() {
    // A filled registry means the views are registered already, so a second call does nothing.
    if (!empty())
        return;
    ZevMachineDimensionsModel* dims = machineDimensionsModel_;
    const Targets& t = targets_;

    for (V view : {V::START, V::REVIEW})
        addMenu(view, t.startTarget);
    addMenu(V::SOFTFOOT, t.softFootMainTarget);
    for (V view : {V::TV_COUPLING, V::TV_FEET})
        addMenu(view, t.startTarget);
    // Listed in the order of the softFootTarget entries, since one index walks both.
    const V softFeet[] = {V::SOFT_FOOT1, V::SOFT_FOOT2, V::SOFT_FOOT3, V::SOFT_FOOT4};
    for (size_t k = 0; k < 4; ++k)
        addMenu(softFeet[k], t.softFootTarget[k]);
    addMenu(V::TOLERANCE, t.startTarget);

    // The coupling centre sits in the middle of a spacer shaft.
    const auto centreOnSpacer = [dims] { dims->SetC2M(dims->SS2M() + dims->SS() * 0.5f); };
    // The flag is allowNegative: S2_M, SS and SS2M are set up without negative entries, while the
    // distances from C2_M to FS2_F may be negative.
    addDistance(V::S2_M, t.s2mTarget, false, [dims](float mm) { dims->SetS2M(mm); });
    addDistance(V::SS, t.s2mTarget, false, [dims, centreOnSpacer](float mm) {
        // Stored first, because centreOnSpacer reads the new length back: with SS2M at 100 and SS
        // at 300 the centre lies at 100 + 150 = 250.
        dims->SetSS(mm);
        centreOnSpacer();
    });
    // Moving the shaft moves its middle, so this entry also overwrites a centre distance typed on
    // the C2_M screen.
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
    // A spacing between foot pairs has no direction: a negative one is refused and the
    // spacing entered before stays.
    for (int k = 0; k < 5; ++k)
        addDistance(multiFeet[k], t.MultiFootTarget[size_t(k)], false, [dims, k](float mm) {
            // Zero passes, and so does NaN, for which the comparison is false. The model counts
            // the spacings from 1.
            if (!(mm < 0))
                dims->SetMultiFeet(k + 1, mm);
        });

    // Angle targets arrive as a rise per reference distance and are kept as slopes.
    const auto slope = [](float rise) { return rise / AngleErrorFormat::AnglePerMetricDistance(); };
    // The reference distance is read when the value is stored, not when the screen is built. With
    // a distance of 100, a rise of 0.05 becomes a slope of 0.0005.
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
    // Pairs a view with the member function that stores its value, so another foot target needs
    // only a line here.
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
        // The lambda needs its own copy, because the table is gone when Start returns and the
        // setter runs later.
        const FeetSetter setter = target.second;
        addValue(target.first, [setter](float v) {
            if (auto* f = feet())
                (f->*setter)(v);
        });
    }

    // The dial guides and the result screens below take no setter, and all look at the start
    // target.
    for (V view : {V::DIALS3_OCLOCK, V::DIALS9_OCLOCK, V::DIALS12_OCLOCK})
        store(std::make_shared<DialGuideScreen>(view, t.startTarget));
    for (V view : {V::RESULT, V::SHIMS, V::ALIGNMENT, V::FEET_LOCK_SHIMS, V::FEET_LOCK_ADJUST})
        store(std::make_shared<ResultScreen>(view, t.startTarget));
}

}  // namespace ZEV
