// A remembered unit is trusted by its name and its hardware address together.
#include <gtest/gtest.h>

#include <memory>

#include "core/sensors/SensorImpl.h"
#include "platform/Preferences.h"
#include "units/RememberedUnits.h"

namespace {

SensorPtr unit(const QString& name, const QString& address, bool selected) {
    auto sensor = std::make_shared<SensorImpl>(name);
    sensor->SetHardwareAddress(address);
    if (selected)
        sensor->SetStatus(SensorStatus::SELECTED);
    return sensor;
}

// A unit that reports no address cannot be told from a device that copies its
// name: it is never remembered, and an empty address never matches.
TEST(RememberedUnits, AnEmptyAddressIsNeverRememberedNorMatched) {
    const QString name = QStringLiteral("QX-M7-10007");
    const SensorPtr silent = unit(name, QString(), true);
    RememberedUnits::Remember({name}, {silent});
    EXPECT_EQ(platform::Preferences::instance().GetString(QLatin1String(RememberedUnits::Key)),
              QString());
    EXPECT_FALSE(RememberedUnits::IsRemembered(*silent, {name}));

    // Also when an entry without an address was stored by an earlier version.
    platform::Preferences::instance().SetString(QLatin1String(RememberedUnits::Key),
                                                name + QStringLiteral("="));
    EXPECT_FALSE(RememberedUnits::IsRemembered(*unit(name, QString(), false), {name}));

    const SensorPtr genuine = unit(name, QStringLiteral("AA:01"), true);
    RememberedUnits::Remember({name}, {genuine});
    EXPECT_TRUE(RememberedUnits::IsRemembered(*genuine, {name}));
    EXPECT_FALSE(RememberedUnits::IsRemembered(*unit(name, QString(), false), {name}));
}

}  // namespace
