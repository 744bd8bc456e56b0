#pragma once

#include <QString>

// Date and time patterns (QDateTime::toString) of saved records and reports. The date
// follows the unit system: ISO order in metric mode, US order in imperial mode.
namespace Formats {

QString ClockFormat();     // "HH:mm"
QString DateFormat();      // "yyyy-MM-dd" metric, "MM-dd-yyyy" imperial
QString DateTimeFormat();  // "yyyy-MM-dd" metric (no time), "MM-dd-yyyy HH:mm" imperial

}  // namespace Formats
