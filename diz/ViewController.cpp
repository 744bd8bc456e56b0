/*
 * Builds the vertical workflow's screen descriptors and stores them in the ViewRegistry base,
 * which does the lookups and the view changes. The targets are gathered first and kept by the
 * constructor; Start then hands them to the descriptors as shared pointers, so several views can
 * share one camera target. A later view change is logged here and passed on to the base.
 */
#include "diz/ViewController.h"

#include <QMetaEnum>

#include "platform/Log.h"
#include "platform/Node.h"

namespace DIZ {

using V = AppModel::ViewId;

ViewController::Targets ViewController::Targets::FromScene(platform::Node& root) {
    Targets t;
    t.StartTarget = TargetAt(root, QStringLiteral("ViewTargets/StartTarget"));
    t.SamplingTarget = TargetAt(root, QStringLiteral("ViewTargets/SamplingTarget"));
    t.BoltsTarget = TargetAt(root, QStringLiteral("ViewTargets/BoltsTarget"));
    t.S2MTarget = TargetAt(root, QStringLiteral("ViewTargets/S2MTarget"));
    t.C2MTarget = TargetAt(root, QStringLiteral("ViewTargets/C2MTarget"));
    t.MotorDiameterTarget = TargetAt(root, QStringLiteral("ViewTargets/MotorDiameterTarget"));
    t.BlankTarget = TargetAt(root, QStringLiteral("ViewTargets/BlankTarget"));
    return t;
}

ViewController::ViewController(Targets targets, QObject* parent)
    : ViewRegistry(parent), targets_(std::move(targets)) {}

void ViewController::Start() {
    // A filled registry makes a second Start do nothing, so no descriptor is stored twice.
    if (!empty())
        return;
    const Targets& t = targets_;
    store(std::make_shared<MenuScreen>(V::START, t.StartTarget));
    store(std::make_shared<MenuScreen>(V::REVIEW, t.StartTarget));
    store(std::make_shared<MenuScreen>(V::TOLERANCE, t.BlankTarget));

    const auto distance = [this](V view, const std::shared_ptr<CameraTarget>& target,
                                 bool allowNegative) {
        auto screen = std::make_shared<DistanceInputScreen>(view, target);
        screen->allowNegative = allowNegative;
        // The raw pointer is taken before the move, because screen is empty afterwards.
        InputScreen* input = screen.get();
        store(std::move(screen), input, true);
    };
    distance(V::S2_M, t.S2MTarget, false);
    // Of the entry views, this one alone accepts a minus sign.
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
    // With these three the registry holds 3 menus, 3 distances, the bolt count, 3 dials and 3
    // results: thirteen descriptors.
    for (V view : {V::RESULT, V::SHIMS, V::ALIGNMENT})
        store(std::make_shared<ResultScreen>(view, t.BlankTarget));
}

void ViewController::changeToView(V view) {
    // A value without a key in the enum logs the prefix alone, as valueToKey then returns null.
    platform::Log::info(lcDiz(),
                        QStringLiteral("changeToView:") +
                            QString::fromLatin1(QMetaEnum::fromType<V>().valueToKey(int(view))));
    ViewRegistry::changeToView(view);
}

}  // namespace DIZ
