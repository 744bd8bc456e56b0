/*
 * Drives the alignment view from two sources: scene state changes and live readings. Entering or
 * leaving the scene switches the panel, the model parts and the camera, and then tells QML once.
 * Readings and the settings drawer lead to UpdateLabels, which fills both boxes, judges them
 * against the tolerance and sets the check mark. Start must run before readings arrive here, as it
 * makes those connections.
 */
#include "diz/AlignmentController.h"

#include "calc/Tolerance.h"
#include "core/dispatch/Context.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
#include "core/live/diz/AlignmentCalculator.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"

namespace DIZ {

namespace {

// Scene objects are optional, and their QPointer turns null when a node is destroyed, so a missing
// one is passed over.
void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

}  // namespace

// The order is angle, then offset. Both are floats, so a swap would compile and put each value in
// the other's box.
std::pair<float, float> AlignmentController::CalculatedLive::Read() const {
    return {calculator_->GetLiveAngle(), calculator_->GetLiveOffset()};
}

AlignmentController::Objects AlignmentController::Objects::FromScene(platform::Node& root) {
    const auto at = [&root](const char* path) {
        return SceneObjects::Resolve(&root, QString::fromLatin1(path));
    };
    // These follow the order in which Objects declares its members; all have the same type, so the
    // compiler would not notice two swapped paths.
    return {at("LiveModel/BackPlate"), at("LiveModel/Cylinder"), at("StartCamTarget"),
            at("StartCamPos"),         at("CamTarget"),          at("CamPos")};
}

AlignmentController::AlignmentController(AppModel* model, const Live* live, Cameras* cameras,
                                         Objects objects, Picture* picture, QObject* parent)
    : QObject(parent),
      model_(model),
      live_(live),
      cameras_(cameras),
      objects_(objects),
      picture_(picture) {
    // UpdateLabels looks the boxes up by these names and uses them without a null check, so the
    // names must match there. The boxes are children of the controller and are deleted with it.
    for (const char* name : {"AngleErrorBox", "OffsetErrorBox"})
        boxes_.insert(QString::fromLatin1(name), new ResultErrorBox(this));
    connect(&RemeasureButton, &Tamrik::Component::Button::onClick, this,
            &AlignmentController::OnRemeasureButtonPressed);
}

// Call it once: connections to lambdas are not recognised as duplicates, so a second call would
// run UpdateLabels twice per signal.
void AlignmentController::Start() {
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this] { UpdateLabels(); });
    // Without M data only the settings drawer refreshes the labels.
    if (!model_->SensorDataM())
        return;
    connect(model_->SensorDataM(), &SensorData::OnYChanged, this, [this] { UpdateLabels(); });
}

void AlignmentController::UpdateUI() {
    if (!GetScene())
        return;
    // Only the two transitions act here; other states leave the view as it is.
    const SceneState state = GetScene()->GetSceneState();
    if (state == SceneState::Entering)
        OnEnter();
    else if (state == SceneState::Exiting)
        OnExit();
}

void AlignmentController::OnEnter() {
    panel_ = true;
    if (picture_) {
        picture_->Render();
        ++pictureRevision_;
    }
    engineImage_ = true;
    // The mark starts off and waits for the next UpdateLabels, so a result from an earlier visit
    // is not shown.
    check_ = false;
    setActive(objects_.BackPlate, false);
    setActive(objects_.Cylinder, true);
    setCam();
    Q_EMIT changed();
}

void AlignmentController::OnExit() {
    panel_ = false;
    engineImage_ = false;
    check_ = false;
    setActive(objects_.BackPlate, true);
    setActive(objects_.Cylinder, false);
    resetCam();
    Q_EMIT changed();
}

void AlignmentController::UpdateLabels() {
    // Readings while another view is shown change nothing here.
    if (!live_ || !GetScene() || !GetScene()->IsReady())
        return;
    const auto [angle, offset] = live_->Read();
    const bool metric = AppModel::IsMetric();
    ResultErrorBox* angleBox = boxes_.value(QStringLiteral("AngleErrorBox"));
    ResultErrorBox* offsetBox = boxes_.value(QStringLiteral("OffsetErrorBox"));
    offsetBox->SetText(OffsetErrorFormat::ToString(offset, metric));
    angleBox->SetText(AngleErrorFormat::ToString(angle, metric));
    angleBox->SetPerDist(AngleErrorFormat::GetPerDistText(metric));
    const QString unit = Units::GetAbbreviation(
        UnitSystems::GetSecondary(metric ? ::UnitSystem::METRIC : ::UnitSystem::IMPERIAL));
    angleBox->SetUnit(unit);
    offsetBox->SetUnit(unit);
    // A missing value (no reading, the laser off) leaves its box neutral and the mark off.
    const int tolerance = model_->ToleranceLevel();
    const bool angleOk = angleBox->Eval(Tolerance::GetAngleErrorLevel(angle, tolerance, metric));
    // Evaluated in a statement of its own, not inside the && below, so the offset box gets its
    // colour even when the angle is out of tolerance.
    const bool offsetOk =
        offsetBox->Eval(Tolerance::GetOffsetErrorLevel(offset, tolerance, metric));
    check_ = angleOk && offsetOk;
    RemeasureButton.SetGuided(check_);
    Q_EMIT changed();
}

void AlignmentController::OnRemeasureButtonPressed() {
    Context::DoAction(Actions::ID::Resample);
}

// The target is handed on even when null, while the anchor takes position and rotation only if
// both it and the position node exist.
void AlignmentController::placeCamera(platform::Node* target, platform::Node* position) {
    if (!cameras_)
        return;
    cameras_->SetCameraTarget(target);
    if (cameras_->MainCameraAnchor && position) {
        cameras_->MainCameraAnchor->setPosition(position->position());
        cameras_->MainCameraAnchor->setEulerAngles(position->eulerAngles());
    }
}

void AlignmentController::setCam() {
    placeCamera(objects_.CamTarget, objects_.CamPos);
}

void AlignmentController::resetCam() {
    placeCamera(objects_.StartCamTarget, objects_.StartCamPos);
}

}  // namespace DIZ
