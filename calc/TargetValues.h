#pragma once

#include <QObject>
#include <QPointer>

#include "calc/zev/ZevMachineDimensionsModel.h"

namespace DataHelpers {

// The four coupling targets that every result subtracts: TOVA, TOHA (slopes),
// TOVO, TOHO (mm). In the FEET mode they are converted from the foot targets:
// the line of the M machine through its two foot targets relative to the line of
// the S machine, taken at the coupling centre. A target that is not set, or not
// finite, counts as 0.
//
// The component copies the entered distances (without rod offset, unset as 0)
// into class-level values on every change of its dimension model.
class TargetValues : public QObject {
    Q_OBJECT
public:
    explicit TargetValues(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr);

    // Subscribes to the dimension model (never unsubscribes while both live).
    void Start();
    void MachineDimensionsChanged(MachineDimensionsModel* sender);

    static float TOVA();
    static float TOHA();
    static float TOVO();
    static float TOHO();
    static float GetTOVA();
    static float GetTOHA();
    static float GetTOVO();
    static float GetTOHO();

    static float tovfm1();
    static float tovfm2();
    static float tovfs1();
    static float tovfs2();
    static float tohfm1();
    static float tohfm2();
    static float tohfs1();
    static float tohfs2();

    static float M2F();
    static float C2M();
    static float F2F();
    static float Fs2Fs();
    static float Fs2F();
    static void SetM2F(float mm);
    static void SetC2M(float mm);
    static void SetF2F(float mm);
    static void SetFs2Fs(float mm);
    static void SetFs2F(float mm);

    // f, or 0 when f is NaN or infinite (not set).
    static float EnsureNonNan(float f);
    static bool NonZeroF2fAndFs2fs();

private:
    QPointer<ZevMachineDimensionsModel> machineDimensions_;
};

}  // namespace DataHelpers

namespace TargetValues {
namespace DoubleExtensions {
// The sign bit: true for negative numbers and -0, false for +0 and the default NaN.
bool IsNegative(float d);
}  // namespace DoubleExtensions
}  // namespace TargetValues
