#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "calc/MeasurementMethod.h"

using MethodPtr = std::shared_ptr<const MeasurementMethod>;

// The packaged measurement-method descriptions by asset path
// ("MeasurmentMethods/TriPoint"). Like every packaged asset, one path gives one
// object: loading it again returns the same description, so the model's rules can
// tell descriptions apart by identity.
namespace MethodDescriptions {

inline constexpr const char* CLOCK_WITH_INCLINOMETERS = "MeasurmentMethods/ClockWithInclinometers";
inline constexpr const char* CLOCK_BASIC = "MeasurmentMethods/ClockBasic";
inline constexpr const char* TRI_POINT = "MeasurmentMethods/TriPoint";
inline constexpr const char* CLOCK_BASIC_VERTICAL = "MeasurmentMethods/ClockBasicVertical";

// The description's name for a method number ("TriPoint" for 1); empty outside 0 to 7.
QString NameOf(int methodNumber);

// The description at the path, or null when there is none (logged).
MethodPtr Load(const QString& assetPath);

using Loader = std::function<MethodPtr(const QString& assetPath)>;
// Replaces the packaged-asset loader (tests); an empty loader restores it.
void SetLoader(Loader loader);

}  // namespace MethodDescriptions
