#include "core/MetaTeds.h"

#include <QStringList>

#include "platform/Log.h"

MetaTeds::MetaTeds(const QString& record) {
    // A short record gives empty tokens, so an odd reply ends as UNKNOWN, not a crash.
    const QStringList tokens = record.split(QLatin1Char(' '));
    deviceType = &DeviceType::GetTypeFromExtendedType(tokens.value(4));
    Serial = tokens.value(0).right(5);
    platform::Log::info(lcUnits(), QStringLiteral("MetaTeds [") + record +
                                       QStringLiteral("] => [") + Serial + QLatin1Char(' ') +
                                       deviceType->Name() + QLatin1Char(']'));
}
