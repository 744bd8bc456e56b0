/*
 * Fills the shims view when its scene is entered and undoes that when it exits. UpdateUI turns the
 * scene state into OnEnter or OnExit; OnEnter reads the results afresh, derives the tolerance
 * verdict and the list rows, then borrows the main camera for the close-up. The flag entered_ ties
 * the two together: the camera pose is saved once per visit and put back only if it was saved.
 * Both handlers set their state first and emit changed() last, so QML reads a finished state.
 */
#include "diz/ShimsController.h"

#include <cstdlib>
#include <limits>

#include "calc/Tolerance.h"
#include "calc/diz/Result.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"

namespace DIZ {

namespace {

class CalculatedResults : public ShimsController::Results {
public:
    ShimsController::Values Read() const override {
        // The calculator is asked for on each read, so every entry shows its current results.
        // Without one the angles are NaN and the list is empty, which leads to the large arrow and
        // the guided button.
        const auto calculator = DataHelpers::DIZ::Result::GetCalculator();
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        if (!calculator)
            return {nan, nan, {}};
        return {calculator->GetA1Result(), calculator->GetA2Result(), calculator->GetBoltsResult()};
    }
};

// The callers pass QPointer members, so null covers a node that was not found as well as one
// destroyed since.
void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

}  // namespace

const ShimsController::Results& ShimsController::Results::Calculated() {
    static const CalculatedResults calculated;
    return calculated;
}

ShimsController::Objects ShimsController::Objects::FromScene(platform::Node& root) {
    const auto at = [&root](const char* path) {
        return SceneObjects::Resolve(&root, QString::fromLatin1(path));
    };
    // The braces fill Objects by position, so the paths must keep the order of its declaration;
    // Motor/Shaft lands in SensorUnit.
    return {at("ShimsCloseUp/ShimsCamTarget"), at("ShimsCloseUp/ShimsRenderTextureCamera"),
            at("ShimsCloseUp/OffsetObject"),   at("Motor/Shaft"),
            at("ShimsCloseUp/ShimModel"),      at("ShimsCloseUp/SmallShimArrow"),
            at("ShimsCloseUp/LargeShimArrow")};
}

// results is held by reference, so a caller's own Results must outlive the controller; the default
// is a function static and lives until the program ends.
ShimsController::ShimsController(AppModel* model, Cameras* cameras, Objects objects,
                                 const Results& results, QObject* parent)
    : QObject(parent), model_(model), cameras_(cameras), objects_(objects), results_(results) {
    connect(&AlignmentButton, &Tamrik::Component::Button::onClick, this,
            &ShimsController::AlignmentButtonOnClick);
}

void ShimsController::UpdateUI() {
    if (!GetScene())
        return;
    const SceneState state = GetScene()->GetSceneState();
    if (state == SceneState::Entering)
        OnEnter();
    else if (state == SceneState::Exiting)
        OnExit();
}

void ShimsController::OnEnter() {
    const Values r = results_.Read();
    panel_ = true;
    // Only the angles decide: the shims correct the flange's tilt, not its offset. A
    // missing angle is never within.
    const auto within = [this](float angle) {
        // The level may be absent, which counts as not within. Its sign is ignored: -1 and 1 pass,
        // -2 and 2 do not.
        const ErrorLevel level =
            Tolerance::GetAngleErrorLevel(angle, model_->ToleranceLevel(), AppModel::IsMetric());
        return level && std::abs(*level) < 2;
    };
    const bool ok = within(r.A1) && within(r.A2);
    AlignmentButton.SetGuided(!ok);
    check_ = ok;
    setActive(objects_.SmallShimArrow, ok);
    setActive(objects_.LargeShimArrow, !ok);

    const bool metric = AppModel::IsMetric();
    QStringList rows;
    for (int i = 0; i < r.bolts.size(); ++i) {
        // A row holds the value alone, so its place in the list tells the bolt: row 0 is bolt 1.
        const Bolt bolt{i + 1, r.bolts.at(i)};
        rows.append(metric ? ShimFormat::ToString(bolt.Value, true)
                           : OffsetErrorFormat::ToStringNoDecimal(bolt.Value, false));
    }
    BoltScrollView.FillListFromData(rows, true);
    BoltScrollView.SetShown(true);

    // A repeated callback must not take the close-up for the camera to return to.
    if (cameras_ && cameras_->MainCameraAnchor && !entered_) {
        platform::Node* anchor = cameras_->MainCameraAnchor;
        // Must come before the anchor moves and the target changes, since OnExit writes these
        // three values back.
        origCamPos = anchor->position();
        origCamRot = anchor->eulerAngles();
        origCamTarget = cameras_->CurrentCameraTarget;
        cameras_->SetCameraTarget(objects_.ShimsCamTarget);
        if (objects_.ShimsRenderTextureCamera) {
            anchor->setPosition(objects_.ShimsRenderTextureCamera->position());
            anchor->setEulerAngles(objects_.ShimsRenderTextureCamera->eulerAngles());
        }
        // Mapping the zero vector gives the object's origin in world space.
        if (objects_.OffsetObject)
            cameras_->SetOffAxis(objects_.OffsetObject->worldMatrix().map(QVector3D()));
    }
    entered_ = true;
    setActive(objects_.ShimModel, true);
    // MachineModel turns the same shaft node each frame but, except on the ZEV variant, leaves it
    // alone while SHIMS is the active view, so this pose holds.
    if (objects_.SensorUnit)
        objects_.SensorUnit->setEulerAngles({0, 270, 90});
    Q_EMIT changed();
}

void ShimsController::OnExit() {
    panel_ = false;
    check_ = false;
    BoltScrollView.SetShown(false);
    // An exit with no entry before it must not move the camera: the saved pose would still be all
    // zeros.
    if (cameras_ && cameras_->MainCameraAnchor && entered_) {
        cameras_->MainCameraAnchor->setPosition(origCamPos);
        cameras_->MainCameraAnchor->setEulerAngles(origCamRot);
        cameras_->SetCameraTarget(origCamTarget);
        cameras_->ResetOffAxisProjection();
    }
    entered_ = false;
    // The arrows belong to the close-up as well.
    setActive(objects_.SmallShimArrow, false);
    setActive(objects_.LargeShimArrow, false);
    setActive(objects_.ShimModel, false);
    // This is a fixed pose, not the one the unit had before entering.
    if (objects_.SensorUnit)
        objects_.SensorUnit->setEulerAngles({0, 0, 90});
    Q_EMIT changed();
}

void ShimsController::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}

void ShimsController::AlignmentButtonOnClick() {
    Context::DoAction(Actions::ID::NextView, QString());
}

void ShimsController::ResetCamOffAxis() {
    if (cameras_)
        cameras_->ResetOffAxisProjection();
}

}  // namespace DIZ
