#include "diz/ViewController.h"

#include <QMetaEnum>

#include "core/dispatch/AppController.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "platform/Log.h"
#include "platform/Node.h"

namespace DIZ {

using V = AppModel::ViewId;

namespace {

ViewController* gViews = nullptr;

std::shared_ptr<CameraTarget> targetAt(platform::Node& root, const QString& path) {
    platform::Node* node = root.find(path);
    return node ? std::make_shared<CameraTarget>(node) : nullptr;
}

V activeView() {
    const AppModel* model = Context::GetModel();
    return model ? model->activeView() : V::UNDEFINED;
}

}  // namespace

ViewController::Targets ViewController::Targets::FromScene(platform::Node& root) {
    Targets t;
    t.StartTarget = targetAt(root, QStringLiteral("ViewTargets/StartTarget"));
    t.SamplingTarget = targetAt(root, QStringLiteral("ViewTargets/SamplingTarget"));
    t.BoltsTarget = targetAt(root, QStringLiteral("ViewTargets/BoltsTarget"));
    t.S2MTarget = targetAt(root, QStringLiteral("ViewTargets/S2MTarget"));
    t.C2MTarget = targetAt(root, QStringLiteral("ViewTargets/C2MTarget"));
    t.MotorDiameterTarget = targetAt(root, QStringLiteral("ViewTargets/MotorDiameterTarget"));
    t.BlankTarget = targetAt(root, QStringLiteral("ViewTargets/BlankTarget"));
    return t;
}

ViewController::ViewController(Targets targets, QObject* parent)
    : QObject(parent), targets_(std::move(targets)) {
    gViews = this;
}

ViewController::~ViewController() {
    if (gViews == this)
        gViews = nullptr;
}

ViewController* ViewController::instance() {
    return gViews;
}

void ViewController::store(std::shared_ptr<AppScreen> screen, InputScreen* input, bool distance) {
    const V view = screen->id;
    screenDictionary_.insert(view, Entry{std::move(screen), input, distance});
}

void ViewController::Start() {
    if (!screenDictionary_.isEmpty())
        return;
    const Targets& t = targets_;
    store(std::make_shared<MenuScreen>(V::START, t.StartTarget));
    store(std::make_shared<MenuScreen>(V::REVIEW, t.StartTarget));
    store(std::make_shared<MenuScreen>(V::TOLERANCE, t.BlankTarget));

    const auto distance = [this](V view, const std::shared_ptr<CameraTarget>& target,
                                 bool allowNegative) {
        auto screen = std::make_shared<DistanceInputScreen>(view, target);
        screen->allowNegative = allowNegative;
        InputScreen* input = screen.get();
        store(std::move(screen), input, true);
    };
    distance(V::S2_M, t.S2MTarget, false);
    distance(V::C2_M, t.C2MTarget, true);
    distance(V::MOTOR_DIAMETER, t.MotorDiameterTarget, false);

    // A count of bolts: no sign, no fraction and no unit after it.
    auto bolts = std::make_shared<BoltInputScreen>(V::BOLTS, t.BoltsTarget);
    bolts->allowNegative = false;
    bolts->allowDecimals = false;
    bolts->customUnit = QString();
    InputScreen* boltsInput = bolts.get();
    store(std::move(bolts), boltsInput, false);

    for (V view : {V::DIALS3_OCLOCK, V::DIALS9_OCLOCK, V::DIALS12_OCLOCK})
        store(std::make_shared<DialGuideScreen>(view, t.SamplingTarget));
    for (V view : {V::RESULT, V::SHIMS, V::ALIGNMENT})
        store(std::make_shared<ResultScreen>(view, t.BlankTarget));
}

const ViewController::Entry* ViewController::entryOf(V view) const {
    const auto it = screenDictionary_.constFind(view);
    return it == screenDictionary_.constEnd() ? nullptr : &*it;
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
    platform::Log::info(lcDiz(),
                        QStringLiteral("changeToView:") +
                            QString::fromLatin1(QMetaEnum::fromType<V>().valueToKey(int(view))));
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
    return entry->input->AsNumpadScreen(entry->distance);
}

}  // namespace DIZ
