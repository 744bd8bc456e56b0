// The records of the measuring units: status groups, roles, identity records,
// selection toggles and battery levels.
#include <gtest/gtest.h>

#include "core/Battery.h"
#include "core/MetaTeds.h"
#include "core/SensorConfiguration.h"
#include "core/SensorImpl.h"
#include "platform/Log.h"

namespace {

using S = SensorStatus;

TEST(SensorStatusGroups, ANewFlagReplacesTheOldFlagsOfItsGroup) {
    struct Case {
        S before, set, after;
    };
    const Case cases[] = {
        {S::BONDED | S::SELECTED, S::CONNECTED, S::CONNECTED | S::SELECTED},
        {S::SELECTED | S::CONNECTED, S::SELECTABLE, S::SELECTABLE | S::CONNECTED},
        {S::CONNECTED, S::BT_FOUND, S::BT_FOUND},
        {S::HIDDEN | S::CONNECTING, S::BONDED, S::BONDED},
        {S::REDUNDANT | S::ERROR, S::CONNECTING, S::REDUNDANT | S::ERROR | S::CONNECTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        EXPECT_EQ(SensorStatusExtensions::SetStatus(c.before, c.set), c.after);
    }
    EXPECT_TRUE(
        SensorStatusExtensions::HasEveryFlag(S::BONDED | S::CONNECTED, S::DISCONNECTABLE_GROUP));
    EXPECT_FALSE(SensorStatusExtensions::HasEveryFlag(S::CONNECTED, S::DISCONNECTABLE_GROUP));
    EXPECT_TRUE(SensorStatusExtensions::HasAnyFlag(S::CONNECTED, S::DISCONNECTABLE_GROUP));
}

TEST(DeviceTypes, RolesByExtendedTypeAndConfigurations) {
    EXPECT_EQ(&DeviceType::GetTypeFromExtendedType("-M-0123"), &DeviceType::M);
    EXPECT_EQ(&DeviceType::GetTypeFromExtendedType("SR"), &DeviceType::SR);
    EXPECT_EQ(&DeviceType::GetTypeFromExtendedType("-Q-12"), &DeviceType::UNKNOWN);
    EXPECT_EQ(&DeviceType::GetTypeFromExtendedType(""), &DeviceType::UNKNOWN);
    EXPECT_EQ(DeviceType::Values().front(), &DeviceType::M);
    EXPECT_EQ(DeviceType::S.PrefsKey(), "key_gxs_name");

    EXPECT_TRUE(SensorConfiguration::S_M.Match({&DeviceType::S, &DeviceType::SR, &DeviceType::M}));
    EXPECT_FALSE(SensorConfiguration::S_M.Match({&DeviceType::M}));
    EXPECT_TRUE(SensorConfiguration::NONE.Match({}));
}

TEST(SensorRecord, IdentityRecordSetsRoleAndAddress) {
    SensorImpl unit(QStringLiteral("QX-BT-12345"), -1, DeviceType::UNKNOWN, S::BONDED);
    EXPECT_EQ(unit.GetAddress(), "T12345");
    platform::LogCapture log;
    unit.UpdateWithMetaTeds(QStringLiteral("XY04081 a b c -M-2"));
    EXPECT_EQ(&unit.GetDeviceType(), &DeviceType::M);
    EXPECT_EQ(unit.GetAddress(), "T4081");
    EXPECT_EQ(unit.GetSensorStatus(), S::CONNECTED);
    EXPECT_TRUE(log.contains("MetaTeds [XY04081 a b c -M-2] => [04081 M]"));

    const MetaTeds shortRecord(QStringLiteral("garbage"));
    EXPECT_EQ(shortRecord.deviceType, &DeviceType::UNKNOWN);
}

TEST(SensorRecord, GenerationFromTheAdvertisedName) {
    EXPECT_EQ(SensorImpl(QStringLiteral("QX-M9-12345")).GetDeviceGeneration(), "9");
    EXPECT_EQ(SensorImpl(QStringLiteral("QX-VyM4-12345")).GetDeviceGeneration(), "4");
    EXPECT_EQ(SensorImpl(QStringLiteral("TOLV")).GetDeviceGeneration(), "");
}

TEST(SensorRecord, SelectionTogglesAreLockedForTenSeconds) {
    QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    SensorImpl::SetClock([&now] { return now; });
    SensorImpl unit(QStringLiteral("QX-M7-10007"), -1, DeviceType::M, S::BT_FOUND | S::SELECTABLE);

    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelected());
    now = now.addSecs(5);
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelected());

    // A connection change by the system lifts the lock.
    unit.SetStatus(S::CONNECTING);
    unit.SetSocket(1);
    unit.SetStatus(S::DISCONNECTED);
    unit.SetStatus(S::CONNECTING);
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelectable());
    EXPECT_EQ(unit.GetSocket(), -1);
    EXPECT_TRUE(unit.HasStatus(S::DISCONNECTED));

    SensorImpl redundant(QStringLiteral("QX-S7-10008"), -1, DeviceType::S, S::REDUNDANT);
    redundant.TryToggleSelected();
    EXPECT_EQ(redundant.GetSensorStatus(), S::REDUNDANT);
}

TEST(BatteryLevels, LevelsAndThreshold) {
    struct Case {
        int percent, level;
        bool low;
    };
    const Case cases[] = {
        {-1, 1, true}, {9, 1, true}, {10, 2, false}, {100, 5, false}, {101, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(Battery{c.percent}.GetLevel(), c.level);
        EXPECT_EQ(Battery{c.percent}.IsBelowThreshold(), c.low);
    }
}

}  // namespace
