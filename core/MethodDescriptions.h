#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "calc/MeasurementMethod.h"

using MethodPtr = std::shared_ptr<const MeasurementMethod>;

// The packaged measurement-method descriptions, loaded by asset path
// ("MeasurmentMethods/TriPoint"). Like every packaged asset, one path gives one
// object: loading it again returns the same description.
namespace MethodDescriptions {

inline constexpr const char* CLOCK_WITH_INCLINOMETERS = "MeasurmentMethods/ClockWithInclinometers";
inline constexpr const char* CLOCK_BASIC = "MeasurmentMethods/ClockBasic";
inline constexpr const char* TRI_POINT = "MeasurmentMethods/TriPoint";
inline constexpr const char* CLOCK_BASIC_VERTICAL = "MeasurmentMethods/ClockBasicVertical";

// The description's name for a method number ("TriPoint" for 1); empty outside 0 to 7.
QString NameOf(int methodNumber);

// The enumerator name of a method type ("TRIPOINT").
QString TypeName(MeasurementMethod::MethodType type);

// A description as packaged: a JSON object with the fields of MeasurementMethod
// by name; "Type" is the method number or its enumerator name, the others may be
// left out for their defaults. Null when it is no such object.
MethodPtr FromJson(const QByteArray& json);

// The description at the path, or null when there is none (logged).
MethodPtr Load(const QString& assetPath);

using Loader = std::function<MethodPtr(const QString& assetPath)>;
// Replaces the packaged-asset loader (tests); an empty loader restores it.
void SetLoader(Loader loader);

}  // namespace MethodDescriptions
