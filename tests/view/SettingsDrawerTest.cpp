/*
 * Exercises the settings controller against a recorded scene, and the unit model that shows the
 * connected generation. A test starts the controller, changes the application model or calls a
 * click handler, then reads the result from the model, the device rows, the controller's Qt
 * properties or the journal of recorded calls. Starting and switching scenes both clear the
 * journal, so it holds only what the test itself caused. Build configuration and the firmware file
 * name live outside the controller, and tests that change the product or the site start a new
 * controller afterwards.
 */
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>

#include "core/config/BuildConfiguration.h"
#include "core/sensors/DeviceGeneration.h"
#include "core/sensors/SensorImpl.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/SystemBrowser.h"
#include "tests/view/ViewFixture.h"
#include "units/FirmwareUpgrade.h"
#include "units/SensorList.h"
#include "view/settings/GxSelector.h"
#include "view/settings/SettingsController.h"

using PopupState = AppModel::PopupState;
using FilterMode = AppModel::SensorBtFilterMode;

namespace {

// The state of a unit that was discovered and can be picked but is neither selected nor connected;
// the default for units made here.
constexpr SensorStatus kFound = SensorStatus::BT_FOUND | SensorStatus::SELECTABLE;
// The state of a unit in use, both selected and connected. Tests pair it with a socket number.
constexpr SensorStatus kActive = SensorStatus::SELECTED | SensorStatus::CONNECTED;

// Derives the device type from the name, so the name decides a unit's role. A socket of -1 stands
// for none.
SensorPtr unit(const QString& name, SensorStatus status = kFound, int socket = -1) {
    return std::make_shared<SensorImpl>(name, socket, DeviceType::GetTypeFromDeviceName(name),
                                        status);
}

class SettingsDrawer : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        // The name is static and would carry over from one test to the next, where it could offer
        // an upgrade nobody asked for.
        FirmwareUpgrade::UpgradeFileName.clear();
    }

    // Runs the scene of that name in place of the horizontal one.
    void runScene(const char* name) {
        // The controller goes before the scene, and the old scene is destroyed before the new one
        // is built, so two scenes never exist at once.
        settings.reset();
        scene.reset();
        scene = std::make_unique<AppScene>(QString::fromLatin1(name));
        scene->Start();
        journal.clear();
    }

    // May be called again within a test to get a controller that starts under changed settings.
    // The previous one is destroyed then, so references and rows taken from it are no longer
    // valid.
    SettingsController& start() {
        settings = std::make_unique<SettingsController>(&model());
        settings->Start();
        journal.clear();
        return *settings;
    }

    QStringList rowNames() const {
        QStringList names;
        for (const auto& row : settings->devices()->rows())
            names.append(row->customString);
        return names;
    }

    // The row belongs to the device list; a test that needs it after a redraw must look it up
    // again or guard it.
    BTDeviceListItem* row(const QString& name) const { return settings->devices()->Find(name); }

    QVariant property(const char* name) const { return settings->property(name); }

    void tapSymbol(int times) {
        for (int i = 0; i < times; ++i)
            settings->SettingsSymbolOnClick();
    }

    std::unique_ptr<SettingsController> settings;
};

}  // namespace

// One product hides part of the units and the queue, the other shows both. The filter, the mode
// and the visible buttons are checked together because starting the controller sets them all.
TEST_F(SettingsDrawer, TheProductPicksTheFilterTheQueueAndTheButtons) {
    runScene("vy_diz");
    start();
    EXPECT_EQ(model().BluetoothFilter(), SettingsController::FilterNonQxbt());
    EXPECT_EQ(model().SensorFilterMode, FilterMode::NONQXBTONLY);
    EXPECT_FALSE(model().TalkativeBluetooth);
    EXPECT_FALSE(property("btQueueVisible").toBool());
    EXPECT_FALSE(property("cameraButtonVisible").toBool());
    EXPECT_EQ(property("pdfButtonShift").toDouble(), -140.0);

    // Changing the product is followed by a new start, since the controller applies it while
    // starting.
    ResourceManager().GetOrLoadBuildConfiguration()->ProductId = Build::ProductId::ZIRID;
    start();
    EXPECT_EQ(model().BluetoothFilter(), SettingsController::FilterAll());
    EXPECT_EQ(model().SensorFilterMode, FilterMode::ALLCODED);
    EXPECT_TRUE(model().TalkativeBluetooth);
    EXPECT_TRUE(property("btQueueVisible").toBool());
}

// The full name is split into code, serial and role: QX-M9-12345 gives M9, 12345 and M. A name
// without a serial leaves it empty, and TOLV, which has no parts, is its own code with an unknown
// role. The two spaces before VyM4's serial are part of the expected text.
TEST_F(SettingsDrawer, RowsShowCodeSerialAndRoleByTheFullName) {
    start();
    model().SetDiscoveredSensors(
        {unit("QX-VyM4-12345"), unit("QX-M9-12345"), unit("TOLV"), unit("QX-K4")});
    const struct {
        const char* name;
        const char* code;
        const char* serial;
        const char* role;
    } cases[] = {{"QX-VyM4-12345", "VyM4", "  12345", "M"},
                 {"QX-M9-12345", "M9", "12345", "M"},
                 {"TOLV", "TOLV", "", "UNKNOWN"},
                 {"QX-K4", "K4", "", "M"}};
    ASSERT_EQ(rowNames().size(), 4);
    for (const auto& c : cases) {
        BTDeviceListItem* r = row(QLatin1String(c.name));
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->DeviceNamePrefix, c.code) << c.name;
        EXPECT_EQ(r->DeviceNameSerial, c.serial) << c.name;
        EXPECT_EQ(r->DeviceType, c.role) << c.name;
    }
    // Two units sharing a serial stay apart: the battery and a tap reach only their own.
    model().SetDiscoveredSensors(
        {unit("QX-VyM4-12345"), unit("QX-M9-12345", kActive, 2), unit("QX-S9-11009", kActive, 1)});
    // Both units end in 12345 and have the role M, but only QX-M9-12345 is active, so the level
    // must show on its row alone. Matching by serial or by role would light up the wrong one.
    model().SetBatteryM(80);
    EXPECT_TRUE(row("QX-M9-12345")->BatteryVisible);
    EXPECT_FALSE(row("QX-VyM4-12345")->BatteryVisible);
    journal.clear();
    // The tap is passed on as a position in the registry; QX-VyM4-12345 is listed first, hence
    // index 0.
    settings->ListItemOnClick(QStringLiteral("QX-VyM4-12345"));
    EXPECT_TRUE(journal.contains("ToggleSensorIndex 0")) << journal.join(u'|').toStdString();
}

// The first scene hides the QX-BT unit and the second shows only QX-M9-10009 out of three, leaving
// out even a connected unit.
TEST_F(SettingsDrawer, FiltersWorkOnACopyOfTheRegistry) {
    start();
    model().SetDiscoveredSensors({unit("QX-BT-12345"), unit("QX-M7-10007")});
    EXPECT_EQ(rowNames(), QStringList{"QX-M7-10007"});

    runScene("vy_diz");
    start();
    const SensorPtrList units{unit("QX-S8-00001"), unit("QX-M8-00002", kActive, 2),
                              unit("QX-M9-10009")};
    model().SetDiscoveredSensors(units);
    EXPECT_EQ(rowNames(), QStringList{"QX-M9-10009"});
    // The registry still holds all three units in order. Had the filter removed units there, a
    // later change of filter could not bring them back.
    EXPECT_EQ(model().DiscoveredSensors(), units);
}

// With QX-S9-11009 selected, a partner needs the other role and the same generation. QX-S9-11019
// has the same role, QX-M8-10008 is of another generation, and only QX-M9-10009 meets both
// conditions.
TEST_F(SettingsDrawer, OnlyTheOtherRoleOfTheSameGenerationCanJoin) {
    start();
    model().SetDiscoveredSensors({unit("QX-S9-11009", SensorStatus::SELECTED), unit("QX-S9-11019"),
                                  unit("QX-M8-10008"), unit("QX-M9-10009")});
    EXPECT_FALSE(row("QX-S9-11019")->selectable());
    EXPECT_FALSE(row("QX-M8-10008")->selectable());
    EXPECT_TRUE(row("QX-M9-10009")->selectable());
    EXPECT_TRUE(row("QX-S9-11009")->IsChecked());
}

// Three taps switch between the product's own filter and showing everything, and three more switch
// back. Going to SHOWALL also marks the info text and closes the drawer.
TEST_F(SettingsDrawer, ThreeQuickTapsOnTheSymbolSwitchTheFilter) {
    start();
    platform::LogCapture log;
    model().SetSettingsDrawerActive(true);
    tapSymbol(3);
    EXPECT_EQ(model().SensorFilterMode, FilterMode::SHOWALL);
    EXPECT_EQ(model().BluetoothFilter(), SettingsController::FilterAll());
    EXPECT_EQ(property("btInfo").toString(), "EXTENDED");
    EXPECT_FALSE(model().settingsDrawerActive());
    EXPECT_TRUE(log.contains("Filtermode: SHOWALL"));
    tapSymbol(3);
    EXPECT_EQ(model().SensorFilterMode, FilterMode::NONQXBTONLY);
    EXPECT_EQ(model().BluetoothFilter(), SettingsController::FilterNonQxbt());
    EXPECT_EQ(property("btInfo").toString(), "");

    // Spread over more than the window, the taps start counting again.
    tapSymbol(2);
    // Passes the time limit through the frame loop, so the two taps before it are forgotten.
    platform::FrameLoop::instance().tick(3.1);
    tapSymbol(1);
    EXPECT_EQ(model().SensorFilterMode, FilterMode::NONQXBTONLY);
    // Counted from the lapse, one tap came before and these two make three, so the filter switches
    // now.
    tapSymbol(2);
    EXPECT_EQ(model().SensorFilterMode, FilterMode::SHOWALL);
}

// For this product the gesture leaves ALLCODED in place. The mode is logged all the same, so the
// log line does not prove that the mode changed.
TEST_F(SettingsDrawer, VaroProductsKeepTheirFilterOnTheGesture) {
    ResourceManager().GetOrLoadBuildConfiguration()->ProductId = Build::ProductId::ZIRID;
    start();
    platform::LogCapture log;
    tapSymbol(3);
    EXPECT_EQ(model().SensorFilterMode, FilterMode::ALLCODED);
    EXPECT_TRUE(log.contains("Filtermode: ALLCODED"));
}

// With both roles connected there is nothing to look for, and opening the drawer must not start a
// search. Once the S unit is gone, the same opening does.
TEST_F(SettingsDrawer, OpeningSearchesUnlessThePreferredPairIsActive) {
    start();
    model().SetDiscoveredSensors(
        {unit("QX-M7-10007", kActive, 2), unit("QX-S7-11007", kActive, 1)});
    journal.clear();
    model().SetSettingsDrawerActive(true);
    EXPECT_FALSE(journal.contains("StartDiscovery")) << journal.join(u'|').toStdString();

    // The drawer has to be closed first, so that opening it again is a change the controller
    // reacts to.
    model().SetSettingsDrawerActive(false);
    model().SetDiscoveredSensors({unit("QX-M7-10007", kActive, 2)});
    // Cleared after the units are set, so a discovery found below can only come from the opening.
    journal.clear();
    model().SetSettingsDrawerActive(true);
    EXPECT_TRUE(journal.contains("StartDiscovery"));
}

// The limit lies below 10: a level of 10 raises nothing and 9 does. Once dismissed, the popup
// stays so even when the level falls further to 5.
TEST_F(SettingsDrawer, ALowBatteryRaisesItsPopupUnlessDismissed) {
    start();
    model().SetDiscoveredSensors({unit("QX-M7-10007", kActive, 2)});
    model().SetBatteryM(10);
    EXPECT_EQ(model().LowBatteryPopup(), PopupState::INACTIVE);
    model().SetBatteryM(9);
    EXPECT_EQ(model().LowBatteryPopup(), PopupState::ACTIVE);
    model().SetLowBatteryPopup(PopupState::DISMISSED);
    model().SetBatteryM(5);
    EXPECT_EQ(model().LowBatteryPopup(), PopupState::DISMISSED);
}

// The offer depends on the packaged file's name and the version the unit reports. No file means no
// offer, and neither does a file for the version already installed. Being different is not enough:
// 12 differs from 1.5.0 and is still refused, while 1.4.2 is accepted.
TEST_F(SettingsDrawer, AnUpgradeIsOfferedForALongerDifferentVersionOnly) {
    start();
    // The horizontal product shows the versions after three taps on them.
    EXPECT_FALSE(property("fwVersionsVisible").toBool());
    for (int i = 0; i < 3; ++i)
        settings->FwVersionsOnClick();
    EXPECT_TRUE(property("fwVersionsVisible").toBool());
    const struct {
        const char* file;
        const char* version;
        bool offered;
    } cases[] = {{"", "1.4.2", false},
                 {"1.5.0.txt", "12", false},
                 {"1.5.0.txt", "1.5.0", false},
                 {"1.5.0.txt", "1.4.2", true}};
    for (const auto& c : cases) {
        // Set ahead of the version, so the check made when the version arrives already sees this
        // file.
        FirmwareUpgrade::UpgradeFileName = QLatin1String(c.file);
        model().SetFwVerM(QLatin1String(c.version));
        EXPECT_EQ(property("fwUpgradeButtonMVisible").toBool(), c.offered) << c.file << c.version;
    }
}

// A new search clears the list of units that were merely found. Here QX-M9-10009 goes, being the
// one with socket -1, while connected and even disconnecting units stay. Dropping those would lose
// track of a connection that is still open.
TEST_F(SettingsDrawer, ASearchStartsAfreshButKeepsUnitsThatStillHoldASocket) {
    start();
    model().SetDiscoveredSensors({unit("QX-M7-10007", SensorStatus::CONNECTED, 2),
                                  unit("QX-S7-11007", SensorStatus::DISCONNECTING, 1),
                                  unit("QX-M9-10009"), unit("QX-S9-11009", kActive, 1)});
    const QStringList all{"QX-M7-10007", "QX-S7-11007", "QX-M9-10009", "QX-S9-11009"};
    // Reads the registry, while rowNames reads the rows on display; comparing both shows that the
    // two stay in step.
    const auto listed = [this] {
        QStringList names;
        for (const SensorPtr& u : model().DiscoveredSensors())
            names.append(u->GetName());
        return names;
    };
    // Closing the drawer lets go of nothing: the next opening lists the same units.
    model().SetSettingsDrawerActive(true);
    model().SetSettingsDrawerActive(false);
    EXPECT_EQ(listed(), all);
    EXPECT_EQ(rowNames(), all);

    model().SetSettingsDrawerActive(true);
    // Opening the drawer can start a discovery of its own, so the journal is cleared to make sure
    // the one seen below comes from the button.
    journal.clear();
    settings->SearchButtonOnClick();
    const QStringList kept{"QX-M7-10007", "QX-S7-11007", "QX-S9-11009"};
    EXPECT_EQ(listed(), kept);
    EXPECT_EQ(rowNames(), kept);
    EXPECT_TRUE(journal.contains("StartDiscovery"));
}

// Rows must be inserted and removed singly and never rebuilt as a whole, because a view throws
// away its delegates when the model is reset.
TEST_F(SettingsDrawer, RowsChangeInPlaceAsUnitsComeAndGo) {
    start();
    // The same unit objects are passed in each update, so a unit that stays is recognisably the
    // same one.
    const SensorPtr m = unit("QX-M7-10007"), s = unit("QX-S7-11007"), m9 = unit("QX-M9-10009");
    model().SetDiscoveredSensors({m, s});
    // A QPointer turns null when its object is deleted, which makes it visible later whether a row
    // was kept or destroyed.
    const QPointer<BTDeviceListItem> rowM = row("QX-M7-10007"), rowS = row("QX-S7-11007");
    DeviceList& list = *settings->devices();
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

    // A unit found joins where the registry lists it; the rows there stay as they are.
    model().SetDiscoveredSensors({m, s, m9});
    EXPECT_EQ(rowNames(), (QStringList{"QX-M7-10007", "QX-S7-11007", "QX-M9-10009"}));
    ASSERT_EQ(inserted.size(), 1);
    // The signal carries parent, first and last, so argument 1 is the position of the new row:
    // index 2, after the two already there.
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    // A redraw, forced or not, keeps every row of a unit still listed.
    settings->UpdateSensorList(model().DiscoveredSensors(), true);
    // A unit gone takes only its own row.
    model().SetDiscoveredSensors({m, m9});
    EXPECT_EQ(rowNames(), (QStringList{"QX-M7-10007", "QX-M9-10009"}));
    ASSERT_EQ(removed.size(), 1);
    // QX-S7-11007 stood at index 1 and is the only row reported as removed.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_TRUE(resets.isEmpty());
    EXPECT_EQ(rowM.data(), row("QX-M7-10007"));
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_TRUE(rowM);
    EXPECT_FALSE(rowS);
    EXPECT_EQ(list.property("count").toInt(), 2);
}

// The mode is set to true beforehand, so the false read afterwards proves that the connection
// reset it and that the toggle followed.
TEST_F(SettingsDrawer, AfterAConnectionTheVibrationToggleShowsTheModel) {
    start();
    model().VibrationMode = true;
    model().SetDiscoveredSensors({unit("QX-M7-10007", kActive, 2)});
    // The event is raised by hand, as no real connection takes place; the registry is filled first
    // so that the unit it names is listed.
    emit SensorList::events().OnSensorConnected(model().DiscoveredSensors().first());
    EXPECT_FALSE(model().VibrationMode);
    EXPECT_FALSE(property("vibrationModeToggle").toBool());
    EXPECT_TRUE(property("vibrationModeVisible").toBool());
}

// The button guides only while the start screen is up, the drawer is closed and no pair is chosen.
// The steps take these conditions away one at a time.
TEST_F(SettingsDrawer, TheSettingsButtonGuidesOnTheStartScreenUntilAPairIsChosen) {
    start();
    const Tamrik::Component::Button& button = *settings->settingsButton();
    EXPECT_TRUE(button.Guided());
    model().SetSettingsDrawerActive(true);
    EXPECT_FALSE(button.Guided());
    model().SetSettingsDrawerActive(false);
    // The selection is set before the view, so the view change finds the pair already chosen.
    model().SetSelectedSensors({QStringLiteral("QX-M7-10007"), QStringLiteral("QX-S7-11007")});
    model().SetActiveView(AppModel::ViewId::START);
    EXPECT_FALSE(button.Guided());
    // One unit is no pair, so here it is the view that keeps the button from guiding.
    model().SetSelectedSensors({QStringLiteral("QX-M7-10007")});
    model().SetActiveView(AppModel::ViewId::REVIEW);
    EXPECT_FALSE(button.Guided());
    // A distance entry has no settings button.
    EXPECT_TRUE(property("settingsButtonVisible").toBool());
    model().SetActiveView(AppModel::ViewId::S2_M);
    EXPECT_FALSE(property("settingsButtonVisible").toBool());
}

// Requests to hide the button are kept per asker, and the button returns only when none is left
// and the view itself allows it.
TEST_F(SettingsDrawer, ScreensTakeTheButtonAwayUntilTheLastOneGivesItBack) {
    start();
    // Only the addresses matter: two separate objects give two different askers, whatever their
    // values are.
    const int list = 0, report = 0;
    model().SetActiveView(AppModel::ViewId::START);
    settings->HideSettingsButton(&list, true);
    settings->HideSettingsButton(&report, true);
    // A view that keeps the button does not bring it back while a screen asks it away.
    model().SetActiveView(AppModel::ViewId::REVIEW);
    EXPECT_FALSE(property("settingsButtonVisible").toBool());
    // The report still asks for the button to be hidden, so taking back the list's request changes
    // nothing on screen.
    settings->HideSettingsButton(&list, false);
    EXPECT_FALSE(property("settingsButtonVisible").toBool());
    settings->HideSettingsButton(&report, false);
    EXPECT_TRUE(property("settingsButtonVisible").toBool());
    settings->HideSettingsButton(&list, true);
    // Both reasons apply now, the request and the view, so giving up the request alone must not
    // show the button.
    model().SetActiveView(AppModel::ViewId::S2_M);
    settings->HideSettingsButton(&list, false);
    EXPECT_FALSE(property("settingsButtonVisible").toBool()) << "the view still hides it";
}

// Two of these toggles work in reverse: switched on, they turn a feature off.
TEST_F(SettingsDrawer, TheTogglesWriteTheModelAndTellTheirListeners) {
    start();
    QList<bool> inclOff;
    int twoAxis = 0;
    QObject::connect(settings.get(), &SettingsController::OnInclinometerToggled,
                     [&](bool off) { inclOff.append(off); });
    // Counts only calls that hand over this very model, so the 1 below covers both the number of
    // signals and their argument.
    QObject::connect(settings.get(), &SettingsController::OnTwoAxisToggled,
                     [&](AppModel* m) { twoAxis += m == &model(); });
    // True means the inclinometer is off: the model gets false, while listeners are told true.
    settings->SetUseInclinometer(true);
    EXPECT_FALSE(model().UseInclinometer());
    EXPECT_EQ(inclOff, QList<bool>{true});
    settings->ToggleTwoAxisAlignment();
    EXPECT_TRUE(model().UserDisabledTwoAxis);
    EXPECT_TRUE(property("twoAxisToggle").toBool());
    EXPECT_EQ(twoAxis, 1);
    settings->OnVibrationModeChanged(true);
    EXPECT_TRUE(model().VibrationMode);
}

// The two sites differ in their ending, one with a slash and one without. Either way exactly one
// slash must join the site to the page, and a site's own path, such as a language folder, must be
// kept.
TEST_F(SettingsDrawer, TheLinksOpenPagesBelowTheMakersSite) {
    struct Recorder : SystemBrowser::Opener {
        // Records the page in place of opening a browser and reports success.
        bool Open(const QUrl& url) override {
            opened.append(url.toString());
            return true;
        }
        QStringList opened;
    } recorder;
    SystemBrowser::SetOpener(&recorder);
    for (const char* site : {"https://shaftalign.org/", "https://maker.example/en"}) {
        ResourceManager().GetOrLoadBuildConfiguration()->InfoUrl = QLatin1String(site);
        // Starts a new controller for each site, so that the links are built from the address just
        // set.
        start();
        settings->InfoButtonOnClick();
        settings->PrivacyPolicyButtonOnClick();
    }
    EXPECT_EQ(recorder.opened, (QStringList{"https://shaftalign.org/Downloads/Manuals/",
                                            "https://shaftalign.org/privacy-policy/",
                                            "https://maker.example/en/Downloads/Manuals/",
                                            "https://maker.example/en/privacy-policy/"}));
}

// ---- The unit generation looks ------------------------------------------------------

class GenerationLooks : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        // addChild returns the new node and parent leads back to unitNode, so the clamp already
        // exists when the looks are built under the unit.
        looks = GxSelector::BuildLooks(unitNode.addChild(QStringLiteral("Clamp"))->parent());
    }

    // Lists the names of the active nodes in a fixed order, so one string shows both which look is
    // on and that the others are off.
    QString shown() const {
        QStringList names;
        for (platform::Node* n : {looks.GX7, looks.GX8, looks.GX9, looks.Clamp}) {
            if (n->active())
                names.append(n->name());
        }
        return names.join(u' ');
    }

    // Declared before the looks, whose pointers lead to nodes below it.
    platform::Node unitNode{QStringLiteral("SensorM")};
    GxSelector::Looks looks;
};

TEST_F(GenerationLooks, TheLookFollowsTheActiveUnitElseTheCachedOne) {
    {
        // Lives only inside this block, so it is gone before the next selector starts on the same
        // nodes. With nothing stored by the test, the look is GX7.
        GxSelector selector(looks);
        selector.Start();
        EXPECT_EQ(shown(), "GX7 Clamp");
    }
    // Stored before the second selector is made, which takes its first look from it while no unit
    // is connected.
    platform::Preferences::instance().SetString(
        QLatin1String(DeviceGeneration::CashedDeviceTypeKey), QStringLiteral("GX9"));
    GxSelector selector(looks);
    selector.Start();
    EXPECT_EQ(shown(), "GX9 Clamp");

    // A K4 unit has no look of its own and leaves the cached GX9 in place, an M10 is shown as GX7,
    // and an M8 as GX8 with the clamp switched off. The order matters for the first case, which
    // expects the look already on screen.
    const struct {
        const char* name;
        const char* shown;
    } connections[] = {
        {"QX-K4-12345", "GX9 Clamp"}, {"QX-M10-12345", "GX7 Clamp"}, {"QX-M8-12345", "GX8"}};
    for (const auto& c : connections) {
        // The type is given as M for each unit, so the look can differ only through the name.
        model().SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(QLatin1String(c.name), 2, DeviceType::M, kActive)});
        emit SensorList::events().OnSensorConnected(model().DiscoveredSensors().first());
        EXPECT_EQ(shown(), c.shown) << c.name;
    }
}
