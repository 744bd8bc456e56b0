#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A measuring method as described by its packaged description.
class MeasurementMethod {
public:
    // Other code tests these by number ranges (4 to 7 multipoint or sweep, 6 and 7
    // sweep), so the numbering is fixed.
    enum class MethodType : qint32 {
        XPRESS = 0,
        TRIPOINT = 1,
        CLOCK_INCL = 2,
        CLOCK_NO_INCL = 3,
        MULTIPOINT = 4,
        MULTIPOINTXPRESS = 5,
        SWEEP = 6,
        SWEEPXPRESS = 7,
    };

    MethodType Type = MethodType::TRIPOINT;
    int MinNumberOfMeasurmentPoints = 3;
    int MaxNumberOfMeasurmentPoints = 3;
    QString MethodSprite;
    QStringList MeasureButtonSprites;
    bool UseInclinometersForCalculations = true;
    bool UseInclinometersForGuiding = true;
};
