/*
 * Picks date patterns by asking InputContext::IsMetric on each call, so a change of unit system
 * takes effect with the next pattern requested.
 */
#include "core/formats/Formats.h"

#include "core/formats/InputContext.h"

namespace Formats {

QString ClockFormat() {
    return QStringLiteral("HH:mm");
}

QString DateFormat() {
    return InputContext::IsMetric() ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM-dd-yyyy");
}

QString DateTimeFormat() {
    return InputContext::IsMetric() ? QStringLiteral("yyyy-MM-dd")
                                    : QStringLiteral("MM-dd-yyyy HH:mm");
}

}  // namespace Formats
