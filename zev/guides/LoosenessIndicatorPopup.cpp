/*
 * Warns when the S and M units stand further apart in rotation than the tolerance row allows. Each
 * change of M's rotation runs IsLoose, which first checks that the scene and method call for a
 * warning, then waits until the units rest, and finally sets the model's popup state and the small
 * warning. The last rotations and the second-attempt flag carry over between readings, so each
 * early return has to leave them fit for the next one.
 */
#include "zev/guides/LoosenessIndicatorPopup.h"

#include <cmath>
#include <typeinfo>

#include "calc/Tolerance.h"
#include "core/formats/InvariantNumber.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/DeviceGeneration.h"
#include "view/Cameras.h"
#include "view/IAlignmentView.h"
#include "view/scenes/SampleScene.h"
#include "zev/ActivitySpinner.h"
#include "zev/guides/GuidePicture.h"
#include "zev/scenes/SoftfootScene.h"
#include "zev/scenes/ZevScenes.h"

namespace Popups {

namespace {

using Calculators::ScreenFilter;

// Matches the exact class only; a scene derived from T does not count, as it would with
// dynamic_cast.
template <class T>
bool exactly(const IScene* scene) {
    return scene && typeid(*scene) == typeid(T);
}

bool liveAlignment(const IScene* scene) {
    return exactly<ZEV::AlignmentScene>(scene) || exactly<FeetLockAlignmentScene>(scene);
}

bool validScene(const IScene* scene) {
    return exactly<SampleScene>(scene) || exactly<SoftfootScene>(scene) || liveAlignment(scene);
}

// The tolerance row's limits as numbers, in degrees per 100 mm and mm.
double parsed(const QString& text) {
    // NaN fails the limit comparisons, so a text that does not parse cannot make a row tight by
    // itself.
    return InvariantNumber::TryParse(text).value_or(NAN);
}

}  // namespace

LoosenessIndicatorPopup::LoosenessIndicatorPopup(AppModel* model, ScreenDimmer* dimmer,
                                                 Cameras* cameras, Picture picture,
                                                 const IAlignmentView* alignmentView,
                                                 const Widgets::ActivitySpinner* spinner,
                                                 QObject* parent)
    : DismissablePopup(model, dimmer, parent),
      cameras_(cameras),
      picture_(std::move(picture)),
      alignmentView_(alignmentView),
      spinner_(spinner) {}

void LoosenessIndicatorPopup::Start() {
    // A change of S alone does not start a check; it is seen at the next change of M.
    connect(model()->SensorDataM(), &SensorData::OnRChanged, this, [this] { IsLoose(); });
    FollowState(&AppModel::OnLoosenessPopupChanged);
}

float LoosenessIndicatorPopup::AngleApart(float s, float m) {
    // Folded with a true modulo first, so a difference of more than a turn (-300 and 170)
    // still comes out between 0 and 180.
    const float d = std::fmod(std::abs(m - s), 360.0f);
    // Takes the shorter way round: 350 and 5 differ by 345, which becomes 15.
    return std::min(d, 360.0f - d);
}

bool LoosenessIndicatorPopup::CalculateLooseness(Rotation rotation, int toleranceLevel,
                                                 float lowerThreshold, float upperThreshold) {
    const float d = AngleApart(rotation.S, rotation.M);
    const bool metric = AppModel::IsMetric();
    double angle = parsed(Tolerance::getAngleTol(toleranceLevel, metric));
    double offset = parsed(Tolerance::getOffsetTol(toleranceLevel, metric));
    // Brings the non-metric rows to the scale of the limits below: an angle of 0.5 becomes 0.05
    // and is tight, an offset of 2 becomes 0.0508 and is not.
    if (!metric) {
        offset = offset * 0.0254;
        angle = angle / 10.0;
    }
    // Parsed and compared in double, so the rows of exactly 0.05 and 0.03 count as tight.
    const bool tight = angle <= 0.05 + 1e-9 || offset <= 0.03 + 1e-9;
    // One tight limit is enough for the lower threshold. With thresholds 1 and 3, units 2 degrees
    // apart are loose on a tight row only. A NaN rotation is never loose.
    return d > (tight ? lowerThreshold : upperThreshold);
}

// At most one of the two flags is set, the dual one while the dual view is active. The view is
// read at each call, so switching it moves the warning only at the next one.
void LoosenessIndicatorPopup::setSmallWarning(bool visible) {
    const bool dual = visible && alignmentView_ && alignmentView_->isDualViewActive();
    if (smallWarning_ == (visible && !dual) && smallWarningDual_ == dual)
        return;
    smallWarning_ = visible && !dual;
    smallWarningDual_ = dual;
    emit smallWarningChanged();
}

void LoosenessIndicatorPopup::IsLoose() {
    AppModel* m = model();
    const ScenePtr scenePtr = m->activeScene();
    const IScene* scene = scenePtr.get();
    const MethodPtr method = m->MeasurementMethod();
    const bool guides = method && method->UseInclinometersForGuiding;
    // While a point's samples come in the popup would only spoil them: the sampling
    // screen discards a point taken under a popup.
    const bool sampling = spinner_ && spinner_->activitySpinner();
    // A dismissal holds here, because this return comes before SetLoosenessPopup could overwrite
    // it. The inclinometer setting matters for ZEV::AlignmentScene alone; FeetLockAlignmentScene
    // is checked without it.
    if (m->LoosenessPopup() == AppModel::PopupState::DISMISSED || !guides ||
        (!m->UseInclinometer() && exactly<ZEV::AlignmentScene>(scene)) || !validScene(scene) ||
        sampling) {
        setSmallWarning(false);
        isSecondAttempt_ = false;
        return;
    }
    const float mr = ScreenFilter::ScreenFilterR(ScreenFilter::mrFilterQueue());
    const float sr = ScreenFilter::ScreenFilterR(ScreenFilter::srFilterQueue());
    const bool gx9 = DeviceGeneration::IsGX9();
    const float turning = gx9 ? kTurningGX9 : kTurning;
    // While either unit moves more than the limit between two readings, the reading is only
    // remembered. Popup and small warning stay as they were, and the count of loose readings
    // starts again.
    if (std::abs(mr - PreviousRotation.M) > turning ||
        std::abs(sr - PreviousRotation.S) > turning) {
        PreviousRotation = {sr, mr};
        isSecondAttempt_ = false;
        return;
    }
    const bool pointUnderWay = m->CurrentMeasurementPointIndex() >= 0 || m->mpPointSampled();
    const bool ready = scenePtr && scenePtr->IsReady();
    const bool relative =
        ready && ((exactly<SampleScene>(scene) && pointUnderWay) || liveAlignment(scene));
    Rotation r{sr, mr};
    // A unit without an offset (never zeroed) reads from 0, as the readouts take it.
    const auto offsetOf = [](const SensorData* d) {
        const float o = d->OffsetR();
        return std::isnan(o) ? 0.0f : o;
    };
    // Removing the offsets compares the turn since zeroing: S at 92 with offset 90 and M at 95
    // with offset 94 are 1 apart, not 3.
    if (relative)
        r = {sr - offsetOf(m->SensorDataS()), mr - offsetOf(m->SensorDataM())};
    // Relative readings get the finer thresholds: 0.6 apart on a tight row is loose, except on a
    // GX8 unit, while absolute readings need more than 1.
    const float lower = relative ? (DeviceGeneration::IsGX8() ? 0.7f : 0.5f) : 1.0f;
    const float upper = relative ? 0.7f : 3.0f;
    const bool loose = CalculateLooseness(r, m->ToleranceLevel(), lower, upper);

    // Equal thresholds take the tolerance row out of the decision, so this warning comes at
    // anything above 0.2, earlier than the popup.
    setSmallWarning(gx9 && liveAlignment(scene) &&
                    CalculateLooseness(r, m->ToleranceLevel(), 0.2f, 0.2f));

    // A ninth-generation unit reads finer: two loose readings in a row before it warns.
    const AppModel::PopupState state = loose && (!gx9 || isSecondAttempt_)
                                           ? AppModel::PopupState::ACTIVE
                                           : AppModel::PopupState::INACTIVE;
    m->SetLoosenessPopup(state);
    // Must follow the choice of state, which reads the old value. On a GX9 unit the first loose
    // reading raises the flag, the second makes the popup ACTIVE, and it stays so until a reading
    // is not loose.
    isSecondAttempt_ = loose && gx9 && (!isSecondAttempt_ || state == AppModel::PopupState::ACTIVE);
    ShowOrHide(state);
    PreviousRotation = {sr, mr};
}

void LoosenessIndicatorPopup::OnStateChanged(AppModel::PopupState state) {
    // An empty image means no picture came out yet, so each state change tries again.
    if (image_.isEmpty())
        generateImage();
    ShowOrHide(state);
}

void LoosenessIndicatorPopup::OnDismissed() {
    model()->SetLoosenessPopup(AppModel::PopupState::DISMISSED);
    Hide();
}

std::vector<platform::Node*> LoosenessIndicatorPopup::shownSetUp() const {
    std::vector<platform::Node*> shown;
    if (picture_.setUp)
        shown.push_back(picture_.setUp);
    return shown;
}

void LoosenessIndicatorPopup::generateImage() {
    if (!cameras_ || !picture_.camera)
        return;
    // The second node is taken whenever the first is missing or inactive, without asking whether
    // it is active itself.
    const auto activeOf = [](platform::Node* a, platform::Node* b) {
        return a && a->active() ? a : b;
    };
    platform::Node* mUnit = activeOf(picture_.M7Device, picture_.M8Device);
    platform::Node* sUnit = activeOf(picture_.S7Device, picture_.S8Device);
    if (!mUnit || !sUnit)
        return;
    const QQuaternion previous = mUnit->localRotation();
    mUnit->setLocalEulerAngles({kPictureTurn, 0, 0});
    // Opposite turns of the same size make the units visibly disagree in the picture.
    sUnit->setLocalEulerAngles({-kPictureTurn, 0, 0});
    const Cameras::DeviceMemory memory = cameras_->deviceMemory();
    const QSize size =
        memory.graphicsMB >= 300 && memory.systemMB >= 1200 ? QSize(1280, 1024) : QSize(640, 512);
    std::vector<platform::Node*> hidden;
    for (const auto& n : picture_.ObjectsToDisableForImage)
        if (n)
            hidden.push_back(n);
    const std::optional<Sprite> sprite =
        cameras_->GenerateSpriteFromCamera(picture_.camera, size, hidden, shownSetUp());
    // Both take the M unit's earlier turn.
    mUnit->setLocalRotation(previous);
    sUnit->setLocalRotation(previous);
    if (!sprite)
        return;
    image_ = Guides::PictureUrl(sprite->image);
    if (image_.isEmpty())
        return;
    emit imageChanged();
}

}  // namespace Popups
