/*
 * Presets the vertical keypad's entry for each flange dimension and moves the camera between the
 * entries' viewpoint and the start one. NumpadScenes answers from the view registry it was given,
 * which may be null. OnActiveViewChanged does the work for a view in a fixed order: logo, entry
 * perspective, preset text, then the camera. Both camera placements go through place, which ends a
 * running scene move before it touches the rig.
 */
#include "diz/NumpadController.h"

#include <QLocale>
#include <QMetaEnum>
#include <cmath>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/Context.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitSystem.h"
#include "core/ports/ICameraRig.h"
#include "diz/ViewController.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "view/ViewCollection.h"
#include "view/scenes/MeasurementScene.h"

namespace DIZ {

using V = AppModel::ViewId;

namespace {

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

QString viewName(V view) {
    return QString::fromLatin1(QMetaEnum::fromType<V>().valueToKey(int(view)));
}

}  // namespace

std::optional<ViewControllers::NumpadScreen> NumpadScenes::ActiveInputScreen() const {
    return views_ ? views_->ActiveNumpadScreen() : std::nullopt;
}

const AppScreen* NumpadScenes::ActiveDescriptor() const {
    return views_ ? views_->GetActive() : nullptr;
}

std::shared_ptr<IMeasurementScene> NumpadScenes::MakeMeasurementScene(
    const platform::AnimationCurve& curve, std::function<void()> onStateChange) const {
    return MeasurementScene::Make(curve, std::move(onStateChange));
}

NumpadController::SceneObjects NumpadController::SceneObjects::FromScene(platform::Node& root) {
    SceneObjects o;
    o.TamrikIcon = root.find(u"TamrikIcon");
    o.StartCamTarget = root.find(u"StartCamTarget");
    o.StartCamPos = root.find(u"StartCamPos");
    o.CamTarget = root.find(u"CamTarget");
    o.CamPos = root.find(u"CamPos");
    return o;
}

NumpadController::NumpadController(AppModel* model, DizMachineDimensionsModel* dimensions,
                                   const NumpadScenes* sceneData, SceneObjects objects,
                                   QObject* parent)
    : ViewControllers::NumpadController(model, sceneData, parent),
      machineDimensionsModel(dimensions),
      objects_(std::move(objects)),
      scenes_(sceneData) {}

// A bolt count is whole in either unit system, while the three lengths are whole numbers only in
// metric: an imperial entry such as 2.25 needs its point key.
bool NumpadController::CoversPoint(V view) const {
    if (view == V::BOLTS)
        return true;
    return model()->UnitSystem() == ::UnitSystem::METRIC &&
           (view == V::S2_M || view == V::C2_M || view == V::MOTOR_DIAMETER);
}

QString NumpadController::Caption(V view) const {
    switch (view) {
        case V::S2_M:
            return tr("Distance S unit - M unit");
        case V::C2_M:
            return tr("Distance coupling - M unit");
        case V::MOTOR_DIAMETER:
            return tr("Bolt circle diameter");
        case V::BOLTS:
            return tr("Number of bolts");
        default:
            return QString();
    }
}

void NumpadController::EvalActiveView(QObject* sender, V activeView) {
    if (ViewCollection::isDistanceView(activeView)) {
        platform::Log::info(lcDiz(), QStringLiteral("Evaluating view:") + viewName(activeView));
        // Without a registry or an active descriptor the log line ends in an empty text.
        const AppScreen* descriptor = scenes_ ? scenes_->ActiveDescriptor() : nullptr;
        platform::Log::info(lcDiz(), QStringLiteral("active view: ") +
                                         (descriptor ? descriptor->ToString() : QString()));
    }
    // Runs for every view; the distance views only add the log lines above.
    ViewControllers::NumpadController::EvalActiveView(sender, activeView);
}

// In metric, 127 mm halves to 63.5 and gives "64", while 125 mm halves to 62.5 and gives "62", the
// even neighbour. In imperial, 127 mm is 5 inches, so the proposal is "2.5".
QString NumpadController::HalfS2MProposal(float s2mMm, ::UnitSystem system) {
    const float primary = float(Units::FromMM(UnitSystems::GetPrimary(system), double(s2mMm)));
    const float half = primary * 0.5f;
    if (std::isnan(half))
        return QStringLiteral("NaN");
    // No decimals in metric agrees with CoversPoint, which covers the point key for C2_M there: a
    // proposed fraction could not be typed again.
    const int decimals = system == ::UnitSystem::METRIC ? 0 : 2;
    const double scale = std::pow(10.0, decimals);
    // nearbyint rounds a tie to the even neighbour in the default rounding mode.
    const double rounded = std::nearbyint(double(half) * scale) / scale;
    // A fixed culture keeps the decimal point whatever the device's language is. Without group
    // separators 1500 stays "1500" rather than "1,500", so the text remains a plain number.
    QLocale culture(QLocale::English, QLocale::UnitedKingdom);
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    return culture.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

// Does nothing without a scene, and does not start a move to the perspective the scene already
// reports.
void NumpadController::GoToIfElsewhere(const QString& perspective) {
    if (IMeasurementScene* scene = GetScene();
        scene && scene->CurrentPerspectiveName() != perspective)
        scene->GoToPerspective(perspective);
}

void NumpadController::OnActiveViewChanged(V viewId) {
    // Shown first and hidden again by each of the four entries, so that the default branch, where
    // the entries are left, has it back.
    setActive(objects_.TamrikIcon, true);
    DizMachineDimensionsModel& dims = *machineDimensionsModel;
    switch (viewId) {
        case V::S2_M:
            setActive(objects_.TamrikIcon, false);
            GoToIfElsewhere(QStringLiteral("StationaryToMovable"));
            TryUsePreviousValue(dims.S2M());
            break;
        case V::C2_M:
            setActive(objects_.TamrikIcon, false);
            GoToIfElsewhere(QStringLiteral("CenterToMovable"));
            // The proposal is only for a C2M that has no previous value to use; a value entered
            // before is never replaced by half of S2M.
            if (!TryUsePreviousValue(dims.C2M()))
                model()->SetCurrentNumpadInput(HalfS2MProposal(dims.S2M(), model()->UnitSystem()));
            break;
        case V::BOLTS:
            setActive(objects_.TamrikIcon, false);
            model()->SetCurrentNumpadInput(QString::number(dims.NumberOfBolts()));
            break;
        case V::MOTOR_DIAMETER:
            setActive(objects_.TamrikIcon, false);
            TryUsePreviousValue(dims.MachineDiameter());
            break;
        default:
            // Returns before setCam, which would otherwise put the camera straight back at the
            // entries' viewpoint.
            resetCam();
            return;
    }
    setCam();
}

void NumpadController::place(platform::Node* target, platform::Node* position) {
    // A move between the entry scene's viewpoints (to C2_M's) would carry the camera on
    // from where it is placed here: it ends first.
    if (IMeasurementScene* scene = GetScene())
        scene->FinishMove();
    // The scene's move is ended even when there is no rig to place.
    ICameraRig* rig = Context::GetCameras();
    if (!rig)
        return;
    if (target)
        rig->SetCameraTarget(target);
    // Target and anchor are set independently: a missing object leaves its part of the rig as it
    // was. The anchor copies the position node's pose once and does not follow it later.
    platform::Node* anchor = rig->GetCameraAnchor();
    if (anchor && position) {
        anchor->setPosition(position->position());
        anchor->setRotation(position->rotation());
    }
}

void NumpadController::setCam() {
    place(objects_.CamTarget, objects_.CamPos);
}

void NumpadController::resetCam() {
    place(objects_.StartCamTarget, objects_.StartCamPos);
}

}  // namespace DIZ
