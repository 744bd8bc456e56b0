/*
 * Splits a unit's record into role and serial on construction and logs both.
 */
#include "core/sensors/MetaTeds.h"

#include <QStringList>

#include "platform/Log.h"

MetaTeds::MetaTeds(const QString& record) : DeviceType(&::DeviceType::UNKNOWN) {
    const QStringList tokens = record.split(u' ');
    if (tokens.size() > 4)
        DeviceType = &::DeviceType::GetTypeFromExtendedType(tokens[4]);
    // Splitting an empty record still gives one empty token, so the first token exists for any
    // input.
    Serial = tokens[0].right(5);
    platform::Log::info(
        lcUnits(),
        QStringLiteral("MetaTeds [%1] => [%2 %3]").arg(record, Serial, DeviceType->Name()));
}
