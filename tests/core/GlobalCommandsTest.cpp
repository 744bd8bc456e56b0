// The commands both workflows share: settings toggles, views, numpad keys, points,
// discovered units, popups and the horizontal-only scene commands.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/formats/UnitDecimalLength.h"
#include "core/sensors/DeviceType.h"
#include "platform/Log.h"
#include "platform/SystemBrowser.h"
#include "tests/core/NavigatorFixture.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;

// Each test gets its own started horizontal workflow, so model state such as views, points and
// popups does not carry over from one test to the next.
class GlobalCommands : public ::testing::Test {
protected:
    AppModel& model() { return zev.model(); }
    Workflow zev{QStringLiteral("vy_zev")};
};

TEST_F(GlobalCommands, UnitSystemCommandsResetTheDecimalsAndTheToggleRedrawsInPlace) {
    // The length is held statically and not in the model, so the test sets LONG itself instead of
    // relying on what ran before it.
    UnitDecimalLength::SetLength(UnitDecimalLengths::LONG);
    zev.Do(ID::setInch);
    EXPECT_EQ(model().UnitSystem(), UnitSystem::IMPERIAL);
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::SHORT);

    // The spy starts after setInch, so it counts the toggle alone. The toggle signals a unit
    // system change although the system stays IMPERIAL; listeners thereby get to show their values
    // again with the new number of decimals.
    QSignalSpy units(&model(), &AppModel::OnUnitSystemChanged);
    zev.Do(ID::toggleUnitDecimals);
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::LONG);
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(units.at(0).at(0).value<UnitSystem>(), UnitSystem::IMPERIAL);
    zev.Do(ID::toggleUnitDecimals);
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::SHORT);

    // Back to LONG first, as the toggles ended on SHORT and the check after setMM would otherwise
    // pass without any reset.
    UnitDecimalLength::SetLength(UnitDecimalLengths::LONG);
    zev.Do(ID::setMM);
    EXPECT_EQ(model().UnitSystem(), UnitSystem::METRIC);
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::SHORT);
}

TEST_F(GlobalCommands, TogglesInvertTheirSetting) {
    // The settings are read before the commands, so the test holds whatever their defaults are.
    const bool autoSave = model().autoSave;
    const bool inclinometer = model().UseInclinometer();
    const bool drawer = model().settingsDrawerActive();
    QSignalSpy inclinometerEvents(&model(), &AppModel::OnUseInclinometerChanged);
    zev.Do(ID::ToggleAutoSave);
    zev.Do(ID::toggleInclinometer);
    zev.Do(ID::ToggleSettings);
    EXPECT_EQ(model().autoSave, !autoSave);
    EXPECT_EQ(model().UseInclinometer(), !inclinometer);
    EXPECT_EQ(inclinometerEvents.count(), 1);
    EXPECT_EQ(model().settingsDrawerActive(), !drawer);
}

TEST_F(GlobalCommands, ViewsChangeSaveAndRestore) {
    zev.ChangeView(ViewId::REVIEW);
    EXPECT_EQ(model().previousView(), ViewId::START);
    EXPECT_EQ(model().activeView(), ViewId::REVIEW);

    // Without a view neither changes.
    for (const QVariant& data : {QVariant(), QVariant(QStringLiteral("SHIMS")), QVariant(16)}) {
        // An empty variant, a view's name as text and a bare number are all refused; a view has to
        // arrive as CommandData::FromView builds it. The previous view is checked too because a
        // change to REVIEW again could go unnoticed in the active view alone.
        zev.Do(ID::changeView, data);
        EXPECT_EQ(model().previousView(), ViewId::START);
        EXPECT_EQ(model().activeView(), ViewId::REVIEW);
    }

    // Without data the active view is saved; a view given in the data takes precedence over it.
    zev.Do(ID::saveReturnView);
    EXPECT_EQ(model().ReturnToViewId, ViewId::REVIEW);
    zev.Do(ID::saveReturnView, CommandData::FromView(ViewId::SHIMS));
    EXPECT_EQ(model().ReturnToViewId, ViewId::SHIMS);
    zev.Do(ID::restoreReturnView);
    EXPECT_EQ(model().activeView(), ViewId::SHIMS);
    // Restoring does not record the view it leaves: the previous view is still START, not REVIEW.
    EXPECT_EQ(model().previousView(), ViewId::START);
}

TEST_F(GlobalCommands, ToleranceLevelFromItsText) {
    struct Case {
        QVariant data;
        int level;
    };
    // The rows run in order on one model, so they can't be rearranged freely: the 2 expected for
    // "x", for empty text and for no data is the level that "+2" has already set. Spaces around
    // the number and a leading sign are accepted, and a variant holding an int works as well as
    // text.
    const Case cases[] = {
        {QStringLiteral("3"), 3},  {QStringLiteral(" -1 "), -1},
        {QStringLiteral("+2"), 2}, {QStringLiteral("2.5"), 2},
        {QStringLiteral("x"), 2},  {QStringLiteral(""), 2},
        {QVariant(), 2},           {5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toString().toStdString());
        zev.Do(ID::setTolerance, c.data);
        EXPECT_EQ(model().ToleranceLevel(), c.level);
    }
}

TEST_F(GlobalCommands, APointIsStoredAtTheCurrentIndexAndTheViewMovesOn) {
    auto point = std::make_shared<Measurement>();
    point->MY = 0.1f;
    zev.ChangeView(ViewId::DIALS12_OCLOCK);

    // No point due: nothing stored, the view stays.
    zev.Do(ID::RegisterMeasurementPoint, QVariant::fromValue(point));
    EXPECT_EQ(model().MeasurementPoints(), (MeasurementPointList{nullptr, nullptr, nullptr}));
    EXPECT_EQ(model().activeView(), ViewId::DIALS12_OCLOCK);

    // The index starts at -1, so the two calls below take it to 0 and then to 1. With
    // VibrationMode on, 12 samples are then due for the point.
    model().VibrationMode = true;
    zev.Do(ID::TryNextMeasurement);
    zev.Do(ID::TryNextMeasurement);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 1);
    EXPECT_EQ(model().SamplesLeft(), 12);
    zev.Do(ID::RegisterMeasurementPoint, QVariant::fromValue(point));
    // Slot 0 stays null because its turn passed without a point being registered; storing goes by
    // the current index and not by the first free slot. The view moves on from 12 to 3 o'clock.
    EXPECT_EQ(model().MeasurementPoints(), (MeasurementPointList{nullptr, point, nullptr}));
    EXPECT_EQ(model().activeView(), ViewId::DIALS3_OCLOCK);

    // A point beyond the three slots is dropped.
    model().SetCurrentMeasurementPointIndex(3);
    // The slots are 0 to 2, so index 3 has no place for the point, and the view must not move on
    // either.
    zev.Do(ID::RegisterMeasurementPoint, QVariant::fromValue(point));
    EXPECT_EQ(model().activeView(), ViewId::DIALS3_OCLOCK);
}

TEST_F(GlobalCommands, NumpadKeysEditTheTextAndTheFirstKeyReplacesThePreset) {
    // Imperial distances take a decimal point.
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    model().SetCurrentNumpadInput(QStringLiteral("120"));
    // While this flag is set, the text counts as a preset: the first key clears "120" before it is
    // added, and the flag drops.
    model().InitialNumpadState = true;
    // The spy starts after the preset is in place, so the seven signals expected below are one for
    // clearing "120" and one for each of the six keys.
    QSignalSpy text(&model(), &AppModel::OnCurrentNumpadInputChanged);
    QStringList shown;
    for (const QVariant& key :
         {QVariant(QStringLiteral("5")), QVariant(3), QVariant(QStringLiteral("point")),
          QVariant(QStringLiteral("point")), QVariant(QStringLiteral("back")),
          QVariant(QStringLiteral("negate"))}) {
        zev.Do(ID::NumpadInput, key);
        shown.append(model().CurrentNumpadInput());
    }
    // "5" replaces "120", the int 3 is appended like a text digit, the first point gives "53.",
    // the second is refused since there is one already, "back" removes the point, and "negate"
    // puts the sign in front.
    EXPECT_EQ(shown, (QStringList{"5", "53", "53.", "53.", "53", "-53"}));
    EXPECT_FALSE(model().InitialNumpadState);
    // The clearing key counts too, and a refused key still tells the text.
    EXPECT_EQ(text.count(), 7);
}

TEST_F(GlobalCommands, DiscoveredUnitsAreListedOnceAndToggledByIndex) {
    zev.Do(ID::AddDiscoveredSensor, QStringLiteral("QX-M1-12345"));
    zev.Do(ID::AddDiscoveredSensor, QStringLiteral("QX-S1-54321"));
    // Created after the first two units are added, so a count of 0 shows that neither the repeated
    // name nor the empty data touched the list.
    QSignalSpy listed(&model(), &AppModel::OnDiscoveredSensorsChanged);
    zev.Do(ID::AddDiscoveredSensor, QStringLiteral("QX-M1-12345"));
    zev.Do(ID::AddDiscoveredSensor, QVariant());
    EXPECT_EQ(listed.count(), 0);

    const SensorPtrList sensors = model().DiscoveredSensors();
    ASSERT_EQ(sensors.size(), 2);
    EXPECT_EQ(sensors[0]->GetSocket(), -1);
    EXPECT_EQ(sensors[0]->GetSensorStatus(), SensorStatus::BT_FOUND | SensorStatus::SELECTABLE);
    // The addresses are compared: the unit has to refer to the very type object that the lookup by
    // name returns, not to an equal copy.
    EXPECT_EQ(&sensors[0]->GetDeviceType(), &DeviceType::GetTypeFromDeviceName("QX-M1-12345"));

    // The index is text and counts from zero, so "1" picks the second unit. A toggle signals the
    // list once, as the selection is part of the units in it.
    zev.Do(ID::ToggleSensorIndex, QStringLiteral("1"));
    EXPECT_EQ(model().SelectedSensors(), QStringList{"QX-S1-54321"});
    EXPECT_EQ(listed.count(), 1);
    // With two units, "2" is just past the end, "-1" is below the range and "one" is no number;
    // none of them may signal a change.
    for (const QVariant& index : {QVariant(QStringLiteral("2")), QVariant(QStringLiteral("-1")),
                                  QVariant(QStringLiteral("one"))}) {
        zev.Do(ID::ToggleSensorIndex, index);
        EXPECT_EQ(listed.count(), 1);
    }
}

TEST_F(GlobalCommands, SamplingAndDiscoveryStates) {
    using Comm = AppModel::CommState;
    zev.Do(ID::StartSampling);
    EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::SAMPLING);
    zev.Do(ID::StopSampling);
    EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::IDLE);

    struct Case {
        Comm before;
        ID command;
        Comm after;
    };
    // Starting takes effect from NONE but leaves a discovery that is starting or ongoing as it is,
    // so a second request can't restart it. Cancelling applies to both of those states and leaves
    // SAMPLE_READY alone. Each row sets its own state first, so the order of rows doesn't matter.
    const Case cases[] = {
        {Comm::NONE, ID::StartDiscovery, Comm::DISCOVERY_QUERY_BONDED},
        {Comm::DISCOVERY_ONGOING, ID::StartDiscovery, Comm::DISCOVERY_ONGOING},
        {Comm::DISCOVERY_STARTING, ID::StartDiscovery, Comm::DISCOVERY_STARTING},
        {Comm::DISCOVERY_ONGOING, ID::CancelDiscovery, Comm::DISCOVERY_CANCELLING},
        {Comm::DISCOVERY_STARTING, ID::CancelDiscovery, Comm::DISCOVERY_CANCELLING},
        {Comm::SAMPLE_READY, ID::CancelDiscovery, Comm::SAMPLE_READY},
    };
    for (const Case& c : cases) {
        model().SetBluetoothCommState(c.before);
        zev.Do(c.command);
        EXPECT_EQ(model().bluetoothCommState(), c.after);
    }
}

TEST_F(GlobalCommands, PopupsAreDismissedByTheirKey) {
    // The two keys are not formed alike: one is the popup's name, the other begins with "dismiss".
    // An unknown key changes nothing.
    zev.Do(ID::DismissPopup, QStringLiteral("LowBatteryPopup"));
    EXPECT_EQ(model().LowBatteryPopup(), AppModel::PopupState::DISMISSED);
    EXPECT_EQ(model().LoosenessPopup(), AppModel::PopupState::INACTIVE);
    zev.Do(ID::DismissPopup, QStringLiteral("other"));
    EXPECT_EQ(model().LoosenessPopup(), AppModel::PopupState::INACTIVE);
    zev.Do(ID::DismissPopup, QStringLiteral("dismissLoosenessPopup"));
    EXPECT_EQ(model().LoosenessPopup(), AppModel::PopupState::DISMISSED);
}

TEST_F(GlobalCommands, TheFirstRunChoiceOfUnits) {
    struct Case {
        QVariant data;
        UnitSystem system;
        AppModel::PopupState popup;
    };
    // Without data no choice has been made, so the popup stays ACTIVE and the units stay as they
    // were.
    const Case cases[] = {
        {QStringLiteral("inch"), UnitSystem::IMPERIAL, AppModel::PopupState::DISMISSED},
        {QStringLiteral("mm"), UnitSystem::METRIC, AppModel::PopupState::DISMISSED},
        {QStringLiteral("Inch"), UnitSystem::IMPERIAL, AppModel::PopupState::DISMISSED},
        {QVariant(), UnitSystem::IMPERIAL, AppModel::PopupState::ACTIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toString().toStdString());
        // Both values are set again for each row; otherwise the METRIC of the "mm" row would carry
        // over into the next one.
        model().SetUnitSystem(UnitSystem::IMPERIAL);
        model().SetFirstSettingsPopup(AppModel::PopupState::ACTIVE);
        zev.Do(ID::FirstActivation, c.data);
        EXPECT_EQ(model().UnitSystem(), c.system);
        EXPECT_EQ(model().FirstSettingsPopup(), c.popup);
    }
}

TEST_F(GlobalCommands, TheInfoButtonOpensTheBuildsWebSite) {
    // Takes the place of the system browser, so the test can compare the URL without opening
    // anything.
    struct Recorder : SystemBrowser::Opener {
        bool Open(const QUrl& url) override {
            opened.append(url);
            return true;
        }
        QList<QUrl> opened;
    } recorder;
    SystemBrowser::SetOpener(&recorder);
    zev.Do(ID::OpenInfoUrl);
    EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://shaftalign.org/"))});
}

TEST_F(GlobalCommands, DistanceEntriesByNameAndTheResets) {
    zev.GoTo(Kind::Review);
    zev.ChangeView(ViewId::REVIEW);
    // Drops what the move to Review noted, so the journal below holds only the camera move of the
    // named entry.
    zev.journal.clear();
    zev.Do(ID::ToNamedDistanceInput, QStringLiteral("FS2_FS"));
    EXPECT_EQ(zev.state(), "FS2_FS Measurement");
    EXPECT_EQ(zev.journal, QStringList{"Measurement camera: FootStationaryToFootStationary"});
    // A name that is no view leaves both the view and the scene where the last valid name put
    // them.
    zev.Do(ID::ToNamedDistanceInput, QStringLiteral("NOVIEW"));
    EXPECT_EQ(zev.state(), "FS2_FS Measurement");

    auto point = std::make_shared<Measurement>();
    model().SetMeasurementPoints({point, point, nullptr});
    // Two stored points and an index of 1 stand for a measurement under way; returning to review
    // has to discard both, with -1 meaning that no point is due.
    model().SetCurrentMeasurementPointIndex(1);
    zev.Do(ID::ReturnToReview);
    EXPECT_EQ(zev.state(), "REVIEW Review");
    EXPECT_EQ(model().MeasurementPoints(), (MeasurementPointList{nullptr, nullptr, nullptr}));
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);

    zev.Do(ID::ResetDistances);
    EXPECT_EQ(zev.state(), "S2_M Measurement");
}

TEST(GlobalCommandsVertical, HorizontalSceneCommandsAreLoggedAndIgnored) {
    Workflow diz(QStringLiteral("vy_diz"));
    diz.ChangeView(ViewId::RESULT);
    // The capture must exist before the commands run, since their log lines are checked
    // afterwards.
    platform::LogCapture log;
    diz.Do(ID::ToNamedDistanceInput, QStringLiteral("FS2_F"));
    diz.Do(ID::ReturnToReview);
    // The view is still RESULT, and "-" says that the active scene is none of the orchestrator's,
    // so neither command moved anything.
    EXPECT_EQ(diz.state(), "RESULT -");
    EXPECT_TRUE(
        log.contains("ToNamedDistanceInput is a horizontal workflow command; ignored in vy_diz"));
    EXPECT_TRUE(log.contains("ReturnToReview is a horizontal workflow command; ignored in vy_diz"));

    // The vertical measurement scene.
    diz.Do(ID::ResetDistances);
    EXPECT_EQ(diz.state(), "S2_M Measurement");
}

}  // namespace
