/*
 * Keeps the chosen measurement method and one cached calculator in a single function-local state.
 * Setting the method only records it; the calculator is swapped at the next request, so a caller
 * sets the method first and then fetches.
 */
#include "calc/diz/Result.h"

#include "platform/Statics.h"

namespace DataHelpers::DIZ {

namespace {

struct State {
    MeasurementType method = MeasurementType::CLOCK;
    std::shared_ptr<ResultCalculator> calculator;
    MeasurementType calculatorMethod = MeasurementType::UNINITIALIZED;
};

State& state() {
    static State s = [] {
        // The callback goes through state() again, so it must not run while s is still being
        // initialised.
        platform::registerStaticReset([] { state() = State{}; });
        return State{};
    }();
    return s;
}

}  // namespace

MeasurementType Result::MeasurementMethod() {
    return state().method;
}

void Result::SetMeasurementMethod(MeasurementType type) {
    state().method = type;
}

std::shared_ptr<ResultCalculator> Result::GetCalculator() {
    return ResultCalculatorFactory::CreateCalculator(state().method);
}

std::shared_ptr<ResultCalculator> Result::ResultCalculatorFactory::CreateCalculator(
    MeasurementType measurementMethod) {
    State& s = state();
    // A hit returns the calculator with whatever model and points it was last given. UNINITIALIZED
    // never hits, as its pointer is null.
    if (s.calculator && s.calculatorMethod == measurementMethod)
        return s.calculator;
    s.calculatorMethod = measurementMethod;
    switch (measurementMethod) {
        case MeasurementType::TRI_POINT:
            s.calculator = std::make_shared<TriPointCalculator>();
            break;
        case MeasurementType::CLOCK:
            s.calculator = std::make_shared<ClockCalculator>();
            break;
        default:
            s.calculator = nullptr;
    }
    return s.calculator;
}

}  // namespace DataHelpers::DIZ
