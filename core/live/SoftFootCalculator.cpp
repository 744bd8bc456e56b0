/*
 * Tracks how far the active foot moves while the M unit reports Y readings. Start connects to the
 * model once; each reading then passes a rotation check and a settling count before Calculate uses
 * it. The first usable group sets the offset in the model, and later groups push the model's
 * maximum and minimum apart, whose distance is the foot's value. A change of foot clears the
 * offset, so the next usable group becomes the new reference.
 */
#include "core/live/SoftFootCalculator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/dispatch/Context.h"
#include "core/live/Alignment.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"

namespace {

constexpr int kGroup = 4;

}  // namespace

SoftFootCalculator::SoftFootCalculator(ZevMachineDimensionsModel* machineDimensions,
                                       QObject* parent)
    : QObject(parent), machineDimensions_(machineDimensions) {}

void SoftFootCalculator::Start() {
    AppModel* model = Context::GetModel();
    if (model_ || !model)
        return;
    model_ = model;
    connect(model->SensorDataM(), &SensorData::OnYChanged, this, &SoftFootCalculator::OnMYChanged);
    connect(model, &AppModel::OnActiveFootChanged, this,
            [model] { model->SetSoftFootOffset(NAN); });
}

void SoftFootCalculator::OnMYChanged() {
    if (!model_)
        return;
    const float r =
        Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
    // Dismissing the guide lets readings count at any rotation; otherwise leaving the vertical
    // restarts the settling count.
    if (Alignment::isVerticalAligned(r) || model_->GuideTwelve() == AppModel::PopupState::DISMISSED)
        Calculate(*model_);
    else
        ValidSamplesCounter = 0;
}

void SoftFootCalculator::Calculate(AppModel& model) {
    const int foot = model.ActiveFoot();
    if (foot <= 0)
        return;
    // The first five accepted readings only advance the counter; the sixth is the first that can
    // be used.
    if (ValidSamplesCounter < SkippedReadings) {
        ++ValidSamplesCounter;
        return;
    }
    if (model.syQueue.size() <= kGroup || model.myQueue.size() <= kGroup)
        return;
    const float s2M = machineDimensions_ ? machineDimensions_->S2M() : NAN;
    const float f2F = machineDimensions_ ? machineDimensions_->F2F() : NAN;
    // With F2F 400 and S2M 200 the factor is 4, so a reading difference of 0.05 becomes 0.2 at the
    // foot. An S2M of 0 gives no finite factor and ends in the NaN branch below.
    const float factor = f2F * 2.0f / s2M;
    // Without the distances there is no value at the foot, not a zero one.
    if (!std::isfinite(factor)) {
        model.SetSoftFootValue(foot, NAN);
        return;
    }
    // A reading the units could not give (laser blocked, a refused reply, out of
    // range) is no evidence either way: it is skipped, never read as a zero.
    std::vector<float> v;
    v.reserve(kGroup);
    for (int i = 0; i < kGroup; ++i) {
        const float value = factor * (model.syQueue[i] - model.myQueue[i]);
        if (std::isfinite(value))
            v.push_back(value);
    }
    const float offset = model.SoftFootOffset();
    if (v.empty()) {
        // Until a reference exists there is no value, which shows as missing.
        if (std::isnan(offset))
            model.SetSoftFootValue(foot, NAN);
        return;
    }
    std::sort(v.begin(), v.end());

    // A NaN offset means no reference yet. The mean of the finite values, which may be fewer than
    // four, becomes the reference and the foot starts at 0.
    if (std::isnan(offset)) {
        float sum = 0.0f;
        for (float value : v)
            sum += value;
        model.SetSoftFootOffset(sum / static_cast<float>(v.size()));
        model.SetSoftFootValue(foot, 0.0f);
        return;
    }
    // After sorting, front is the smallest value, so the maximum rises only when the whole group
    // lies above it. With offset 1.0 and maximum 0, a group from 1.1 to 1.3 raises it to 0.1, not
    // 0.3. The minimum mirrors this with the largest value.
    if (v.front() - offset > model.SoftFootMax())
        model.SetSoftFootMax(v.front() - offset);
    if (v.back() - offset < model.SoftFootMin())
        model.SetSoftFootMin(v.back() - offset);
    const float max = model.SoftFootMax();
    const float min = model.SoftFootMin();
    // A maximum below the minimum gives 0 rather than a negative movement.
    model.SetSoftFootValue(foot, max >= min ? max - min : 0.0f);
}
