/*
 * Measures how far a foot lies from the line through two locked feet. FeetLock takes the lock
 * flags and screen flip from the running model and leaves the arithmetic to CalculateFoot, which
 * touches no shared state. FeetLockShims supplies positions from a process-wide copy of three
 * distances; until CopyDimensions fills it they are NaN, and so is the result when two feet are
 * locked.
 */
#include "core/live/FeetLock.h"

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/ResultInputs.h"
#include "calc/Tolerance.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/StaticValue.h"

namespace {

constexpr float NaN = MachineDimensionsModel::NaN;

bool isFoot(int foot) {
    return foot >= 0 && foot <= 3;
}

}  // namespace

FeetLock::Positions FeetLock::FootPositions(float Fs2Fs, float Fs2F, float F2F) {
    return {0.0f, Fs2Fs, Fs2Fs + Fs2F, Fs2Fs + Fs2F + F2F};
}

float FeetLock::getFeetLockFloatValue(int foot, const Positions& x, const Values& y) {
    if (!isFoot(foot))
        return NaN;
    const AppModel* model = Context::GetModel();
    if (!model)
        return 0.0f;
    const QList<bool> status = model->FeetStatus();
    int locked[2];
    int count = 0;
    for (int i = 0; i < status.size() && i < 4; ++i) {
        if (!status[i])
            continue;
        // Counting goes on past two while storing stops, so a third lock is noticed without
        // writing past the array.
        if (count < 2)
            locked[count] = i;
        ++count;
    }
    if (count != 2)
        return 0.0f;
    // Feet 0 and 1 become 3 and 2 here; the reversed order does no harm, as the line through them
    // is the same.
    if (model->ScreenFlipped) {
        locked[0] = 3 - locked[0];
        locked[1] = 3 - locked[1];
    }
    return CalculateFoot(foot, locked[0], locked[1], x, y);
}

float FeetLock::CalculateFoot(int foot, int firstLocked, int secondLocked, const Positions& x,
                              const Values& y) {
    if (!isFoot(foot) || !isFoot(firstLocked) || !isFoot(secondLocked))
        return NaN;
    const auto f = static_cast<std::size_t>(foot);
    const auto a = static_cast<std::size_t>(firstLocked);
    const auto b = static_cast<std::size_t>(secondLocked);
    // With x = {0, 100, 300, 500}, y = {0, 0, 1, 3} and feet 1 and 2 locked, the line has risen by
    // 2 at foot 3, so the result is 3 − 2 = 1.
    return y[f] - y[a] - (x[f] - x[a]) * (y[a] - y[b]) / (x[a] - x[b]);
}

namespace DataHelpers {

namespace {

struct Copies {
    float f2F = NaN;
    float fs2Fs = NaN;
    float fs2F = NaN;
};

Copies& copies() {
    static platform::StaticValue<Copies> c;
    return c.value;
}

}  // namespace

float FeetLockShims::F2F() {
    return copies().f2F;
}
float FeetLockShims::Fs2Fs() {
    return copies().fs2Fs;
}
float FeetLockShims::Fs2F() {
    return copies().fs2F;
}

void FeetLockShims::CopyDimensions(const ZevMachineDimensionsModel& model) {
    copies() = {model.F2F(), model.Fs2Fs(), model.Fs2F()};
}

float FeetLockShims::getFeetLockShimsFloatValue(int foot) {
    const FeetLock::Positions x = FeetLock::FootPositions(Fs2Fs(), Fs2F(), F2F());
    // The S feet count as 0, so locking both gives a flat line and F1 and F2 keep their own
    // values.
    return FeetLock::getFeetLockFloatValue(foot, x, {0.0f, 0.0f, Feet::GetF1V(), Feet::GetF2V()});
}

int FeetLockShims::GetFLShimArrow(int foot, float f1, float f2) {
    const ResultInputs& inputs = ResultInputs::current();
    return Tolerance::getArrowTypeOfValues(foot, Coupling::getVOResult(), Coupling::getVAResult(),
                                           f1, f2, inputs.ToleranceLevel(), inputs.IsMetric());
}

}  // namespace DataHelpers
