#pragma once

// A horizontal machine train with its result components started, for tests of
// the results and their texts. Header-only: used by test executables that link
// calc.

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/Measurement.h"
#include "calc/ResultInputs.h"
#include "calc/SpacerShaft.h"
#include "calc/TargetValues.h"
#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"

namespace testsupport {

struct ResultScene {
    ZevMachineDimensionsModel dims;
    Coupling coupling{&dims};
    Feet feet{&dims};
    SpacerShaft spacer{&dims};
    DataHelpers::TargetValues targets{&dims};

    ResultScene() {
        coupling.Start();
        feet.Start();
        spacer.Start();
        targets.Start();
    }

    ResultInputsStore& inputs() { return ResultInputs::store(); }
};

// Clock positions 9, 12 and 3 o'clock with S2M 300, C2M 120, M2F 250, F2F 400.
struct ClockCase : ResultScene {
    ClockCase() {
        dims.SetS2M(300);
        dims.SetC2M(120);
        dims.SetM2F(250);
        dims.SetF2F(400);
        SetMeasurementPoint(0, {0.10f, 0.05f, -90.0f});
        SetMeasurementPoint(1, {0.20f, -0.05f, 0.0f});
        SetMeasurementPoint(2, {0.30f, 0.15f, 90.0f});
    }
};

}  // namespace testsupport
