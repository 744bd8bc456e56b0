#pragma once

#include "calc/Measurement.h"

// The sums of the exact fit of a sinusoid through three points (mi = MY,
// si = SY, θi = MR in degrees; j = i+1 and k = i+2 modulo 3), in single precision:
//   D   = sin(θ0 − θ1) + sin(θ1 − θ2) + sin(θ2 − θ0)
//   Ns  = Σ (mi − si)(sin θj − sin θk),  Nc  likewise with cosines
//   NMs = Σ mi (sin θj − sin θk),        NMc likewise with cosines
// For readings z = a + b cos θ + c sin θ, Nc / D is c (the 3 o'clock half of the
// curve) and −Ns / D is b (the 12 o'clock half); the same for NMc and NMs. With a
// missing point every sum is NaN; equal angles give D = 0.
struct ThreePointFit {
    float D = Measurement::NaN;
    float Ns = Measurement::NaN, Nc = Measurement::NaN;
    float NMs = Measurement::NaN, NMc = Measurement::NaN;

    static ThreePointFit Of(const MeasurementPointList& points);
};

// v when it is finite, else NaN: an undetermined result is no result.
float finiteOrNaN(float v);
