/*
 * Turns the live alignment readings into what the feet-lock view shows: the plane, the angle and
 * offset boxes, the four foot boxes and the completion mark. Model and sensor signals connected in
 * Start drive it. planeRule picks the plane first and stores it in _horizontallyAligned;
 * EvalErrorBoxes and HandleFootStatusChanged then read that flag, so they have to run again after
 * the plane changes. The results stay in members that QML reads after the shared changed signal.
 * The buttons mostly send actions through Context or change the model.
 */
#include "zev/FeetLockAlignmentController.h"

#include <cmath>
#include <cstdlib>

#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/Tolerance.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "core/live/ScreenFilter.h"
#include "view/CameraPictureProvider.h"
#include "zev/AlignmentController.h"
#include "zev/MotorAnimationHandlerScript.h"

namespace {

using PopupState = AppModel::PopupState;
using Method = MeasurementMethod::MethodType;

class CalculatedLive : public FeetLockAlignmentController::Live {
public:
    // Without a spacer shaft a1 and a2 keep their default value. With one, a2 is worked out from
    // a1, so a1 has to be set first.
    FeetLockAlignmentController::Values Read(AppModel* model, bool twoAxis) const override {
        FeetLockAlignmentController::Values v;
        v.angle = Alignment::GetAlignAngleVector2(model, twoAxis);
        v.offset = Alignment::GetAlignOffsetVector2(model, twoAxis);
        if (model->SpacerShaft()) {
            v.a1 = SpacerShaft::getAlignmentAngle(v.offset, v.angle);
            v.a2 = SpacerShaft::getAlignmentAngle2(v.angle, v.a1);
        }
        return v;
    }
    float Rotation() const override {
        return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
    }
    float FootValue(int foot, float rotation) const override {
        return Alignment::getFeetLockAlignFloatValue(foot, rotation);
    }
};

// These names are the keys of boxes_ and also what QML passes to box(), so a changed spelling here
// must be changed there too.
const QString kHorizontalAngle = QStringLiteral("HorizontalAngle");
const QString kHorizontalOffset = QStringLiteral("HorizontalOffset");
const QString kVerticalAngle = QStringLiteral("VerticalAngle");
const QString kVerticalOffset = QStringLiteral("VerticalOffset");
const QString kHorizontalAngle2SS = QStringLiteral("HorizontalAngle2SS");
const QString kVerticalAngle2SS = QStringLiteral("VerticalAngle2SS");

const QString kDashes = QStringLiteral("-----");

// A missing live value reads as no reading yet, as on the live screen.
QString text(float value, const QString& formatted) {
    // The caller has formatted the value already, even a NaN; that text is simply dropped here in
    // favour of the dashes.
    return std::isnan(value) ? kDashes : formatted;
}

// An empty level is not within. Levels -1, 0 and 1 are; 2 or -2 is not.
bool within(const ErrorLevel& level) {
    return level && std::abs(*level) <= 1;
}

// The revision after the question mark makes each address new, for example
// "...TopAlignmentCamera?2" after "?1". QML caches images by address and would otherwise go on
// showing the old picture.
QString picture(const QString& camera, int revision) {
    return QStringLiteral("image://%1/%2?%3")
        .arg(CameraPictureProvider::providerId, camera)
        .arg(revision);
}

}  // namespace

// The one instance lives until the program ends, so the reference a controller keeps from the
// default argument stays valid.
const FeetLockAlignmentController::Live& FeetLockAlignmentController::Live::Calculated() {
    static const CalculatedLive calculated;
    return calculated;
}

const QStringList& FeetLockAlignmentController::BoxNames() {
    static const QStringList names{kHorizontalAngle, kHorizontalOffset,   kVerticalAngle,
                                   kVerticalOffset,  kHorizontalAngle2SS, kVerticalAngle2SS};
    return names;
}

// Only builds the foot and result boxes, which are children of this and are deleted with it.
// Nothing is subscribed until Start.
FeetLockAlignmentController::FeetLockAlignmentController(
    AppModel* model, const Live& live, MotorAnimationHandlerScript* motorAnimation,
    ZEV::AlignmentController* alignment, QObject* parent)
    : QObject(parent),
      model_(model),
      live_(live),
      motorAnimation_(motorAnimation),
      alignment_(alignment) {
    for (int i = 0; i < 4; ++i) {
        feet_[size_t(i)] = new FootBox(this);
        feet_[size_t(i)]->SetFoot(i);
    }
    // planeRule and EvalErrorBoxes use boxes_.value(name) without a null check, which holds only
    // because each name in BoxNames gets its box here. A new box name has to be added to that list
    // as well.
    for (const QString& name : BoxNames()) {
        auto* b = new ResultErrorBox(this);
        b->SetShown(false);
        b->SetText(kDashes);
        boxes_.insert(name, b);
    }
}

// Call it once: a second call would connect every lambda again and each signal would then be
// handled twice. With this as the context object the connections end when the controller is
// destroyed.
void FeetLockAlignmentController::Start() {
    // The live screen renders the pictures of the straight motor as this view opens.
    if (alignment_)
        connect(alignment_, &ZEV::AlignmentController::MotorImagesCreated, this, [this] {
            ++pictureRevision_;
            Q_EMIT changed();
        });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { UpdateView(); });
    SensorData* m = model_->SensorDataM();
    connect(m, &SensorData::OnRChanged, this, [this] {
        if (!IsFeetLock())
            return;
        // The plane comes first, since both calls after it read _horizontallyAligned.
        planeRule(live_.Rotation(), true);
        EvalErrorBoxes();
        // The shown plane decides the feet's values and arrows too.
        HandleFootStatusChanged(model_->FeetStatus());
    });
    connect(m, &SensorData::OnYChanged, this, [this] {
        if (!IsFeetLock())
            return;
        // The plane rule is not run here because it works from the rotation; the feet and boxes
        // are refreshed in the plane already chosen.
        HandleFootStatusChanged(model_->FeetStatus());
        EvalErrorBoxes();
    });
    connect(model_, &AppModel::OnFeetStatusChanged, this,
            [this](const QList<bool>& status) { HandleFootStatusChanged(status); });
}

// Asks the model held by Context, not model_, and answers false while there is none.
bool FeetLockAlignmentController::IsFeetLock() {
    const AppModel* model = Context::GetModel();
    return model && model->activeView() == AppModel::ViewId::FEET_LOCK_ADJUST;
}

FootBox* FeetLockAlignmentController::footBox(int box) const {
    return box >= 0 && box < 4 ? feet_[size_t(box)] : nullptr;
}

QString FeetLockAlignmentController::horizontalPicture() const {
    return picture(model_->ScreenFlipped ? QStringLiteral("TopAlignmentCameraFlipped")
                                         : QStringLiteral("TopAlignmentCamera"),
                   pictureRevision_);
}

QString FeetLockAlignmentController::verticalPicture() const {
    return picture(model_->ScreenFlipped ? QStringLiteral("SideAlignmentCameraFlipped")
                                         : QStringLiteral("SideAlignmentCamera"),
                   pictureRevision_);
}

bool FeetLockAlignmentController::guided() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding;
}

// --- Scene and view ----------------------------------------------------------------------

void FeetLockAlignmentController::UpdateUi() {
    const bool feetLock = IsFeetLock();
    if (feetLock)
        EvalErrorBoxes();
    // The panel flag follows the active view, so leaving the view hides the panel through this
    // same call.
    panel_ = feetLock;
    targetValuesIcon_ = model_->TargetValues != TargetValuesType::UNDEFINED;
    rotateViewButton_ = true;
    OnScreenFlip();
}

void FeetLockAlignmentController::UpdateView() {
    UpdateUi();
    if (!IsFeetLock())
        return;
    // No popup handling on opening: the clock guide popup is left as it is until a rotation or a
    // flip comes in.
    planeRule(model_->SensorDataM()->CurrentR(), false);
    // The padlocks stand from the start, before the first reading.
    HandleFootStatusChanged(model_->FeetStatus());
    // UpdateUi evaluated the boxes before the plane was chosen, so the boxes now shown need their
    // values.
    EvalErrorBoxes();
}

void FeetLockAlignmentController::OnScreenFlip() {
    // The pictures' addresses follow the turned screen.
    Q_EMIT changed();
}

// --- Plane -------------------------------------------------------------------------------

void FeetLockAlignmentController::HandleViewRotation(float rotation) {
    if (!IsFeetLock())
        return;
    planeRule(rotation, true);
}

// Chooses the plane either from model_->isVertical or from the rotation r. The rotation decides
// only when the method guides by inclinometer, the inclinometer is on and two-axis calculation is
// off.
void FeetLockAlignmentController::planeRule(float r, bool popup) {
    const MethodPtr method = model_->MeasurementMethod();
    const bool guide = guided();
    const bool calc = method && method->UseInclinometersForCalculations;
    const bool a = guide && model_->UseInclinometer() ? model_->UseTwoAxisCalculations() : true;
    // A first point more than 3 degrees away from -90 makes the shown boxes follow isVertical
    // instead of the rotation: at -88 the difference is 2 and the rotation still decides, at -86
    // it is 4 and it does not.
    bool firstPointNotAt9 = false;
    if (guide && !calc) {
        const MeasurementPointList points = model_->MeasurementPoints();
        const MeasurementPtr first = points.isEmpty() ? nullptr : points.first();
        firstPointNotAt9 = first && std::abs(first->MRG + 90.0f) > 3.0f;
    }
    bool vertical, horizontal;
    if (a || firstPointNotAt9) {
        vertical = model_->isVertical;
        horizontal = !model_->isVertical;
    } else {
        // Both can be false when r lies near neither plane. The vertical boxes then show, because
        // they go by !horizontal, and the guide popup may become active.
        vertical = Alignment::isVerticalAligned(r);
        horizontal = Alignment::isHorizontalAligned(r);
    }
    if (a) {
        horizontalBackground_ = !model_->isVertical;
    } else {
        const bool leaning = Alignment::isHorizontalLeaning(r);
        horizontalBackground_ = leaning;
        // Written after vertical and horizontal were taken, so when the first point rule applies,
        // a change here reaches the boxes with the next call.
        model_->isVertical = !leaning;
    }
    _horizontallyAligned = horizontal;
    const bool ss = model_->SpacerShaft();
    // Two of the six boxes show at a time, in one plane: angle and offset without a spacer shaft,
    // the two angles with one.
    boxes_.value(kVerticalAngle)->SetShown(!horizontal);
    boxes_.value(kHorizontalAngle)->SetShown(horizontal);
    boxes_.value(kVerticalOffset)->SetShown(!horizontal && !ss);
    boxes_.value(kHorizontalOffset)->SetShown(horizontal && !ss);
    boxes_.value(kHorizontalAngle2SS)->SetShown(horizontal && ss);
    boxes_.value(kVerticalAngle2SS)->SetShown(!horizontal && ss);
    // A popup the user has dismissed stays dismissed; otherwise it is active only while neither
    // plane is reached and two-axis calculation is off.
    if (popup && model_->AngleClockGuidePopup() != PopupState::DISMISSED)
        model_->SetAngleClockGuidePopup(
            !vertical && !horizontal && !model_->UseTwoAxisCalculations() ? PopupState::ACTIVE
                                                                          : PopupState::INACTIVE);
    Q_EMIT changed();
}

// --- Values ------------------------------------------------------------------------------

void FeetLockAlignmentController::EvalErrorBoxes() {
    // Fills only the boxes of the plane in _horizontallyAligned. The other plane's boxes keep
    // their old text, which is why a change of plane must be followed by this call.
    const bool metric = AppModel::IsMetric();
    const int level = model_->ToleranceLevel();
    const bool h = _horizontallyAligned;
    const bool flipped = model_->ScreenFlipped;
    const Values v = live_.Read(model_, model_->UseTwoAxisCalculations());
    const auto component = [h](const Vector2& pair) { return h ? pair.x : pair.y; };
    const auto angleBox = [&](const QString& name, float value) {
        ResultErrorBox* b = boxes_.value(name);
        b->Eval(Tolerance::GetAngleErrorLevel(value, level, metric));
        b->SetText(text(value, AngleErrorFormat::ToString(value, metric)));
        b->SetPerDist(AngleErrorFormat::GetPerDistText(metric));
    };
    if (!model_->SpacerShaft()) {
        const float offset = component(v.offset);
        ResultErrorBox* b = boxes_.value(h ? kHorizontalOffset : kVerticalOffset);
        b->Eval(Tolerance::GetOffsetErrorLevel(offset, level, metric));
        b->SetText(text(offset, OffsetErrorFormat::ToString(offset, metric)));
        angleBox(h ? kHorizontalAngle : kVerticalAngle, component(v.angle));
        statusSymbolsScale_ = 1;
    } else {
        // The turned screen swaps the two shaft angles: the first box then shows a2 and the second
        // a1.
        angleBox(h ? kHorizontalAngle : kVerticalAngle, component(flipped ? v.a2 : v.a1));
        angleBox(h ? kHorizontalAngle2SS : kVerticalAngle2SS, component(flipped ? v.a1 : v.a2));
        statusSymbolsScale_ = flipped && h ? -1 : 1;
    }
    Q_EMIT changed();
}

// Needs the values of both unlocked feet, whichever foot it is asked about. The sign of the result
// gives the direction and its size, 1 to 3, the arrow; 0 means no arrow.
int FeetLockAlignmentController::GetArrow(int footType, float f1, float f2,
                                          bool isHorizontal) const {
    // Without the laser on the detector there is nothing to move the foot by.
    if (!model_->laserHit())
        return 0;
    const Values v = live_.Read(model_, model_->UseTwoAxisCalculations());
    const float offset = isHorizontal ? v.offset.x : v.offset.y;
    const float angle = isHorizontal ? v.angle.x : v.angle.y;
    return Tolerance::getArrowTypeOfValues(footType, offset, angle, f1, f2,
                                           model_->ToleranceLevel(), AppModel::IsMetric());
}

QString FeetLockAlignmentController::ArrowChild(int arrow) {
    switch (arrow) {
        case 1:
            return QStringLiteral("AddSmall");
        case 2:
            return QStringLiteral("AddMedium");
        case 3:
            return QStringLiteral("Add");
        case -1:
            return QStringLiteral("RemoveSmall");
        case -2:
            return QStringLiteral("RemoveMedium");
        case -3:
            return QStringLiteral("Remove");
        default:
            return {};
    }
}

void FeetLockAlignmentController::HandleFootStatusChanged(const QList<bool>& feetStatus) {
    if (!IsFeetLock())
        return;
    const bool flipped = model_->ScreenFlipped;
    std::array<bool, 4> locked{};
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        // A status list shorter than four counts the missing feet as unlocked.
        locked[size_t(i)] = i < feetStatus.size() && feetStatus[i];
        count += locked[size_t(i)] ? 1 : 0;
    }
    twoFeetLocked_ = count == 2;
    const bool metric = AppModel::IsMetric();
    // The value of each unlocked foot, in box order, in the plane shown.
    const float planeAngle = _horizontallyAligned ? 90.0f : 0.0f;
    // Both stay NaN unless exactly two feet are locked, and the spacer shaft check below relies on
    // that.
    std::array<float, 2> values{NAN, NAN};
    std::array<int, 2> unlockedBoxes{-1, -1};
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        FootBox* box = feet_[size_t(i)];
        // On a turned screen box 0 stands for foot 3, box 1 for foot 2 and so on.
        const int foot = flipped ? 3 - i : i;
        box->SetFoot(foot);
        // The open padlock goes away once two feet are locked, so the remaining boxes show their
        // value instead.
        box->SetPadlocks(locked[size_t(i)], !locked[size_t(i)] && !twoFeetLocked_);
        box->SetLabelShown(twoFeetLocked_ && !locked[size_t(i)]);
        if (locked[size_t(i)])
            continue;
        if (!twoFeetLocked_) {
            box->SetArrow({});
            continue;
        }
        if (k < 2) {
            values[size_t(k)] = live_.FootValue(foot, planeAngle);
            unlockedBoxes[size_t(k)] = i;
            const float value = values[size_t(k)];
            box->SetLabel(text(value, FeetFormat::ToString(value, metric)));
        }
        ++k;
    }
    bool bothWithin = twoFeetLocked_;
    // A second pass, because each arrow needs both values. With boxes 0 and 2 locked,
    // unlockedBoxes is {1, 3}: box 1 is asked for as LEFT, box 3 as RIGHT. Two locked feet leave
    // exactly two unlocked, so no -1 is used as an index.
    for (int j = 0; j < 2 && twoFeetLocked_; ++j) {
        int arrow =
            GetArrow(j == 0 ? Feet::LEFT : Feet::RIGHT, values[0], values[1], _horizontallyAligned);
        // The turned screen shows the horizontal plane in mirror image.
        if (_horizontallyAligned && flipped)
            arrow = -arrow;
        feet_[size_t(unlockedBoxes[size_t(j)])]->SetArrow(ArrowChild(arrow));
        // Only the smallest arrow, 1 or -1, counts as within. A 0, which GetArrow also returns
        // without a laser hit, keeps the mark off.
        bothWithin = bothWithin && std::abs(arrow) == 1;
    }
    if (model_->SpacerShaft()) {
        // Every angle of the spacer shaft within, with a value at both feet to go by.
        const Values v = live_.Read(model_, model_->UseTwoAxisCalculations());
        const int level = model_->ToleranceLevel();
        bool all = model_->laserHit() && !std::isnan(values[0]) && !std::isnan(values[1]);
        // Both planes count here, not just the one shown, and the arrow sizes play no part.
        for (float angle : {v.a1.x, v.a1.y, v.a2.x, v.a2.y})
            all = all && within(Tolerance::GetAngleErrorLevel(angle, level, metric));
        complete_ = all;
    } else {
        complete_ = bothWithin;
    }
    Q_EMIT changed();
}

// --- Buttons -----------------------------------------------------------------------------

void FeetLockAlignmentController::LockButtonOnClick(int box) {
    // Sends the box index, not the foot number that the box may stand for on a turned screen.
    Context::DoAction(Actions::ID::ToggleFootLock, QString::number(box));
}

void FeetLockAlignmentController::UnlockAllButtonOnClick() {
    Context::DoAction(Actions::ID::UnlockFeet, QString());
}

void FeetLockAlignmentController::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}

void FeetLockAlignmentController::ExitButtonOnClick() {
    Context::DoAction(Actions::ID::FeetLockExit, QString());
    if (motorAnimation_)
        motorAnimation_->SetMachineToAngleAndOffsetWithAnim();
}

// Passes planeRule the angle of the new plane, 90 for horizontal and 0 for vertical, the same two
// that HandleFootStatusChanged uses. Where the rotation decides the plane, the next rotation
// reading can change it again.
void FeetLockAlignmentController::OnFlipViewButtonPressed() {
    const bool wasVertical = model_->isVertical;
    model_->isVertical = !wasVertical;
    planeRule(wasVertical ? 90.0f : 0.0f, true);
    if (!IsFeetLock())
        return;
    EvalErrorBoxes();
    HandleFootStatusChanged(model_->FeetStatus());
}

void FeetLockAlignmentController::ToggleInclinometerState() {
    const bool active = !model_->UseInclinometer();
    // As on the live screen: only the two clock methods change with the switch.
    const MethodPtr method = model_->MeasurementMethod();
    if (method && (method->Type == Method::CLOCK_INCL || method->Type == Method::CLOCK_NO_INCL)) {
        model_->SetUseInclinometer(active);
    } else {
        // This setter does not notify, so the signal is emitted by hand to let the listeners
        // follow the switch.
        model_->SetUseInclinometerWithoutNotify(active, true);
        Q_EMIT model_->OnUseInclinometerChanged(active);
    }
    // Read back from the model after the switch. The button hides while the inclinometer guides,
    // and shows again when it is off or at the next UpdateUi.
    rotateViewButton_ = !(guided() && model_->UseInclinometer());
    Q_EMIT changed();
}
