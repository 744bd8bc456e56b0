#pragma once

#include <cstdint>
#include <optional>

#include "calc/ResultComponent.h"
#include "calc/Vector2.h"

// A spacer shaft of length SS between two couplings: from the offset and angle at
// its middle, the angle of the spacer against the S shaft (A1) and of the M shaft
// against the spacer (A2), all slopes.
class SpacerShaft : public ResultComponent {
    Q_OBJECT
public:
    enum MotorPosition : std::int32_t {
        STRAIGHT = 0,
        POSANGLE = 1,
        NEGANGLE = 2,
        POSOFFSET = 3,
        NEGOFFSET = 4,
    };

    explicit SpacerShaft(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr)
        : ResultComponent(machineDimensions, parent) {}

    // Copy of the spacer length (mm), NaN until a model has been copied.
    static float SS();
    static void SetSS(float mm);

    static float getVA1Result();
    static double getVA2Result();
    static float getHA1Result();
    static double getHA2Result();

    // The live forms, per component, from the live offset and angle at the
    // coupling (the live values give them).
    static Vector2 getAlignmentAngle(const Vector2& offset, const Vector2& angle);
    static Vector2 getAlignmentAngle2(const Vector2& angle, const Vector2& angle1);

    // The pose of the motor picture from four tolerance levels.
    static MotorPosition getMotorPosition(int A1, int A2, int A, int O);

protected:
    // The spacer length only; the spacer-shaft toggle changes nothing here.
    void CopyDimensions(const ZevMachineDimensionsModel& model) override;
};
