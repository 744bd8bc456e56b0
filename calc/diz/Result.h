#pragma once

#include <cstdint>
#include <memory>

#include "calc/diz/ResultCalculator.h"

namespace DataHelpers {

enum class MeasurementType : std::int32_t { UNINITIALIZED = 0, TRI_POINT = 1, CLOCK = 2 };

namespace DIZ {

// The flange result in use. The vertical result screen sets the method (TRI_POINT
// for a method that calculates with the inclinometers, else CLOCK), takes the
// calculator, gives it the model and the points, and reads the results.
class Result {
public:
    // CLOCK at start.
    static MeasurementType MeasurementMethod();
    static void SetMeasurementMethod(MeasurementType type);
    // The calculator of the current method; null for UNINITIALIZED.
    static std::shared_ptr<ResultCalculator> GetCalculator();

    // Keeps one calculator: asked again for the same method it returns the same
    // one; another method replaces it.
    class ResultCalculatorFactory {
    public:
        static std::shared_ptr<ResultCalculator> CreateCalculator(
            MeasurementType measurementMethod);
    };
};

}  // namespace DIZ
}  // namespace DataHelpers
