#include "core/live/SoftFootCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/live/Alignment.h"
#include "core/model/AppModel.h"
#include "core/dispatch/Context.h"
#include "core/live/ScreenFilter.h"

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
    if (Alignment::isVerticalAligned(r) || model_->GuideTwelve() == AppModel::PopupState::DISMISSED)
        Calculate(*model_);
    else
        ValidSamplesCounter = 0;
}

void SoftFootCalculator::Calculate(AppModel& model) {
    const int foot = model.ActiveFoot();
    if (foot <= 0)
        return;
    if (ValidSamplesCounter < SkippedReadings) {
        ++ValidSamplesCounter;
        return;
    }
    if (model.syQueue.size() <= kGroup || model.myQueue.size() <= kGroup)
        return;
    const float s2M = machineDimensions_ ? machineDimensions_->S2M() : NAN;
    const float f2F = machineDimensions_ ? machineDimensions_->F2F() : NAN;
    const float factor = f2F * 2.0f / s2M;
    // Without the distances there is no value at the foot, not a zero one.
    if (!std::isfinite(factor)) {
        model.SetSoftFootValue(foot, NAN);
        return;
    }
    std::array<float, kGroup> v;
    for (int i = 0; i < kGroup; ++i)
        v[static_cast<std::size_t>(i)] = factor * (model.syQueue[i] - model.myQueue[i]);
    // A missing reading sorts first, as a number smaller than all others.
    std::sort(v.begin(), v.end(),
              [](float a, float b) { return (std::isnan(a) && !std::isnan(b)) || a < b; });

    const float offset = model.SoftFootOffset();
    if (std::isnan(offset)) {
        model.SetSoftFootOffset((v[0] + v[1] + v[2] + v[3]) / kGroup);
        model.SetSoftFootValue(foot, 0.0f);
        return;
    }
    if (v.front() - offset > model.SoftFootMax())
        model.SetSoftFootMax(v.front() - offset);
    if (v.back() - offset < model.SoftFootMin())
        model.SetSoftFootMin(v.back() - offset);
    const float max = model.SoftFootMax();
    const float min = model.SoftFootMin();
    model.SetSoftFootValue(foot, max >= min ? max - min : 0.0f);
}
