#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// A measuring method, described by a packaged asset under "MeasurmentMethods/".
// The two inclinometer flags give the method its character: both on is a
// tri-point or Xpress method; without calculations the positions are the fixed
// clock positions, and guiding then makes it the clock method with inclinometer.
class MeasurementMethod {
public:
    // The numbers are fixed: code tests them by range (4 to 7 multipoint or
    // sweep, 6 and 7 sweep).
    enum MethodType : std::int32_t {
        XPRESS = 0,
        TRIPOINT = 1,
        CLOCK_INCL = 2,
        CLOCK_NO_INCL = 3,
        MULTIPOINT = 4,
        MULTIPOINTXPRESS = 5,
        SWEEP = 6,
        SWEEPXPRESS = 7,
    };

    // The asset path it was loaded from ("MeasurmentMethods/TriPoint"), empty for
    // one made in code.
    QString AssetPath;
    MethodType Type = TRIPOINT;
    int MinNumberOfMeasurmentPoints = 3;
    int MaxNumberOfMeasurmentPoints = 3;
    // Image assets: the method's icon and the measure button's images.
    QString MethodSprite;
    QStringList MeasureButtonSprites;
    bool UseInclinometersForCalculations = true;
    bool UseInclinometersForGuiding = true;

    // Loads "MeasurmentMethods/<name>" (or a full asset path): a JSON object with
    // the fields above by name, "Type" as enumerator name or method number. A
    // missing or broken description logs a line and gives null; a bad field keeps
    // its default, with a log line.
    static std::shared_ptr<const MeasurementMethod> Load(const QString& nameOrPath);
    static std::shared_ptr<const MeasurementMethod> FromJson(const QByteArray& json,
                                                             const QString& assetPath);

    static QString TypeName(MethodType type);
};
