/*
 * Drives the measuring views from the model's signals, which reach it once Start has run. Most of
 * them end in WhileSampling, which works out buttons, arrows, guides and live stick afresh and
 * emits changed for QML, while EvalActiveView decides what a view shows at all and clears up when
 * sampling is left. A press or the express trigger starts a count of samples; SamplesLeftChanged
 * follows it to -1, the value for no count running, where a multipoint point is taken. These
 * points gather in multiPointMeasurements_, with their number mirrored in the model's
 * multiPointIndex, until the confirm hands three points to the model.
 */
#include "zev/SampleViewController.h"

#include <cmath>

#include "calc/Measurement.h"
#include "calc/MeasurementPoint.h"
#include "calc/MultiPointCalculations.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "platform/FrameLoop.h"
#include "view/ViewCollection.h"
#include "zev/machine/MachineModel.h"

namespace {
using V = AppModel::ViewId;
using T = MeasurementMethod::MethodType;
using P = MeasurementPoint::PointOrder;

// A missing or destroyed machine object arrives here as null and is skipped, so callers need no
// check of their own.
void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

bool pointNotCorrect() {
    return ZEV::MachineModel::FirstMeasurementNotCorrect() ||
           ZEV::MachineModel::SecondMeasurementNotCorrect();
}
}  // namespace

SampleViewController::SampleViewController(AppModel* model, Machine machine,
                                           SweepSampling::Parts sweepParts, QObject* parent)
    : QObject(parent),
      model_(model),
      machine_(std::move(machine)),
      rules_(model),
      activitySpinner_(model),
      MethodSelector(model),
      sweep_(model, activitySpinner_, sweepParts) {
    // A refresh runs the whole view evaluation, which also resets the express trigger; a plain
    // change only recomputes the sampling state and leaves the trigger alone.
    connect(&sweep_, &SweepSampling::refreshRequested, this, [this] { UpdateUI(); });
    connect(&sweep_, &SweepSampling::changed, this, [this] { WhileSampling(); });
    // The three buttons share one handler because the point to take follows from the model's
    // state, not from which button was pressed.
    for (Tamrik::Component::Button* button : {&SampleButton9, &SampleButton12, &SampleButton3})
        connect(button, &Tamrik::Component::Button::onClick, this,
                &SampleViewController::MeasureButtonOnClick);
    connect(&MultiPointMeasurementButton, &Tamrik::Component::Button::onClick, this,
            &SampleViewController::OnMultipointMeasureButtonClicked);
}

SampleViewController::~SampleViewController() = default;

double SampleViewController::now() {
    return platform::FrameLoop::instance().time();
}

void SampleViewController::Start() {
    activitySpinner_.Start();
    // Qt calls the slots of one signal in the order of connection. On a view change EvalActiveView
    // therefore runs before UpdateOffsets, and the DIALS9_OCLOCK handler comes last.
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { EvalActiveView(view); });
    connect(model_, &AppModel::OnLaserHitChanged, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnSamplesLeftChanged, this,
            [this](int samplesLeft) { SamplesLeftChanged(samplesLeft); });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { UpdateOffsets(view); });
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, [this] { WhileSampling(); });
    // Connected after WhileSampling, so for each new rotation a spoiled point is discarded before
    // the express trigger looks at the same angle.
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, [this] { ExpressModeHandler(); });
    connect(model_, &AppModel::OnCurrentAngleBusyChanged, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnMeasurementMethodChanged, this,
            [this](const MethodPtr& method) { OnMeasurementMethodChanged(method); });
    // Arriving at DIALS9_OCLOCK is treated like a change of method: the icons are loaded again and
    // multipoint points from an earlier round are dropped.
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) {
        if (view == V::DIALS9_OCLOCK)
            OnMeasurementMethodChanged(model_->MeasurementMethod());
    });
    express_.lastAngleMovement = now();
}

bool SampleViewController::isType(T type) const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->Type == type;
}

// Looks at the calculation flag alone, whereas guidedOnly and tripointOrXpress also need the
// guiding flag and exclude each other. Without a method all three are false.
bool SampleViewController::calculating() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForCalculations;
}

bool SampleViewController::guidedOnly() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding && !method->UseInclinometersForCalculations;
}

bool SampleViewController::tripointOrXpress() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->UseInclinometersForGuiding && method->UseInclinometersForCalculations;
}

bool SampleViewController::isSweep() const {
    return isType(T::SWEEP) || isType(T::SWEEPXPRESS);
}

bool SampleViewController::isMultiPoint() const {
    return isType(T::MULTIPOINT) || isType(T::MULTIPOINTXPRESS);
}

void SampleViewController::UpdateUI() {
    EvalActiveView(model_->activeView());
}

// Safe to call repeatedly for the same view, but each call resets the express trigger, so it is
// not meant for every sensor reading; WhileSampling is.
void SampleViewController::EvalActiveView(V view) {
    const bool dial = ViewCollection::isSampleView(view);
    samplePanel_ = dial;
    express_.Reset();
    guideCircleTripoint_ = dial && calculating() && !isSweep();
    if (!dial)
        sweep_.Leave();
    if (dial) {
        guideCircleClock_ = !calculating() && !isSweep();
        // Emitted before WhileSampling because that can return early, on a discard for instance,
        // without telling QML about the panel and guide circles set here.
        Q_EMIT changed();
        WhileSampling();
        return;
    }
    // WhileSampling returns at once outside the sampling views, so whatever it last switched on
    // has to be switched off here.
    guideCircleClock_ = false;
    cake9_ = cake12_ = cake3_ = false;
    hint_ = false;
    setActive(machine_.RotationHintArrow, false);
    DisableMultipointObjects();
    xpressArrows_ = false;
    multiPointXpressArrows_ = false;
    activitySpinner_.SetShown(false);
    MethodSelector.SetVisible(false);
    Q_EMIT changed();
}

// Recomputes the whole sampling state from the model, so it can be called from any signal. It can
// itself cause actions: discarding a point, or confirming a full multipoint set and moving on to
// the next view.
void SampleViewController::WhileSampling() {
    if (!ViewCollection::isSampleView(model_->activeView()))
        return;
    HandleMultiPointGuide();
    const float angle = SampleButtons::Angle();

    // A point whose samples come in while the unit jumps, the laser is lost or a popup
    // covers the screen is taken again. A multipoint point is dropped untaken: the index
    // stays where it is, and the flag, set first, keeps the end of the count from taking it.
    if (activitySpinner_.activitySpinner() && !std::isnan(_previousMr) && !_SamplingDiscarded &&
        calculating()) {
        if (model_->PopupsActive() || std::abs(angle - _previousMr) > 3.0f || !model_->laserHit()) {
            _SamplingDiscarded = true;
            const int index = model_->CurrentMeasurementPointIndex();
            Context::DoAction(Actions::ID::DiscardSamples, isMultiPoint() ? index : index - 1);
            return;
        }
        // The reference follows each accepted reading, so 3 degrees limits one step and not the
        // whole drift: 10, 12, 14 passes, while 10 followed by 13.5 discards the point.
        _previousMr = angle;
    }

    const bool xpress = isType(T::XPRESS);
    // A running sweep has no sample button to press again.
    shown9_ = rules_.ShowSampleButton(P::First) && !sweep_.unitsRunning() &&
              !sweep_.waitingForDirection();
    // Hiding these buttons does not stop the express trigger, which asks rules_ directly instead
    // of reading shown12_ and shown3_.
    shown12_ = rules_.ShowSampleButton(P::Second) && !xpress;
    shown3_ = rules_.ShowSampleButton(P::Third) && !xpress;

    if (isMultiPoint()) {
        setMultiPointButtons(angle);
        // Setting the buttons may have confirmed the points and left the sampling views. Going on
        // would then switch objects back on that EvalActiveView has just hidden.
        if (!ViewCollection::isSampleView(model_->activeView()))
            return;
    } else {
        // Flags left from a multipoint method are cleared here, as setMultiPointButtons does not
        // run for the other methods.
        confirmMultiPoint_ = false;
        multiPointXpressArrows_ = false;
        multiPointButtonShown_ = false;
        multiPointXPressSign_ = false;
        const bool interactable = rules_.MeasureButtonInteractable(angle);
        // stick_ still holds the mark of the previous pass, because SetStickStatus runs at the end
        // of this method.
        const bool guided =
            rules_.MeasureButtonGuided(angle) && !(tripointOrXpress() && stick_ == Mark::SemiOk);
        for (Tamrik::Component::Button* button :
             {&SampleButton9, &SampleButton12, &SampleButton3}) {
            button->SetInteractable(interactable);
            button->SetGuided(guided);
        }
        xpressArrows_ = model_->CurrentMeasurementPointIndex() < 0 &&
                        model_->multiPointIndex == 0 && !sweep_.guideShown() &&
                        !model_->StopGXRotationFromInput && !activitySpinner_.activitySpinner();
    }

    // The method can be changed only before the first point.
    MethodSelector.SetVisible((isMultiPoint() || shown9_) && model_->multiPointIndex == 0 &&
                              model_->UseInclinometer() && !sweep_.guideShown());
    // The green cakes belong to CLOCK_INCL only and follow their buttons, so they must be set
    // after the shown flags.
    const bool clockIncl = guideCircleClock_ && isType(T::CLOCK_INCL);
    cake9_ = clockIncl && shown9_;
    cake12_ = clockIncl && shown12_;
    cake3_ = clockIncl && shown3_;
    SetStickStatus(angle);
    Q_EMIT changed();
}

// The mark is stored as well as sent to the 3D stick, since the buttons' guided state reads it on
// the next pass.
void SampleViewController::setStick(Mark mark) {
    stick_ = mark;
    switch (mark) {
        case Mark::Ok:
            machine_.LiveStick.SetOk();
            break;
        case Mark::SemiOk:
            machine_.LiveStick.SetSemiOk();
            break;
        case Mark::Nok:
            machine_.LiveStick.SetNok();
            break;
    }
}

// At most one of the two arrows shows: the direction picks which, and wanted = false hides both.
void SampleViewController::setHint(bool wanted, float angle) {
    const bool backwards = ShouldRotateBackwards(angle);
    hint_ = wanted && !backwards;
    hintBackwards_ = wanted && backwards;
    setActive(machine_.RotationHintArrow, hint_);
    setActive(machine_.RotationHintArrowBackwards, hintBackwards_);
}

// Sweep and multipoint leave early, so the clock arrows and the hint logic below apply to the
// methods with three fixed points. For those, Nok means the button can't be pressed here, and
// SemiOk that it can, though the angle is off.
void SampleViewController::SetStickStatus(float angle) {
    if (isSweep()) {
        setStick(Mark::Ok);
        return;
    }
    if (isMultiPoint()) {
        SetMultiPointStickStatus(angle);
        return;
    }
    const int index = model_->CurrentMeasurementPointIndex();
    // Zero samples left still counts as pending; only -1 ends a count.
    const bool pending = model_->SamplesLeft() >= 0;
    bool wanted = false;
    if (rules_.MeasureButtonInteractable(angle)) {
        // Methods that only guide ask the angle rule with 1 degree, the calculating ones with 3
        // and only from index 1 on, when two points have been taken.
        if (guidedOnly() && rules_.MeasureButtonGuided(angle) &&
            rules_.AngleIsNotOkForSampling(angle, 1.0f)) {
            setStick(Mark::SemiOk);
            wanted = index >= 0 && !pending;
        } else if (tripointOrXpress() && rules_.MeasureButtonGuided(angle) &&
                   rules_.AngleIsNotOkForSampling(angle, 3.0f) && !pointNotCorrect() && !pending &&
                   index >= 1) {
            setStick(Mark::SemiOk);
            wanted = true;
        } else {
            setStick(Mark::Ok);
        }
    } else {
        setStick(Mark::Nok);
        // No hint before the first point or during a count. A point found not correct also holds
        // the hint back, except for methods that only guide.
        wanted = index >= 0 && !pending && (!pointNotCorrect() || guidedOnly());
    }
    setHint(wanted, angle);

    const bool calc = calculating();
    // The arrow names the next position: index -1 gives 9 o'clock, 0 gives 12 and 1 gives 3.
    // Calculating methods use only the last of these, and only while the first two points are
    // correct.
    three_ = index == 1 && !pending && (!pointNotCorrect() || !calc);
    twelve_ = !calc && index == 0 && !pending;
    nine_ = !calc && index == -1 && !pending;
    setActive(machine_.ThreeOClockArrow, three_);
    setActive(machine_.TwelveOClockArrow, twelve_);
    setActive(machine_.NineOClockArrow, nine_);
}

// Tells whether the unit has gone past its goal. With a first guide angle of -88 the goal is 2 at
// index 0, so 5 means backwards; at index 1 it is 92, or a fixed 90 for the methods that guide and
// calculate. Exactly on the goal is not past it.
bool SampleViewController::ShouldRotateBackwards(float angle) const {
    const int index = model_->CurrentMeasurementPointIndex();
    if (!tripointOrXpress() && index < 0 && angle < -90.0f)
        return true;
    if (index < 0)
        return false;
    float goal = 0;
    if (index < 1)
        goal = Measurement::GetGuideAngle(0) + 90.0f;
    else
        goal = tripointOrXpress() ? 90.0f : Measurement::GetGuideAngle(0) + 180.0f;
    return angle > goal;
}

// Follows one count from its full number of samples down to -1. The discard flag and the reference
// angle live for the length of such a count.
void SampleViewController::SamplesLeftChanged(int samplesLeft) {
    activitySpinner_.SetShown(samplesLeft != -1 &&
                              ViewCollection::isSampleView(model_->activeView()));
    remeasure_ = samplesLeft == -1;
    // The full count marks the start of a point, so the angle at this moment becomes the reference
    // for the jump check in WhileSampling.
    if (samplesLeft == model_->NumberOfSamplesPerMeasurement() && std::isnan(_previousMr))
        _previousMr = SampleButtons::Angle();
    if (samplesLeft == -1) {
        // Back to NaN before WhileSampling runs below, which switches the jump check off until the
        // next count starts.
        _previousMr = NaN;
        // The point is taken before WhileSampling so that buttons, guides and the confirm of a
        // full set already include it.
        if (isMultiPoint() && !_SamplingDiscarded &&
            ViewCollection::isSampleView(model_->activeView()))
            TakeMultiPointMeasurement();
        WhileSampling();
        Q_EMIT changed();
        return;
    }
    // Cleared by a running count and not at its end: at -1 the flag must still be readable, or a
    // spoiled multipoint point would be taken.
    _SamplingDiscarded = false;
    WhileSampling();
    Q_EMIT changed();
}

// The offset is the first point's value whatever the index: values -88 and 2 give -88 at index 0
// and at index 1. Index -1, an empty list or a NaN first value give 0.
float SampleViewController::GetOffsetValue(int currentPoint, const QList<float>& values) {
    if (currentPoint == -1 || values.isEmpty() || std::isnan(values.first()))
        return 0.0f;
    return values.first();
}

void SampleViewController::UpdateOffsets(V view) {
    if (view != V::DIALS12_OCLOCK)
        return;
    QList<float> s;
    QList<float> m;
    for (const MeasurementPtr& point : model_->MeasurementPoints()) {
        // A null point becomes NaN and keeps its place in the list, so a missing first point gives
        // offset 0 and not the second point's value.
        s << (point ? point->SRG : NaN);
        m << (point ? point->MRG : NaN);
    }
    const int index = model_->CurrentMeasurementPointIndex();
    model_->SensorDataS()->SetOffsetR(GetOffsetValue(index, s));
    model_->SensorDataM()->SetOffsetR(GetOffsetValue(index, m));
}

// A null method leaves the icons as they are, but the view is still evaluated and the multipoint
// points are still dropped.
void SampleViewController::OnMeasurementMethodChanged(const MethodPtr& method) {
    if (method) {
        const QStringList& sprites = method->MeasureButtonSprites;
        // A missing sprite falls back to the first: one sprite serves all three buttons, two give
        // first, second, first. An empty list gives empty strings.
        const auto sprite = [&sprites](int i) {
            return sprites.size() > i ? sprites[i] : sprites.value(0);
        };
        icons_ = {sprites.value(0), sprite(1), sprite(2)};
    }
    EvalActiveView(model_->activeView());
    ClearMultiPointMeasurements();
}

void SampleViewController::ExpressModeHandler() {
    if (!(isType(T::XPRESS) || isType(T::MULTIPOINTXPRESS)) ||
        !ViewCollection::isSampleView(model_->activeView()))
        return;
    const float angle = SampleButtons::Angle();
    // The trigger decides when a press is due from angle, time and pending samples; the function
    // passed in tells it whether a point may be taken at this place.
    const bool press =
        express_.OnRotation(angle, now(), model_->SamplesLeft() != -1, [&](bool dip) {
            if (isType(T::MULTIPOINTXPRESS)) {
                if (!model_->laserHit() || model_->PopupsActive())
                    return false;
                // The first point needs the dip reported by the trigger. Later ones need only more
                // than 10 degrees to each point already taken.
                return multiPointMeasurements_.isEmpty() ? dip : farFromMultiPoints(angle, 10.0f);
            }
            const bool first = rules_.ShowSampleButton(P::First) && model_->laserHit() &&
                               !model_->PopupsActive() && dip;
            const bool next =
                (rules_.ShowSampleButton(P::Second) || rules_.ShowSampleButton(P::Third)) &&
                rules_.MeasureButtonInteractable(angle);
            return first || next;
        });
    if (!press)
        return;
    if (isType(T::MULTIPOINTXPRESS)) {
        OnMultipointMeasureButtonClicked();
        express_.Reset();
    } else {
        MeasureButtonOnClick();
    }
}

// In a multipoint method this button confirms instead of measuring, and with fewer than
// multiPointMinSamples points the press does nothing.
void SampleViewController::MeasureButtonOnClick() {
    if (isMultiPoint()) {
        if (model_->multiPointIndex >= multiPointMinSamples)
            OnConfirmMultiPointButton();
        return;
    }
    if (isSweep()) {
        sweep_.MeasureButtonOnClick();
        WhileSampling();
        return;
    }
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
}

void SampleViewController::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}

// -- Multipoint ---------------------------------------------------------------------

int SampleViewController::multiPointIndex() const {
    return model_->multiPointIndex;
}

void SampleViewController::ClearMultiPointMeasurements() {
    // List and model count must change together: HandleMultiPointGuide takes last() of the list on
    // the strength of the model's count.
    multiPointMeasurements_.clear();
    model_->multiPointIndex = 0;
}

bool SampleViewController::farFromMultiPoints(float angle, float limit) const {
    for (const MeasurementPtr& point : multiPointMeasurements_) {
        // The negated comparison makes a NaN difference count as near and so blocks the point.
        // With a point at 0, exactly 10 is near and 10.5 is far; -175 and 175 lie 350 apart. An
        // empty list is far from everything.
        if (!(std::abs(angle - point->MRG) > limit))
            return false;
    }
    return true;
}

// Only starts the count. The point itself is taken in SamplesLeftChanged when the count reaches
// -1.
void SampleViewController::OnMultipointMeasureButtonClicked() {
    model_->SetSamplesLeft(model_->NumberOfSamplesPerMeasurement());
}

void SampleViewController::TakeMultiPointMeasurement() {
    const int n = model_->NumberOfSamplesPerMeasurement();
    auto point = std::make_shared<Measurement>();
    point->SetMYValues(model_->myQueue.mid(0, n));
    point->SetSYValues(model_->syQueue.mid(0, n));
    point->SetMXValues(model_->mxQueue.mid(0, n));
    point->SetSXValues(model_->sxQueue.mid(0, n));
    point->SetMRValues(model_->mrQueue.mid(0, n));
    point->SetSRValues(model_->srQueue.mid(0, n));
    // The guide values are filled from the same rotation samples as the plain ones, as a free
    // point has no separate guide reading.
    point->SetMRGuideValues(model_->mrQueue.mid(0, n));
    point->SetSRGuideValues(model_->srQueue.mid(0, n));
    multiPointMeasurements_.append(point);
    model_->multiPointIndex = int(multiPointMeasurements_.size());
    // Only the first point goes to the model straight away and sets the rotation offsets; the
    // later ones wait in the list for the confirm.
    if (multiPointMeasurements_.size() != 1)
        return;
    MeasurementPointList points = model_->MeasurementPoints();
    if (points.isEmpty())
        points.append(point);
    else
        points[0] = point;
    model_->SetMeasurementPoints(points);
    // A NaN rotation would spoil each later reading through the offset, so it is replaced by 0.
    model_->SensorDataS()->SetOffsetR(std::isnan(point->SRG) ? 0.0f : point->SRG);
    model_->SensorDataM()->SetOffsetR(std::isnan(point->MRG) ? 0.0f : point->MRG);
}

void SampleViewController::TransferMultiPointMeasurements() {
    if (multiPointMeasurements_.isEmpty())
        return;
    model_->SetMeasurementPoints(
        MultiPointCalculations::MultiPointsToThreePoints(multiPointMeasurements_));
    const MeasurementPtr& last = multiPointMeasurements_.last();
    // The offsets now come from the last point's SR and MR, replacing those of the first point's
    // guide values.
    model_->SensorDataS()->SetOffsetR(last->SR);
    model_->SensorDataM()->SetOffsetR(last->MR);
    // Index 2 is the third and last point, so the model stands as if a three-point measurement had
    // just been finished.
    model_->SetCurrentMeasurementPointIndex(2);
}

void SampleViewController::OnConfirmMultiPointButton() {
    // The transfer must come before the view change, so that the three reduced points are in the
    // model when the next view opens. The list itself is kept.
    TransferMultiPointMeasurements();
    Context::DoAction(Actions::ID::NextView, QVariant());
}

void SampleViewController::setMultiPointButtons(float angle) {
    const int taken = model_->multiPointIndex;
    confirmMultiPoint_ = taken >= multiPointMinSamples;
    const bool interactable = model_->laserHit() && farFromMultiPoints(angle, 10.0f);
    MultiPointMeasurementButton.SetInteractable(interactable);
    MultiPointMeasurementButton.SetGuided(interactable && model_->laserHit());
    // The ninth point confirms by itself once no count is running. The flags below are then left
    // alone, since the view has been asked to change.
    if (taken > 8 && model_->SamplesLeft() == -1) {
        OnConfirmMultiPointButton();
        return;
    }
    multiPointXpressArrows_ = taken == 0;
    xpressArrows_ = false;
    multiPointButtonShown_ = isType(T::MULTIPOINT);
    multiPointXPressSign_ = isType(T::MULTIPOINTXPRESS) && taken == 0;
}

void SampleViewController::SetMultiPointStickStatus(float angle) {
    const bool near = !farFromMultiPoints(angle, 10.0f);
    setStick(near ? Mark::Nok : Mark::Ok);
    const bool takes =
        (isType(T::MULTIPOINT) && multiPointButtonShown_) || isType(T::MULTIPOINTXPRESS);
    if (model_->multiPointIndex <= 0 || !takes)
        return;
    if (near) {
        // Too close to a taken point, the hint sends the user onwards as long as the angle is
        // below 94: with a point at -90, -85 shows the arrow. From 94 on there is no forward hint.
        if (angle < 94.0f) {
            hint_ = true;
            hintBackwards_ = false;
            setActive(machine_.RotationHintArrowBackwards, false);
        } else {
            hint_ = false;
        }
    } else {
        hint_ = false;
        if (angle < 94.0f) {
            hintBackwards_ = false;
            setActive(machine_.RotationHintArrowBackwards, false);
        }
    }
    setActive(machine_.RotationHintArrow, hint_);
}

void SampleViewController::HandleMultiPointGuide() {
    const qsizetype taken = multiPointMeasurements_.size();
    if (!isMultiPoint()) {
        guidePie_ = threeAClock_ = false;
    } else {
        // The pies are hidden while samples come in and return with the new point included.
        guidePie_ = model_->multiPointIndex > 0 && model_->SamplesLeft() == -1;
        bool nearThree = false;
        for (const MeasurementPtr& point : multiPointMeasurements_)
            nearThree = nearThree || std::abs(point->MRG - 90.0f) <= 15.0f;
        // From the third point on the guide to 3 o'clock shows until a point lies between 75 and
        // 105 degrees: -80, -40, 0 shows it, a further point at 78 removes it.
        threeAClock_ = taken > 2 && !nearThree;
    }
    setActive(machine_.GuidePieMultiPoint, guidePie_);
    setActive(machine_.ThreeAClockGuideMultiPoint, threeAClock_);
    if (!guidePie_ || !ViewCollection::isSampleView(model_->activeView()))
        return;
    const float last = multiPointMeasurements_.last()->MRG;
    // The pie's zero position lies at a rotation of 90, hence the shift: a last point at 30 turns
    // it to -60.
    if (machine_.GuidePieMultiPoint)
        machine_.GuidePieMultiPoint->setLocalEulerAngles({last - 90.0f, 0, 0});
    // Pie i belongs to point i, so a missing pie is skipped without moving the others up, and pies
    // beyond the number of points are hidden.
    for (qsizetype i = 0; i < machine_.GuidePiesMultiPoint.size(); ++i) {
        platform::Node* pie = machine_.GuidePiesMultiPoint[i];
        if (!pie)
            continue;
        if (i < taken)
            pie->setLocalEulerAngles({multiPointMeasurements_[i]->MRG - 90.0f, 0, 0});
        pie->setActive(i < taken);
    }
}

void SampleViewController::DisableMultipointObjects() {
    guidePie_ = threeAClock_ = false;
    setActive(machine_.GuidePieMultiPoint, false);
    setActive(machine_.ThreeAClockGuideMultiPoint, false);
    for (platform::Node* pie : machine_.GuidePiesMultiPoint)
        setActive(pie, false);
}
