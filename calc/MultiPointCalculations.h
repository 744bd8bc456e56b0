#pragma once

#include <array>

#include "calc/Measurement.h"

// Reduces the readings of the multipoint and sweep methods, taken at many
// rotation angles, to the three points every result is computed from: the
// sinusoid of each unit's readings, evaluated at an end angle and at 120 and 240
// degrees before it. Class-level state: the angles and multipoint data of the
// last reduction and the sweep coefficients the units report.
class MultiPointCalculations {
public:
    static constexpr int S = 0;
    static constexpr int M = 1;
    static constexpr float ANGLE1 = -120.0f;
    static constexpr float ANGLE2 = 0.0f;
    static constexpr float ANGLE3 = 120.0f;

    // The three angles of the last reduction; {-120, 0, 120} before any.
    static std::array<float, 3> ANGLES();
    // The multipoint data of the last MultiPointsToThreePoints (or
    // SweepPointsToThreePoints); empty before any.
    static MeasurementPointList multiPoints();

    // The units' own sweep fits z = a + b cos θ + c sin θ (mm), as the reply
    // parser stores them; NaN until a unit has reported.
    static float Sa();
    static float Sb();
    static float Sc();
    static float Ma();
    static float Mb();
    static float Mc();
    static void SetSweepFitS(float a, float b, float c);
    static void SetSweepFitM(float a, float b, float c);

    // Stores the points and reduces them at the last point's rotation: Y and X
    // readings each fitted per unit. Three new measurements.
    static MeasurementPointList MultiPointsToThreePoints(const MeasurementPointList& multiPoints);
    // Three points from the units' sweep fits at the end angle; X comes from the
    // same curves a quarter turn apart, shifted so that the third point's MX and SX
    // are the offsets given (the live X readings).
    static MeasurementPointList ThreePointsFromSweepFit(float endPointAngle, float MXoffset,
                                                        float SXoffset);
    // The result for a new end angle: from the sweep fits, or from the stored
    // multipoint data (whose X needs no offset). Without stored data and without
    // isSweep there is nothing to derive from: it logs and returns the model's
    // current points, so a caller that stores the result keeps them.
    static MeasurementPointList RecalculateMultiPointsToThreePoints(float endPointAngle,
                                                                    bool isSweep, float MXoffset,
                                                                    float SXoffset);
    // Stores the points and reduces them at the given end angle.
    static MeasurementPointList SweepPointsToThreePoints(const MeasurementPointList& multiPoints,
                                                         float endPointAngle);
    // Reduces at the last point's rotation with the Y fit for Y; X is the Y fit of
    // the S unit a quarter turn back and of the M unit a quarter turn ahead.
    static MeasurementPointList AddXValuesToSweepPoints(const MeasurementPointList& multiPoints);
};
