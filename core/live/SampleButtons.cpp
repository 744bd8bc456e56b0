/*
 * Decides whether the button for the next measurement position shows and accepts a press.
 * NextPressable combines visibility, taken from the method and the samples-left count, with
 * pressability, taken from laser, busy flag and filtered rotation. Nothing is stored: each answer
 * is computed afresh, and the changed signal tells the screen to ask again.
 */
#include "core/live/SampleButtons.h"

#include <cmath>

#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"

namespace {

bool isMultiPoint(MeasurementMethod::MethodType type) {
    return type == MeasurementMethod::MULTIPOINT || type == MeasurementMethod::MULTIPOINTXPRESS;
}

bool isTripointOrXpress(const MeasurementMethod& method) {
    return method.UseInclinometersForGuiding && method.UseInclinometersForCalculations;
}

bool isGuidedOnly(const MeasurementMethod& method) {
    return method.UseInclinometersForGuiding && !method.UseInclinometersForCalculations;
}

}  // namespace

SampleButtons::SampleButtons(AppModel* model, QObject* parent) : QObject(parent), model_(model) {
    connect(model, &AppModel::OnLaserHitChanged, this, &SampleButtons::changed);
    connect(model, &AppModel::OnSamplesLeftChanged, this, &SampleButtons::changed);
    connect(model, &AppModel::OnCurrentAngleBusyChanged, this, &SampleButtons::changed);
    connect(model, &AppModel::OnCurrentMeasurementPointIndexChanged, this, &SampleButtons::changed);
    connect(model, &AppModel::OnMeasurementMethodChanged, this, &SampleButtons::changed);
    // ScreenFilter feeds the rotation queue from this same signal. Qt runs direct connections in
    // the order they were made, so the answer includes the newest rotation only if ScreenFilter
    // connected first.
    connect(model->SensorDataM(), &SensorData::OnRChanged, this, &SampleButtons::changed);
}

float SampleButtons::Angle() {
    // This is more than a read: the filter may write a NaN mark into the shared M rotation queue.
    return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
}

bool SampleButtons::ShowSampleButton(MeasurementPoint::PointOrder order) const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && !isMultiPoint(method->Type) && order == MeasurementPoint::getNext() &&
           model_->SamplesLeft() == -1;
}

bool SampleButtons::MeasureButtonGuided(float angle) const {
    if (model_->CurrentAngleBusy())
        return false;
    const MethodPtr method = model_->MeasurementMethod();
    if (method && isGuidedOnly(*method))
        return !AngleIsNotOkForSampling(angle, 3.0f);
    return true;
}

bool SampleButtons::MeasureButtonInteractable(float angle) const {
    if (!model_->laserHit())
        return false;
    const MethodPtr method = model_->MeasurementMethod();
    if (!method)
        return true;
    // Calculating methods are tested first, so the next test is reached only by methods that guide
    // without calculating. A method with neither flag needs just the laser.
    if (method->UseInclinometersForCalculations)
        return !model_->CurrentAngleBusy();
    if (method->UseInclinometersForGuiding)
        return MeasureButtonGuided(angle);
    return true;
}

// The target belongs to the position about to be taken: index −1 aims at −90, 0 at 0 and 1 at 90
// degrees. With a limit of 3, an angle of 93 still passes for target 90 and 93.1 does not.
bool SampleButtons::AngleIsNotOkForSampling(float angle, float limit) const {
    const int index = model_->CurrentMeasurementPointIndex();
    const MethodPtr method = model_->MeasurementMethod();
    float target = 0.0f;
    if (index < 0)
        target = -90.0f;
    else if (index == 0)
        target = 0.0f;
    else if ((method && isTripointOrXpress(*method)) || index == 1)
        target = 90.0f;
    // NaN fails both comparisons and so counts as not OK.
    return !(angle >= target - limit && angle <= target + limit);
}

bool SampleButtons::NextPressable() const {
    const MeasurementPoint::PointOrder next = MeasurementPoint::getNext();
    if (next == MeasurementPoint::Undefined)
        return false;
    // Express takes its second and third points by its trigger; they have no button.
    const MethodPtr method = model_->MeasurementMethod();
    if (method && method->Type == MeasurementMethod::XPRESS && next != MeasurementPoint::First)
        return false;
    // The angle is evaluated only when the button shows, so a hidden button leaves the rotation
    // queue unmarked.
    return ShowSampleButton(next) && MeasureButtonInteractable(Angle());
}
