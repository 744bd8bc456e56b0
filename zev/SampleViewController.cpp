#include "zev/SampleViewController.h"

#include <cmath>

#include "calc/Measurement.h"
#include "calc/MeasurementPoint.h"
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

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

bool pointNotCorrect() {
    return ZEV::MachineModel::FirstMeasurementNotCorrect() ||
           ZEV::MachineModel::SecondMeasurementNotCorrect();
}
}  // namespace

SampleViewController::SampleViewController(AppModel* model, Machine machine, QObject* parent)
    : QObject(parent),
      model_(model),
      machine_(std::move(machine)),
      rules_(model),
      activitySpinner_(model),
      MethodSelector(model) {
    for (Tamrik::Component::Button* button : {&SampleButton9, &SampleButton12, &SampleButton3})
        connect(button, &Tamrik::Component::Button::onClick, this,
                &SampleViewController::MeasureButtonOnClick);
}

SampleViewController::~SampleViewController() = default;

double SampleViewController::now() {
    return platform::FrameLoop::instance().time();
}

void SampleViewController::Start() {
    activitySpinner_.Start();
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { EvalActiveView(view); });
    connect(model_, &AppModel::OnLaserHitChanged, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnSamplesLeftChanged, this,
            [this](int samplesLeft) { SamplesLeftChanged(samplesLeft); });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this](V view) { UpdateOffsets(view); });
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, [this] { WhileSampling(); });
    connect(model_->SensorDataM(), &SensorData::OnRChanged, this, [this] { ExpressModeHandler(); });
    connect(model_, &AppModel::OnCurrentAngleBusyChanged, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this] { WhileSampling(); });
    connect(model_, &AppModel::OnMeasurementMethodChanged, this,
            [this](const MethodPtr& method) { OnMeasurementMethodChanged(method); });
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

void SampleViewController::EvalActiveView(V view) {
    const bool dial = ViewCollection::isSampleView(view);
    samplePanel_ = dial;
    express_.Reset();
    guideCircleTripoint_ = dial && calculating() && !isSweep();
    if (dial) {
        guideCircleClock_ = !calculating() && !isSweep();
        Q_EMIT changed();
        WhileSampling();
        return;
    }
    guideCircleClock_ = false;
    cake9_ = cake12_ = cake3_ = false;
    hint_ = false;
    setActive(machine_.RotationHintArrow, false);
    xpressArrows_ = false;
    activitySpinner_.SetShown(false);
    MethodSelector.SetVisible(false);
    Q_EMIT changed();
}

void SampleViewController::WhileSampling() {
    if (!ViewCollection::isSampleView(model_->activeView()))
        return;
    const float angle = SampleButtons::Angle();

    // A point whose samples come in while the unit jumps, the laser is lost or a popup
    // covers the screen is taken again.
    if (activitySpinner_.activitySpinner() && !std::isnan(_previousMr) && !_SamplingDiscarded &&
        calculating()) {
        if (model_->PopupsActive() || std::abs(angle - _previousMr) > 3.0f || !model_->laserHit()) {
            Context::DoAction(Actions::ID::DiscardSamples,
                              model_->CurrentMeasurementPointIndex() - 1);
            _SamplingDiscarded = true;
            return;
        }
        _previousMr = angle;
    }

    const bool xpress = isType(T::XPRESS);
    shown9_ = rules_.ShowSampleButton(P::First);
    shown12_ = rules_.ShowSampleButton(P::Second) && !xpress;
    shown3_ = rules_.ShowSampleButton(P::Third) && !xpress;

    if (!isMultiPoint()) {
        const bool interactable = rules_.MeasureButtonInteractable(angle);
        const bool guided =
            rules_.MeasureButtonGuided(angle) && !(tripointOrXpress() && stick_ == Mark::SemiOk);
        for (Tamrik::Component::Button* button :
             {&SampleButton9, &SampleButton12, &SampleButton3}) {
            button->SetInteractable(interactable);
            button->SetGuided(guided);
        }
        xpressArrows_ = model_->CurrentMeasurementPointIndex() < 0 &&
                        model_->multiPointIndex == 0 && !model_->StopGXRotationFromInput &&
                        !activitySpinner_.activitySpinner();
    }

    // The method can be changed only before the first point.
    MethodSelector.SetVisible((isMultiPoint() || shown9_) && model_->multiPointIndex == 0 &&
                              model_->UseInclinometer());
    const bool clockIncl = guideCircleClock_ && isType(T::CLOCK_INCL);
    cake9_ = clockIncl && shown9_;
    cake12_ = clockIncl && shown12_;
    cake3_ = clockIncl && shown3_;
    SetStickStatus(angle);
    Q_EMIT changed();
}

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

void SampleViewController::setHint(bool wanted, float angle) {
    const bool backwards = ShouldRotateBackwards(angle);
    hint_ = wanted && !backwards;
    hintBackwards_ = wanted && backwards;
    setActive(machine_.RotationHintArrow, hint_);
    setActive(machine_.RotationHintArrowBackwards, hintBackwards_);
}

void SampleViewController::SetStickStatus(float angle) {
    if (isSweep()) {
        setStick(Mark::Ok);
        return;
    }
    if (isMultiPoint())
        return;
    const int index = model_->CurrentMeasurementPointIndex();
    const bool pending = model_->SamplesLeft() >= 0;
    bool wanted = false;
    if (rules_.MeasureButtonInteractable(angle)) {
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
        wanted = index >= 0 && !pending && (!pointNotCorrect() || guidedOnly());
    }
    setHint(wanted, angle);

    const bool calc = calculating();
    three_ = index == 1 && !pending && (!pointNotCorrect() || !calc);
    twelve_ = !calc && index == 0 && !pending;
    nine_ = !calc && index == -1 && !pending;
    setActive(machine_.ThreeOClockArrow, three_);
    setActive(machine_.TwelveOClockArrow, twelve_);
    setActive(machine_.NineOClockArrow, nine_);
}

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

void SampleViewController::SamplesLeftChanged(int samplesLeft) {
    activitySpinner_.SetShown(samplesLeft != -1 &&
                              ViewCollection::isSampleView(model_->activeView()));
    remeasure_ = samplesLeft == -1;
    if (samplesLeft == model_->NumberOfSamplesPerMeasurement() && std::isnan(_previousMr))
        _previousMr = SampleButtons::Angle();
    if (samplesLeft == -1) {
        _previousMr = NaN;
        WhileSampling();
        Q_EMIT changed();
        return;
    }
    _SamplingDiscarded = false;
    WhileSampling();
    Q_EMIT changed();
}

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
        s << (point ? point->SRG : NaN);
        m << (point ? point->MRG : NaN);
    }
    const int index = model_->CurrentMeasurementPointIndex();
    model_->SensorDataS()->SetOffsetR(GetOffsetValue(index, s));
    model_->SensorDataM()->SetOffsetR(GetOffsetValue(index, m));
}

void SampleViewController::OnMeasurementMethodChanged(const MethodPtr& method) {
    if (method) {
        const QStringList& sprites = method->MeasureButtonSprites;
        const auto sprite = [&sprites](int i) {
            return sprites.size() > i ? sprites[i] : sprites.value(0);
        };
        icons_ = {sprites.value(0), sprite(1), sprite(2)};
    }
    EvalActiveView(model_->activeView());
    model_->multiPointIndex = 0;
}

void SampleViewController::ExpressModeHandler() {
    if (!(isType(T::XPRESS) || isType(T::MULTIPOINTXPRESS)) ||
        !ViewCollection::isSampleView(model_->activeView()))
        return;
    const float angle = SampleButtons::Angle();
    const bool press =
        express_.OnRotation(angle, now(), model_->SamplesLeft() != -1, [&](bool dip) {
            if (!isType(T::XPRESS))
                return false;
            const bool first = rules_.ShowSampleButton(P::First) && model_->laserHit() &&
                               !model_->PopupsActive() && dip;
            const bool next =
                (rules_.ShowSampleButton(P::Second) || rules_.ShowSampleButton(P::Third)) &&
                rules_.MeasureButtonInteractable(angle);
            return first || next;
        });
    if (press)
        MeasureButtonOnClick();
}

void SampleViewController::MeasureButtonOnClick() {
    if (isMultiPoint() || isSweep())
        return;
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
}

void SampleViewController::RemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::Resample, QString());
}
