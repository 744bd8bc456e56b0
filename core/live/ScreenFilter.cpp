/*
 * Keeps short histories of the live readings and computes steadied values from them. Signals from
 * both units push readings into process-wide queues: Y and X pass through spikeChecked, which may
 * hold one back, while rotations enter directly. ScreenFilterLaserPos and ScreenFilterR then
 * reduce a queue to one number through GetAverage, which stops at the first NaN. ScreenFilterR
 * uses that stop on purpose and writes NaN into the queue it reads, so its callers share the
 * effect.
 */
#include "core/live/ScreenFilter.h"

#include <cmath>
#include <memory>

#include "core/config/ListExtensions.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/StaticValue.h"

namespace Calculators {

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kInitialQueueLength = 10;
constexpr int kAverageWindow = 10;

struct Queues {
    QList<float> my = QList<float>(kInitialQueueLength, 0.0f);
    QList<float> sy = QList<float>(kInitialQueueLength, 0.0f);
    QList<float> mx = QList<float>(kInitialQueueLength, 0.0f);
    QList<float> sx = QList<float>(kInitialQueueLength, 0.0f);
    QList<float> mr = QList<float>(kInitialQueueLength, 0.0f);
    QList<float> sr = QList<float>(kInitialQueueLength, 0.0f);
    float onHoldMY = NaN;
    float onHoldSY = NaN;
    float onHoldMX = NaN;
    float onHoldSX = NaN;
};

// The state lives apart from the ScreenFilter instance, so the static readers work before Init and
// then see the starting zeros.
Queues& queues() {
    static platform::StaticValue<Queues> q;
    return q.value;
}

std::unique_ptr<ScreenFilter>& single() {
    static platform::StaticValue<std::unique_ptr<ScreenFilter>> filter;
    return filter.value;
}

bool close(float a, float b) {
    // A NaN difference (no reading on either side) never holds a reading back.
    return !(std::abs(a - b) > ScreenFilter::SFLOWERLIMITY);
}

bool sameSide(float a, float b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

// A single reading that jumps and returns is never shown; a real step shows one
// reading later, when the next reading confirms it.
void spikeChecked(QList<float>& list, float v, float& held) {
    if (list.isEmpty()) {
        ScreenFilter::EnqueueData(list, v);
        return;
    }
    // A NaN on either side counts as close. A lost reading is therefore queued at once and clears
    // any held one, and the first reading after it is accepted without a check.
    const bool closeToShown = close(v, list.first());
    if (std::isnan(held)) {
        if (closeToShown)
            ScreenFilter::EnqueueData(list, v);
        else
            held = v;
        return;
    }
    // The reading is back near the shown value, so the held one was a spike and is dropped: with
    // 1.00 shown, 1.50 and then 1.01 queues only 1.01.
    if (closeToShown) {
        held = NaN;
        ScreenFilter::EnqueueData(list, v);
        return;
    }
    // A reading near the held one confirms it also where either is exactly 0,
    // which has no side: a real step to 0.000 must show.
    if (sameSide(v, held) || close(v, held)) {
        // The held reading goes in first because it is older and the queue runs newest first. With
        // 1.00 shown, 1.50 and then 1.52 leaves 1.52, 1.50, 1.00 at the front.
        ScreenFilter::EnqueueData(list, held);
        ScreenFilter::EnqueueData(list, v);
        held = NaN;
        return;
    }
    // The new reading agrees with neither the shown nor the held value, so it replaces the held
    // one and waits for its own confirmation.
    held = v;
}

}  // namespace

ScreenFilter::ScreenFilter(AppModel* model) {
    SensorData* m = model->SensorDataM();
    SensorData* s = model->SensorDataS();
    connect(m, &SensorData::OnYChanged, this, [](float v) { EnqueueDataMY(myFilterQueue(), v); });
    connect(m, &SensorData::OnRChanged, this, [](float v) { EnqueueData(mrFilterQueue(), v); });
    connect(s, &SensorData::OnYChanged, this, [](float v) { EnqueueDataSY(syFilterQueue(), v); });
    connect(s, &SensorData::OnRChanged, this, [](float v) { EnqueueData(srFilterQueue(), v); });
    connect(m, &SensorData::OnXChanged, this, [](float v) { EnqueueDataMX(mxFilterQueue(), v); });
    connect(s, &SensorData::OnXChanged, this, [](float v) { EnqueueDataSX(sxFilterQueue(), v); });
}

void ScreenFilter::Init() {
    AppModel* model = Context::GetModel();
    if (single() || !model)
        return;
    single().reset(new ScreenFilter(model));
}

ScreenFilter* ScreenFilter::instance() {
    return single().get();
}

QList<float>& ScreenFilter::myFilterQueue() {
    return queues().my;
}
QList<float>& ScreenFilter::syFilterQueue() {
    return queues().sy;
}
QList<float>& ScreenFilter::mxFilterQueue() {
    return queues().mx;
}
QList<float>& ScreenFilter::sxFilterQueue() {
    return queues().sx;
}
QList<float>& ScreenFilter::mrFilterQueue() {
    return queues().mr;
}
QList<float>& ScreenFilter::srFilterQueue() {
    return queues().sr;
}
float ScreenFilter::onHoldMY() {
    return queues().onHoldMY;
}
float ScreenFilter::onHoldSY() {
    return queues().onHoldSY;
}
float ScreenFilter::onHoldMX() {
    return queues().onHoldMX;
}
float ScreenFilter::onHoldSX() {
    return queues().onHoldSX;
}

void ScreenFilter::EnqueueData(QList<float>& list, float value) {
    ListExtensions::Enqueue(list, value);
    // A loop rather than a single removal, so a list handed in with too many readings is also cut
    // to the limit.
    while (list.size() > MaxQueueLength)
        ListExtensions::Dequeue(list);
}

void ScreenFilter::EnqueueDataMY(QList<float>& list, float value) {
    spikeChecked(list, value, queues().onHoldMY);
}
void ScreenFilter::EnqueueDataSY(QList<float>& list, float value) {
    spikeChecked(list, value, queues().onHoldSY);
}
void ScreenFilter::EnqueueDataMX(QList<float>& list, float value) {
    spikeChecked(list, value, queues().onHoldMX);
}
void ScreenFilter::EnqueueDataSX(QList<float>& list, float value) {
    spikeChecked(list, value, queues().onHoldSX);
}

float ScreenFilter::GetAverage(const QList<float>& sample) {
    int count = 0;
    int largest = 0;
    int smallest = 0;
    double sum = 0.0;
    for (; count < sample.size() && count < kAverageWindow; ++count) {
        const float v = sample[count];
        // Readings behind a NaN are ignored even if they are valid; this is what lets a mark in
        // the queue shorten the average.
        if (std::isnan(v))
            break;
        if (v > sample[largest])
            largest = count;
        else if (v < sample[smallest])
            smallest = count;
        sum += v;
    }
    // In a non-empty list a zero count means the newest reading is NaN, so returning it yields
    // NaN.
    if (count == 0)
        return sample.isEmpty() ? NaN : sample.first();
    int summed = count;
    if (count >= 3) {
        sum -= sample[largest];
        --summed;
        // When all readings are equal both indexes stay at 0, and the same reading must not be
        // subtracted twice. For {3, 1, 2} the 3 and the 1 go and the result is 2.
        if (smallest != largest) {
            sum -= sample[smallest];
            --summed;
        }
    }
    return static_cast<float>(sum / summed);
}

float ScreenFilter::ScreenFilterLaserPos(const QList<float>& samples, bool extendedFilter) {
    if (samples.size() < 2)
        return NaN;
    // Trimming still applies, so four valid readings give the mean of the middle two and eight
    // give the mean of the middle six.
    const int n = extendedFilter ? extendedAverageLength : filterAverageLength;
    return GetAverage(samples.mid(0, n));
}

float ScreenFilter::ScreenFilterR(QList<float>& samples) {
    if (samples.size() < 2)
        return NaN;
    // Compares the newest rotation with the average of those behind it. If either is NaN the
    // difference is NaN, both tests below fail and no new mark is set, so calling again right
    // after a fast turn still returns the newest reading.
    const float d = std::abs(samples.first() - GetAverage(samples.mid(1)));
    constexpr int kTurnMark = SFSHORTAVERAGE;
    // After zeros, a reading of 0.8 differs by more than 0.7, so index 1 is marked and 0.8 is
    // returned alone. Each new reading pushes the mark one place back and lets one more into the
    // average. The marked rotation itself is lost.
    if (d > SFUPPERLIMITR)
        samples[1] = NaN;
    else if (d > SFLOWERLIMITR && samples.size() > kTurnMark)
        samples[kTurnMark] = NaN;
    return GetAverage(samples);
}

}  // namespace Calculators
