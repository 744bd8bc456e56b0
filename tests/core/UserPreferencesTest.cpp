// The stored user choices: typed reads with their defaults, and the observer
// that writes the model's settings back.
#include <gtest/gtest.h>

#include "core/dispatch/AppScene.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/model/PersistentUserPreferences.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tests/core/CoreFakes.h"

namespace {

using Prefs = PersistentUserPreferences;

// Puts a memory store behind platform::Preferences for each test, so a test can plant odd values
// and look at what the model's observer wrote.
class UserPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        auto memory = std::make_unique<platform::MemoryPreferences>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        store = memory.get();
        platform::Preferences::setInstance(std::move(memory));
    }

    // A started horizontal scene, so the observer listens to its model.
    std::unique_ptr<AppScene> started() {
        auto scene = std::make_unique<AppScene>(QStringLiteral("vy_zev"));
        scene->Start();
        return scene;
    }

    // Not owned: it is valid only while the store handed over in SetUp stays installed.
    platform::MemoryPreferences* store = nullptr;
    fakes::Methods methods;
};

TEST_F(UserPreferences, ReadsGiveTheirDefaultsAndOddStoredValuesAreSafe) {
    EXPECT_EQ(Prefs::LengthUnit(), UnitSystem::METRIC);
    EXPECT_TRUE(Prefs::AutoSave());
    EXPECT_TRUE(Prefs::FirstActivation());
    EXPECT_FALSE(Prefs::CustomCouplingDiameter());
    EXPECT_EQ(Prefs::Tolerance(), 1);
    // The default is a list with one null string, so its size is 1 and isEmpty() is false.
    EXPECT_EQ(Prefs::SelectedSensors(), QStringList{QString()});
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("TriPoint"));

    // An active flag is written as 1. A 2 does not count as true merely because it is not zero.
    store->SetInt("key_customcouplingdiameter_active", 2);
    EXPECT_FALSE(Prefs::CustomCouplingDiameter());
    store->SetInt("key_spacershaft_active", 1);
    EXPECT_FALSE(Prefs::SpacerShaft());
    store->SetInt("key_measurement_method", 6);
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("Sweep"));
    // A number that names no method falls back to the default of the current scene, as a missing
    // key does.
    store->SetInt("key_measurement_method", -1);
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("TriPoint"));

    // Created before the odd unit is read, because the message is written during the read.
    platform::LogCapture log;
    store->SetInt("key_length_unit", 7);
    EXPECT_EQ(Prefs::LengthUnit(), UnitSystem::METRIC);
    EXPECT_TRUE(log.contains("Stored length unit 7 unknown, using metric"));
    // 0 is a real choice, imperial, while a missing key means metric. The read must therefore not
    // take 0 for "nothing stored".
    store->SetInt("key_length_unit", 0);
    EXPECT_EQ(Prefs::LengthUnit(), UnitSystem::IMPERIAL);
}

// The default depends on the current scene name, vertical clock for vy_diz and TriPoint for
// vy_zev, and a stored number takes precedence over it.
TEST_F(UserPreferences, TheVerticalProductMeasuresByItsClockUntilAMethodIsChosen) {
    ContextConfiguration::SetCurrentScene(QStringLiteral("vy_diz"));
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("ClockBasicVertical"));
    // Its clock method is stored by its type, and comes back as itself.
    store->SetInt("key_measurement_method", 3);
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("ClockBasicVertical"));
    store->SetInt("key_measurement_method", 1);
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("TriPoint"));
    ContextConfiguration::SetCurrentScene(QStringLiteral("vy_zev"));
    // The stored 1 already means TriPoint, so the key has to go before the next read can show the
    // default of vy_zev.
    store->DeleteKey("key_measurement_method");
    EXPECT_EQ(Prefs::SelectedMeasurementMethod(), methods.get("TriPoint"));
}

// Each setter on the model raises an event, and the observer connected by Start answers it by
// writing the matching key.
TEST_F(UserPreferences, ObserverWritesTheModelsSettingsBack) {
    auto scene = started();
    AppModel& model = scene->model;

    model.SetSelectedSensors({QStringLiteral("QX-M7-10007"), QStringLiteral("QX-S7-10008")});
    EXPECT_EQ(store->GetString("key_serialno"), "QX-M7-10007;QX-S7-10008");
    model.SetSpacerShaft(true);
    EXPECT_EQ(store->GetInt("key_spacershaft_active"), 1);
    model.SetCustomCouplingDiameter(true);
    EXPECT_EQ(store->GetInt("key_customcouplingdiameter_active"), 1);
    model.SetMeasurementMethod(methods.get("MultipointXPress"));
    EXPECT_EQ(store->GetInt("key_measurement_method"), 5);
    model.SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(store->GetInt("key_length_unit"), 0);

    // The decimals toggle raises the unit system again: stored again, unchanged.
    const int saves = store->saveCount();
    model.TriggerOnUnitSystemChangedEvent();
    // The value is 0 before and after, so only the save count shows that a second write took
    // place.
    EXPECT_EQ(store->saveCount(), saves + 1);
    EXPECT_EQ(store->GetInt("key_length_unit"), 0);

    // A work order's temporary level (-1) is not stored.
    model.SetToleranceLevel(2);
    model.SetToleranceLevel(-1);
    // The earlier 2 survives, so the next start gets the user's own level and not the temporary
    // one.
    EXPECT_EQ(store->GetInt("key_tolerance"), 2);

    // The autosave flag has no event; only its own setter stores it.
    model.autoSave = false;
    // The 9 is the fallback passed to GetInt. Getting it back shows that the key was never
    // written.
    EXPECT_EQ(store->GetInt("key_autosave", 9), 9);
}

// Names are joined with ';', so "QX-M7;10007" would come back as two sensors. Only the offending
// name is dropped, and the others are still stored.
TEST_F(UserPreferences, AUnitNameHoldingTheSeparatorIsNotStored) {
    auto scene = started();
    platform::LogCapture log;
    scene->model.SetSelectedSensors({QStringLiteral("QX-M7;10007"), QStringLiteral("QX-S7-10008")});
    EXPECT_EQ(store->GetString("key_serialno"), "QX-S7-10008");
    EXPECT_TRUE(log.contains("Unit name not stored, it contains ';': QX-M7;10007"));
    EXPECT_EQ(Prefs::SelectedSensors(), QStringList{"QX-S7-10008"});
}

TEST_F(UserPreferences, AMissingMethodStoresNothing) {
    auto scene = started();
    platform::LogCapture log;
    scene->model.SetMeasurementMethod(nullptr);
    // 1 is the number of TriPoint. The null method leaves it in place and is only logged.
    EXPECT_EQ(store->GetInt("key_measurement_method"), 1);
    EXPECT_TRUE(log.contains("No measurement method to store"));
}

}  // namespace

namespace {

TEST(MethodDescriptionFiles, EveryPackagedMethodLoadsAsOneObjectPerPath) {
    // Methods are numbered 0 to 7 without gaps, and 8 is the first number with no name.
    for (int number = 0; number < 8; ++number) {
        const QString path =
            QStringLiteral("MeasurmentMethods/") + MethodDescriptions::NameOf(number);
        SCOPED_TRACE(path.toStdString());
        const MethodPtr method = MethodDescriptions::Load(path);
        // Has to be an ASSERT, because the next line dereferences the method.
        ASSERT_NE(method, nullptr);
        // One number serves as the argument of NameOf, the Type in the description and the value
        // stored in the preferences, so the three have to stay in step.
        EXPECT_EQ(static_cast<int>(method->Type), number);
        // Compares the pointers and not the contents: a second load must hand out the object
        // already made.
        EXPECT_EQ(MethodDescriptions::Load(path), method);
    }
    // The vertical clock method has no number of its own in the loop above and is reached by its
    // path constant.
    EXPECT_NE(MethodDescriptions::Load(MethodDescriptions::CLOCK_BASIC_VERTICAL), nullptr);
    EXPECT_EQ(MethodDescriptions::NameOf(8), "");

    platform::LogCapture log;
    EXPECT_EQ(MethodDescriptions::Load("MeasurmentMethods/NoSuchMethod"), nullptr);
    EXPECT_EQ(MethodDescriptions::Load("MeasurmentMethods/NoSuchMethod"), nullptr);
    EXPECT_EQ(log.lines().size(), 2);  // a missing description is looked for again
}

}  // namespace
