/*
 * Prepares the keypad whenever the active view changes. One switch picks, for each view, the
 * viewpoint the measurement scene should show and the number to put into the input. Distance views
 * offer the stored dimension, while target views offer the stored target and switch on the
 * background. The camera helpers do nothing when there is no scene, so the presets work without
 * one.
 */
#include "zev/NumpadController.h"

#include <cmath>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
#include "view/scenes/MeasurementScene.h"
#include "zev/ViewController.h"

namespace ViewControllers::ZEV {

using V = AppModel::ViewId;

std::optional<ViewControllers::NumpadScreen> NumpadScenes::ActiveInputScreen() const {
    // No view controller gives the same answer as no active entry screen.
    return views_ ? views_->ActiveNumpadScreen() : std::nullopt;
}

std::shared_ptr<IMeasurementScene> NumpadScenes::MakeMeasurementScene(
    const platform::AnimationCurve& curve, std::function<void()> onStateChange) const {
    return MeasurementScene::Make(curve, std::move(onStateChange));
}

namespace {

// The feet target of a foot target view: vertical or horizontal plane, foot 1 or 2,
// M or S machine.
float FootTarget(const Models::TargetValuesFeet& feet, V view) {
    switch (view) {
        case V::TOVF1_M:
            return feet.VerticalFootM1();
        case V::TOVF2_M:
            return feet.VerticalFootM2();
        case V::TOVF1_S:
            return feet.VerticalFootS1();
        case V::TOVF2_S:
            return feet.VerticalFootS2();
        case V::TOHF1_M:
            return feet.HorizontalFootM1();
        case V::TOHF2_M:
            return feet.HorizontalFootM2();
        case V::TOHF1_S:
            return feet.HorizontalFootS1();
        case V::TOHF2_S:
            return feet.HorizontalFootS2();
        default:
            // PresetTarget takes NaN as nothing to preset, so a view that is not a foot target
            // leaves the input alone.
            return Models::TargetValuesFeet::NaN;
    }
}

}  // namespace

// dimensions must not be null and must outlive this: OnActiveViewChanged dereferences it on every
// view change, even for views that use no distance.
NumpadController::NumpadController(AppModel* model, ZevMachineDimensionsModel* dimensions,
                                   const SceneData* sceneData, QObject* parent)
    : ViewControllers::NumpadController(model, sceneData, parent),
      machineDimensionsModel(dimensions) {}

// The comparison spares a camera move when the user comes back to a view whose viewpoint is still
// showing.
void NumpadController::GoToIfElsewhere(const QString& perspective) {
    if (IMeasurementScene* scene = GetScene();
        scene && scene->CurrentPerspectiveName() != perspective)
        scene->GoToPerspective(perspective);
}

// Starts the move even if the viewpoint is already current, unlike GoToIfElsewhere.
void NumpadController::GoTo(const QString& perspective) {
    if (IMeasurementScene* scene = GetScene())
        scene->GoToPerspective(perspective);
}

// Sets the viewpoint the scene counts as current. It is called just before a move, to fix where
// that move starts.
void NumpadController::Place(const QString& perspective) {
    if (IMeasurementScene* scene = GetScene())
        scene->SetCurrentPerspective(perspective);
}

void NumpadController::PresetHalfS2M() {
    // Half the shaft distance is where the coupling usually sits.
    const ::UnitSystem system = model()->UnitSystem();
    // S2M is held in millimetres, so it is halved first and then converted to the unit the user
    // types in.
    const double half =
        Units::FromMM(UnitSystems::GetPrimary(system), machineDimensionsModel->S2M() / 2.0);
    // Rounds to whole units in metric and to hundredths otherwise. nearbyint in its default mode
    // takes ties to the even number: an S2M of 501 mm gives 250.5 and presets 250, while 355 mm
    // gives 177.5 and presets 178.
    const int decimals = system == ::UnitSystem::METRIC ? 0 : 2;
    const double scale = std::pow(10.0, decimals);
    model()->SetCurrentNumpadInput(PresetText(float(std::nearbyint(half * scale) / scale)));
}

void NumpadController::PresetTarget(float value, bool angle) {
    // Without a stored target the current input stays as it is.
    if (std::isnan(value))
        return;
    const bool metric = AppModel::IsMetric();
    // The text is unsigned, so a negative target appears without its minus; the input alone does
    // not tell its direction.
    model()->SetCurrentNumpadInput(angle ? AngleErrorFormat::ToUnsignedString(value, metric)
                                         : OffsetErrorFormat::ToUnsignedString(value, metric));
}

void NumpadController::OnActiveViewChanged(AppModel::ViewId viewId) {
    ZevMachineDimensionsModel& dims = *machineDimensionsModel;
    // Read at the moment of the view change, so the amount must be set before a MultiFeet view is
    // activated, as CloseMultipleFeet does. Only four pairs use the viewpoints ending in "B";
    // three and five share the plain ones.
    const bool fourPairs = model()->MultiFeetAmount == 4;
    const Models::TargetValuesCoupling* coupling = model()->targetValuesCoupling;
    const Models::TargetValuesFeet* feet = model()->targetValuesFeet;
    switch (viewId) {
        case V::S2_M:
            GoToIfElsewhere(QStringLiteral("StationaryToMovable"));
            TryUsePreviousValue(dims.S2M());
            break;
        case V::SS:
            GoToIfElsewhere(QStringLiteral("SpacerShaft"));
            TryUsePreviousValue(dims.SS());
            break;
        case V::SS2M:
            GoToIfElsewhere(QStringLiteral("SpacerShaftToMovable"));
            TryUsePreviousValue(dims.SS2M());
            break;
        case V::C2_M:
            GoToIfElsewhere(QStringLiteral("CenterToMovable"));
            // The half distance is only a fallback: a C2M value that could be reused wins.
            if (!TryUsePreviousValue(dims.C2M()))
                PresetHalfS2M();
            break;
        case V::M2_F:
            // A scene with no viewpoint yet has nowhere to start from, so it is first put on
            // SpacerShaftToMovable. If a viewpoint is already set, the camera moves from there.
            // F2_F below does the same, starting from MovableToFoot.
            if (GetScene() && GetScene()->CurrentPerspectiveName().isEmpty())
                Place(QStringLiteral("SpacerShaftToMovable"));
            GoToIfElsewhere(QStringLiteral("MovableToFoot"));
            TryUsePreviousValue(dims.M2F());
            break;
        case V::F2_F:
            if (GetScene() && GetScene()->CurrentPerspectiveName().isEmpty())
                Place(QStringLiteral("MovableToFoot"));
            GoToIfElsewhere(QStringLiteral("FootToFoot"));
            TryUsePreviousValue(dims.F2F());
            break;
        // The two FS2 views only preset their value; the camera stays where it is.
        case V::FS2_FS:
            TryUsePreviousValue(dims.Fs2Fs());
            break;
        case V::FS2_F:
            TryUsePreviousValue(dims.Fs2F());
            break;
        case V::MultiFeet1:
            // Done without checking the current viewpoint, so the move to the first foot pair
            // starts from the same place each time.
            Place(QStringLiteral("StationaryToMovable"));
            GoTo(fourPairs ? QStringLiteral("MultiFoot0ToFoot1B")
                           : QStringLiteral("MultiFoot0ToFoot1"));
            TryUsePreviousValue(dims.MultiFeet1());
            break;
        case V::MultiFeet2:
            GoTo(fourPairs ? QStringLiteral("MultiFoot1ToFoot2B")
                           : QStringLiteral("MultiFoot1ToFoot2"));
            TryUsePreviousValue(dims.MultiFeet2());
            break;
        case V::MultiFeet3:
            GoTo(fourPairs ? QStringLiteral("MultiFoot2ToFoot3B")
                           : QStringLiteral("MultiFoot2ToFoot3"));
            TryUsePreviousValue(dims.MultiFeet3());
            break;
        case V::MultiFeet4:
            // The last two distances have a single viewpoint each, whatever the pair count.
            GoTo(QStringLiteral("MultiFoot3ToFoot4"));
            TryUsePreviousValue(dims.MultiFeet4());
            break;
        case V::MultiFeet5:
            GoTo(QStringLiteral("MultiFoot4ToFoot5"));
            TryUsePreviousValue(dims.MultiFeet5());
            break;
        case V::TOVA:
        case V::TOHA:
            // With no coupling targets only the preset is skipped; the background still comes on.
            // The last argument selects the angle format here and the offset format in the next
            // group.
            if (coupling)
                PresetTarget(
                    viewId == V::TOVA ? coupling->VerticalAngle() : coupling->HorizontalAngle(),
                    true);
            SetBackgroundActive(true);
            break;
        case V::TOVO:
        case V::TOHO:
            if (coupling)
                PresetTarget(
                    viewId == V::TOVO ? coupling->VerticalOffset() : coupling->HorizontalOffset(),
                    false);
            SetBackgroundActive(true);
            break;
        case V::TOVF1_M:
        case V::TOVF2_M:
        case V::TOVF1_S:
        case V::TOVF2_S:
        case V::TOHF1_M:
        case V::TOHF2_M:
        case V::TOHF1_S:
        case V::TOHF2_S:
            // Foot targets are lengths, so they take the offset format in both planes.
            if (feet)
                PresetTarget(FootTarget(*feet, viewId), false);
            SetBackgroundActive(true);
            break;
        // Other views leave the scene, the input and the background untouched.
        default:
            break;
    }
}

}  // namespace ViewControllers::ZEV
