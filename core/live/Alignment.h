#pragma once

#include "calc/ResultComponent.h"
#include "calc/Vector2.h"

class AppModel;

// The live alignment values while the M machine is moved after a measurement:
// the filtered live readings against those of the last measuring position
// (point 3), whose rotation is the direction of the one-axis values, added to the
// measured result. Angles are slopes, offsets and foot values mm; vectors carry x
// the horizontal and y the vertical plane. Every value excludes the targets: 0
// means the machine stands at its target. Without a running model, or before a
// complete measurement, the values are NaN.
//
// A component like Coupling: it copies the distances it needs on every change of
// its dimension model and of the spacer-shaft option; the results are
// class-level. While one exists, the live getters are known to ResultLookup.
class Alignment : public ResultComponent {
    Q_OBJECT
public:
    explicit Alignment(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr);

    // Copies of the dimension model (NaN until a model has been copied).
    static float S2M();
    static float C2M();
    static float M2F();
    static float F2F();
    static float S2MOffset();
    static float C2MOffset();  // C2MOffsetSS while the spacer-shaft option is on
    static float M2FOffset();
    static float Fs2Fs();
    static float Fs2F();
    static float MultiFeet(int k);  // k 1 to 5; NaN outside

    // The one-axis values in the direction of point 3, before targets.
    static float getAlignAngleRaw(AppModel* mdl = nullptr);
    static float getAlignOffsetRaw(AppModel* mdl = nullptr);
    // Both planes at once from the Y and X readings of both units, before targets.
    static Vector2 getAlignAngleRaw2axis(AppModel* mdl = nullptr);
    static Vector2 getAlignOffsetRaw2axis(AppModel* mdl = nullptr);

    // The live angle and offset less the targets. One-axis: only the plane the M
    // unit looks in (by its filtered rotation when the method guides by the
    // inclinometer and it is on, else the model's plane) is set; the other is 0.
    // A null model means the running one.
    static Vector2 GetAlignAngleVector2(AppModel* mdl, bool twoAxisAlign);
    static Vector2 GetAlignOffsetVector2(AppModel* mdl, bool twoAxisAlign);
    // At the front foot F1 and the rear foot F2, by the model's two-axis rule.
    static Vector2 GetAlignF1Vector2(AppModel* mdl = nullptr);
    static Vector2 GetAlignF2Vector2(AppModel* mdl = nullptr);
    // At extra foot pair k (1 to 5; any other k is the front foot), in the plane
    // the live screen shows.
    static float GetAlignMultiFeetFloat(int multiFeetIndex);

    // Attitudes of a unit from its rotation (degrees); NaN is none of them.
    static bool isVerticalAligned(float MR);    // 12 or 6 o'clock, within 3 degrees
    static bool isHorizontalAligned(float MR);  // 3 or 9 o'clock, within 3 degrees
    static bool isAnyAligned(float MR);
    static bool isHorizontalLeaning(double MR);  // nearer 3 or 9 than 12 or 6
    // R within offset of targetR; angles either side of ±180 compare on 0 to 360,
    // otherwise a target above 180 counts as negative.
    static bool WithinOffsetFromTargetDegreeSigned(float R, float targetR, float offset);
    // |R| within offset of |targetR|.
    static bool WithinOffsetFromTargetDegree(float R, float targetR, float offset);

    // The signed arrow sizes of a foot (Feet::LEFT front, RIGHT rear) per plane;
    // (0, 0) while the laser does not hit, 0 in a plane without a value.
    static Vector2Int getAlignmentArrow(int footType, bool twoAxisAlign);
    static Vector2Int getAlignmentArrow(int footType, bool force, bool twoAxisAlign);

    // The live feet-lock value of foot 0 to 3 in the plane picked by currentAngle
    // (the model's plane when the method does not guide by the inclinometer, the
    // inclinometer is off or two-axis calculation is in use).
    static float getFeetLockAlignFloatValue(int foot, float currentAngle);

protected:
    void CopyDimensions(const ZevMachineDimensionsModel& model) override;
};
