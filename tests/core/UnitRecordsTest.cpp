/*
 * Checks how a unit's advertised name, identity record and status flags turn into its role,
 * generation, address and selection state, and how battery levels and the cached generation are
 * derived. Several tests run a table of inputs and expected results in a loop and stream the
 * input, so that a failing row names itself. Roles are shared objects and are compared by address.
 * The SensorImpl tests build on the role and status rules checked before them and move the
 * process-wide frame clock by hand. The last test goes through a running model and the preference
 * store.
 */
#include <gtest/gtest.h>

#include "core/sensors/SensorImpl.h"
#include "tests/core/RunningModel.h"

#include "core/model/Battery.h"
#include "core/sensors/DeviceGeneration.h"
#include "core/sensors/DeviceType.h"
#include "core/sensors/MetaTeds.h"
#include "core/sensors/SensorConfiguration.h"
#include "core/sensors/SensorImpl.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

using S = SensorStatus;

// For QX-BT names the first digit after the prefix settles the role in these rows: 0, 6 and 9 give
// S, 1, 7 and 8 give M, and no digit gives UNKNOWN. The K4 name counts as M. Case matters, so
// "qx-M7-10007" is not recognised.
TEST(DeviceTypeTest, RoleFromAdvertisedName) {
    const struct {
        const char* name;
        const DeviceType& role;
    } cases[] = {
        {"QX-BT-90001", DeviceType::S},
        {"QX-BT-80001", DeviceType::M},
        {"QX-BT-00001", DeviceType::S},
        {"QX-BT-10001", DeviceType::M},
        {"QX-BT-61234", DeviceType::S},
        {"QX-BT-71234", DeviceType::M},
        {"QX-BT-", DeviceType::UNKNOWN},
        {"QX-VyM4-12345", DeviceType::M},
        {"QX-VyS4-54321", DeviceType::S},
        {"QX-K4-12345", DeviceType::M},
        {"QX-M7-10007", DeviceType::M},
        {"QX-S10-11010", DeviceType::S},
        {"TOLV-0986-1", DeviceType::M},
        {"TOLV-0987-1", DeviceType::S},
        {"qx-M7-10007", DeviceType::UNKNOWN},
        {"Headset", DeviceType::UNKNOWN},
        {"", DeviceType::UNKNOWN},
    };
    for (const auto& c : cases) {
        // Compares addresses, because each role exists as one object and callers hold references
        // to it.
        EXPECT_EQ(&DeviceType::GetTypeFromDeviceName(QString::fromLatin1(c.name)), &c.role)
            << c.name;
    }
}

// The two-letter roles must win over the single letter, or "SR" and "SM-2" would both be read as
// S. A known first letter is not enough either: "MS" is UNKNOWN. A leading dash is accepted.
TEST(DeviceTypeTest, RoleFromExtendedTypeAndTheRoleTable) {
    const struct {
        const char* text;
        const DeviceType& role;
    } cases[] = {
        {"-M-0123", DeviceType::M}, {"SR", DeviceType::SR},      {"S1", DeviceType::S},
        {"SM-2", DeviceType::SM},   {"MS", DeviceType::UNKNOWN}, {"X", DeviceType::UNKNOWN},
        {"", DeviceType::UNKNOWN},  {"m", DeviceType::UNKNOWN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&DeviceType::GetTypeFromExtendedType(QString::fromLatin1(c.text)), &c.role)
            << c.text;
    }
    // UNKNOWN is not in the table, so a loop over Values() never meets it.
    const auto& values = DeviceType::Values();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0], &DeviceType::M);
    EXPECT_EQ(values[1], &DeviceType::S);
    EXPECT_EQ(values[2], &DeviceType::SM);
    EXPECT_EQ(values[3], &DeviceType::SR);
    EXPECT_EQ(DeviceType::S.Address(), 1);
    EXPECT_EQ(DeviceType::M.PrefsKey(), QStringLiteral("key_gxm_name"));
    EXPECT_EQ(DeviceType::UNKNOWN.ToString(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(DeviceType::SR.IdString(), QStringLiteral("TOLV-0987"));
}

TEST(SensorConfigurationTest, MatchNeedsEveryRole) {
    EXPECT_TRUE(SensorConfiguration::S_M.Match({&DeviceType::S, &DeviceType::M}));
    EXPECT_FALSE(SensorConfiguration::S_M.Match({&DeviceType::M}));
    EXPECT_FALSE(SensorConfiguration::SR_SM.Match({&DeviceType::S, &DeviceType::M}));
    // NONE asks for no role, so an empty set satisfies it.
    EXPECT_TRUE(SensorConfiguration::NONE.Match({}));
    // SR_SM and NONE exist but are not listed here; a search through Values() can only find S_M.
    ASSERT_EQ(SensorConfiguration::Values().size(), 1u);
    EXPECT_EQ(SensorConfiguration::Values()[0], &SensorConfiguration::S_M);
}

// The groups overlap: BT_FOUND and BONDED belong to both the connection and the discovery group,
// HIDDEN to both selection and discovery. This decides what SetStatus clears. The casts let the
// test compare and print plain numbers.
TEST(SensorStatusTest, GroupMasks) {
    EXPECT_EQ(quint32(S::COM_FLOW_GROUP),
              quint32(S::BT_FOUND | S::BONDED | S::CONNECTING | S::CONNECTED | S::DISCONNECTING |
                      S::DISCONNECTED | S::CONNECTION_FAILED));
    EXPECT_EQ(quint32(S::SELECTION_GROUP),
              quint32(S::SELECTED | S::SELECTABLE | S::REDUNDANT | S::HIDDEN));
    EXPECT_EQ(quint32(S::DISCOVERY_GROUP), quint32(S::BT_FOUND | S::BONDED | S::HIDDEN));
    EXPECT_EQ(quint32(S::DISCONNECTABLE_GROUP), quint32(S::BONDED | S::CONNECTED));
    EXPECT_TRUE(SensorStatusExtensions::HasEveryFlag(S::CONNECTED | S::SELECTED, S::SELECTED));
    // Every asked flag has to be present, so CONNECTED alone fails for a pair. HasAnyFlag is
    // content with one of them.
    EXPECT_FALSE(SensorStatusExtensions::HasEveryFlag(S::CONNECTED, S::CONNECTED | S::SELECTED));
    EXPECT_TRUE(SensorStatusExtensions::HasAnyFlag(S::CONNECTED, S::DISCONNECTABLE_GROUP));
    EXPECT_FALSE(SensorStatusExtensions::HasAnyFlag(S::None, S::DISCONNECTABLE_GROUP));
}

// A new flag clears the other flags of every group it belongs to and leaves the rest. Setting
// CONNECTED on BONDED and SELECTED drops BONDED, from the same group, and keeps SELECTED. ERROR
// belongs to no group here, so it is added without clearing anything.
TEST(SensorStatusTest, NewFlagsReplaceTheirGroups) {
    const struct {
        SensorStatus before, set, after;
    } cases[] = {
        {S::BONDED | S::SELECTED, S::CONNECTED, S::CONNECTED | S::SELECTED},
        {S::SELECTED | S::CONNECTED, S::SELECTABLE, S::SELECTABLE | S::CONNECTED},
        {S::CONNECTED | S::REDUNDANT, S::BT_FOUND, S::BT_FOUND | S::REDUNDANT},
        {S::BT_FOUND | S::SELECTABLE, S::CONNECTION_FAILED, S::CONNECTION_FAILED | S::SELECTABLE},
        // HIDDEN is a selection and a discovery flag: it clears found and bonded too.
        {S::BONDED | S::SELECTED | S::ERROR, S::HIDDEN, S::HIDDEN | S::ERROR},
        {S::SELECTED | S::CONNECTED, S::ERROR, S::SELECTED | S::CONNECTED | S::ERROR},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quint32(SensorStatusExtensions::SetStatus(c.before, c.set)), quint32(c.after))
            << quint32(c.before) << " + " << quint32(c.set);
    }
}

TEST(SensorImplTest, ConstructionAndAddress) {
    SensorImpl unit(QStringLiteral("QX-M7-10007"));
    // A socket of -1 means that there is no connection.
    EXPECT_EQ(unit.GetSocket(), -1);
    EXPECT_EQ(&unit.GetDeviceType(), &DeviceType::UNKNOWN);
    EXPECT_EQ(unit.GetSensorStatus(), S::None);
    // The address comes from the number in the name, so it is there before the role is known. Only
    // IsQualified() waits for the role.
    EXPECT_EQ(unit.GetAddress(), QStringLiteral("T10007"));
    EXPECT_FALSE(unit.IsQualified());
    unit.SetDeviceType(DeviceType::M);
    EXPECT_TRUE(unit.IsQualified());

    // The generation is text, not a number: it may have two digits, as in "10", or be the letter
    // "T" for a BT name. Names that do not fit give an empty string.
    const struct {
        const char* name;
        const char* generation;
    } generations[] = {{"QX-M9-12345", "9"}, {"QX-VyM4-12345", "4"}, {"QX-M10-10010", "10"},
                       {"QX-BT-80001", "T"}, {"Headset", ""},        {"QX-", ""}};
    for (const auto& g : generations) {
        EXPECT_EQ(SensorImpl(QString::fromLatin1(g.name)).GetDeviceGeneration(),
                  QString::fromLatin1(g.generation))
            << g.name;
    }
}

TEST(SensorImplTest, IdentityRecordGivesRoleSerialAndKeepsLeadingZeros) {
    platform::LogCapture cap;
    SensorImpl unit(QStringLiteral("QX-S7-04081"), 1, DeviceType::UNKNOWN,
                    S::CONNECTING | S::SELECTED);
    // The last five digits of the first field are the serial number and the fifth field is the
    // role. The serial stays text as "04081" for the address, while GetSerial() gives the number
    // 4081.
    unit.UpdateWithMetaTeds(QStringLiteral("800004081 QRB 0 0.1 S Y,R,L"));
    EXPECT_TRUE(
        cap.contains(QStringLiteral("MetaTeds [800004081 QRB 0 0.1 S Y,R,L] => [04081 S]")));
    EXPECT_EQ(&unit.GetDeviceType(), &DeviceType::S);
    EXPECT_EQ(unit.GetSerial(), 4081);
    EXPECT_EQ(unit.GetAddress(), QStringLiteral("T04081"));
    // The record also completes the connection: CONNECTING gives way to CONNECTED, and SELECTED
    // stays because it is in another group.
    EXPECT_EQ(unit.GetSensorStatus(), S::CONNECTED | S::SELECTED);

    // A record that is too short names no role and no serial number.
    SensorImpl other(QStringLiteral("QX-M7-10007"), 2, DeviceType::M);
    // The role M given on construction is overwritten with UNKNOWN, while the address still comes
    // from the name.
    other.UpdateWithMetaTeds(QStringLiteral("garbage"));
    EXPECT_EQ(&other.GetDeviceType(), &DeviceType::UNKNOWN);
    EXPECT_EQ(other.GetAddress(), QStringLiteral("T10007"));
    EXPECT_EQ(MetaTeds(QString()).Serial, QString());
}

TEST(SensorImplTest, SelectionToggleIsLockedForTenSecondsOnTheFrameClock) {
    // The lock runs on this clock, so the test moves time with tick() and never waits.
    auto& loop = platform::FrameLoop::instance();
    SensorImpl unit(QStringLiteral("QX-M7-10007"), -1, DeviceType::M, S::BT_FOUND | S::SELECTABLE);
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelected());
    loop.tick(5.0);
    unit.TryToggleSelected();  // 5 s later: ignored
    EXPECT_TRUE(unit.IsSelected());
    loop.tick(4.9);
    // At 9.9 s the toggle is still ignored. An ignored attempt must not restart the ten seconds,
    // or the toggle at 10 s would fail too.
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelected());
    loop.tick(0.1);  // 10 s after the first toggle
    // This toggle succeeds and so starts a new lock, which the attempt one second later runs into.
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelectable());
    EXPECT_FALSE(unit.IsSelected());

    // Connection changes made by the system lift the lock.
    loop.tick(1.0);
    unit.TryToggleSelected();
    EXPECT_FALSE(unit.IsSelected());  // locked
    // Only one second of the new lock has passed, so the next toggle can work only because this
    // status change lifted it.
    unit.SetStatus(S::CONNECTED);
    unit.TryToggleSelected();
    EXPECT_TRUE(unit.IsSelected());
}

TEST(SensorImplTest, DeselectingAUnitThatIsConnectingDropsTheConnection) {
    SensorImpl unit(QStringLiteral("QX-S7-11007"), 1, DeviceType::S, S::CONNECTING | S::SELECTED);
    unit.TryToggleSelected();
    // Both groups change at once: CONNECTING becomes DISCONNECTED and SELECTED becomes SELECTABLE.
    // The socket number is given up as well.
    EXPECT_EQ(unit.GetSensorStatus(), S::DISCONNECTED | S::SELECTABLE);
    EXPECT_EQ(unit.GetSocket(), -1);
    unit.TryToggleSelected();  // the disconnect reset the lock
    EXPECT_TRUE(unit.IsSelected());

    SensorImpl redundant(QStringLiteral("QX-S7-10207"), -1, DeviceType::S,
                         S::BT_FOUND | S::REDUNDANT);
    // A redundant unit is neither toggled nor made selectable. SELECTABLE is in the same group and
    // would replace REDUNDANT if the flag were simply set, so both methods have to refuse first.
    redundant.TryToggleSelected();
    EXPECT_EQ(redundant.GetSensorStatus(), S::BT_FOUND | S::REDUNDANT);
    redundant.SetSelectable();
    EXPECT_EQ(redundant.GetSensorStatus(), S::BT_FOUND | S::REDUNDANT);
}

// The rows sit on the limits: 9 is low and 10 is not, 59 is level 3 and 60 is level 4, and level 5
// starts at 80 at the latest. Values above 100 stay at level 5.
TEST(BatteryTest, LevelsAndThreshold) {
    const struct {
        int percent;
        int level;
        bool low;
    } cases[] = {
        {-1, 1, false},  // unreadable: unknown, never low
        {0, 1, true},   {9, 1, true},    {10, 2, false},  {59, 3, false},  {60, 4, false},
        {80, 5, false}, {100, 5, false}, {101, 5, false}, {250, 5, false},
    };
    for (const auto& c : cases) {
        const Battery battery(c.percent);
        EXPECT_EQ(battery.GetLevel(), c.level) << c.percent;
        EXPECT_EQ(battery.IsBelowThreshold(), c.low) << c.percent;
    }
    // -1 and 0 both give level 1, so only IsUnknown() and the threshold tell an unreadable battery
    // from an empty one.
    EXPECT_TRUE(Battery(-1).IsUnknown());
    EXPECT_FALSE(Battery(0).IsUnknown());
}

TEST(DeviceGenerationTest, TestsTheActiveMUnitAndCachesIt) {
    // The active M unit is the running model's chosen and connected M unit.
    testsupport::RunningModel running;
    // Replaces the model's whole list of found units with one selected and connected M unit. An
    // empty name leaves the list empty, so there is no active unit at all.
    const auto activate = [&running](const QString& name) {
        SensorPtrList units;
        if (!name.isEmpty())
            units << std::make_shared<SensorImpl>(name, 1, DeviceType::M,
                                                  SensorStatus::SELECTED | SensorStatus::CONNECTED);
        running.model.SetDiscoveredSensors(units);
    };
    // Each row has exactly one true flag. The number in a name is not always the generation: K4
    // counts as GX9 and VyM4 as GXVY.
    const struct {
        const char* name;
        bool gx7, gx8, gx9, gx10, gxvy;
        const char* cached;
    } cases[] = {
        {"QX-M7-10007", true, false, false, false, false, "GX7ADV"},
        {"QX-M8-10008", false, true, false, false, false, "GX8"},
        {"QX-M9-10009", false, false, true, false, false, "GX9"},
        {"QX-K4-10009", false, false, true, false, false, "GX9"},
        {"QX-M10-10010", false, false, false, true, false, "GX10"},
        {"QX-VyM4-12345", false, false, false, false, true, "GXVY"},
    };
    auto& prefs = platform::Preferences::instance();
    for (const auto& c : cases) {
        activate(QString::fromLatin1(c.name));
        EXPECT_EQ(DeviceGeneration::IsGX7(), c.gx7) << c.name;
        EXPECT_EQ(DeviceGeneration::IsGX8(), c.gx8) << c.name;
        EXPECT_EQ(DeviceGeneration::IsGX9(), c.gx9) << c.name;
        EXPECT_EQ(DeviceGeneration::IsGX10(), c.gx10) << c.name;
        EXPECT_EQ(DeviceGeneration::IsGXVY(), c.gxvy) << c.name;
        // Each row has to overwrite the entry of the row before. The last row leaves GXVY in the
        // cache, and the checks after the loop depend on that, so new rows belong above it.
        DeviceGeneration::SetCashedSensorType();
        EXPECT_EQ(prefs.GetString(QStringLiteral("CashedDeviceType")), QLatin1String(c.cached));
    }
    EXPECT_TRUE(DeviceGeneration::CashedSensorIsGXVY());
    EXPECT_FALSE(DeviceGeneration::CashedSensorIsGX9());

    // Another name leaves the cache alone; no active unit fails every test.
    activate(QStringLiteral("QX-BT-80001"));
    // A BT name fits none of the generations, so nothing is stored and GXVY from the loop is still
    // there.
    DeviceGeneration::SetCashedSensorType();
    EXPECT_TRUE(DeviceGeneration::CashedSensorIsGXVY());
    activate(QString());
    EXPECT_FALSE(DeviceGeneration::IsGX7());
    EXPECT_FALSE(DeviceGeneration::IsGX9());
    // A unit only found, not connected, is no active unit.
    running.model.SetDiscoveredSensors({std::make_shared<SensorImpl>(
        QStringLiteral("QX-M9-10009"), -1, DeviceType::M, SensorStatus::SELECTED)});
    // The same name passed in the table above, where the unit was connected too. Being selected is
    // not enough.
    EXPECT_FALSE(DeviceGeneration::IsGX9());
}

}  // namespace
