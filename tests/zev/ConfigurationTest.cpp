// The configuration screen: where its confirm goes back to, the reset of the whole job,
// the texts of its panel, and the angle reference distance it shows and takes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/formats/ValueFormats.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "storage/CloudHelpers.h"
#include "storage/TextFiles.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "view/Cameras.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/entry/TamrikKeyboardController.h"
#include "view/popups/CouplingSelectPopup.h"
#include "view/popups/ScreenDimmer.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "zev/ConfigurationController.h"
#include "zev/IMachineSaver.h"
#include "zev/PerDistButtonScript.h"
#include "zev/PerDistanceController.h"
#include "zev/SpacerShaftHandler.h"
#include "zev/machine/MachineSelector.h"
#include "zev/scenes/ShimsScene.h"

namespace {

using V = AppModel::ViewId;
using State = AppModel::PopupState;
// Stands for a distance nobody has entered. NaN compares unequal to itself, so a field holding it
// is checked with std::isnan and never with EXPECT_EQ.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Builds a scene of type S whichever constructor it has: the default one if it exists, otherwise
// the one taking an animation curve and a callback, filled with an empty curve and a lambda that
// does nothing.
template <class S>
ScenePtr makeScene() {
    // The choice has to be made at compile time: with a plain if, both branches would be compiled
    // for each S, and the one that does not fit its constructors would be an error.
    if constexpr (std::is_default_constructible_v<S>)
        return std::make_shared<S>();
    else
        return std::make_shared<S>(platform::AnimationCurve{}, [] {});
}

// Keeps the record as the app does; the picture comes when the test says so.
struct Files : IMachineSaver {
    // When set, WriteMachineRecord reports "disk full" and returns before it touches the disk.
    bool failWrite = false;
    // The completion callback of the last picture request, held until a test calls it. It stays
    // empty as long as no picture was asked for, which a test can check as well.
    std::function<void(bool)> picture;
    // The screen area passed with the last picture request.
    QRect asked;
    bool WriteMachineRecord(const QString& folder, const QStringList& record,
                            QString* error) override {
        if (failWrite) {
            *error = QStringLiteral("disk full");
            return false;
        }
        // A real write below the temporary data directory, so that tests can list the folders and
        // read the record back.
        return storage::WriteLinesInNewFolder(folder, QStringLiteral("machine.data"), record,
                                              error);
    }
    void SaveMachinePicture(const QString&, const QRect& rect,
                            std::function<void(bool)> saved) override {
        asked = rect;
        // Not called here: the controller stays in its storing state until the test runs the
        // callback. A further request would replace the one held.
        picture = std::move(saved);
    }
    // A fixed size, so the picture's rectangle can be worked out by hand: 1.3 * 1080 = 1404 wide,
    // which leaves (1920 - 1404) / 2 = 258 on either side.
    QSize ScreenSize() const override { return {1920, 1080}; }
};

struct Configuration : ::testing::Test {
    Configuration() {
        // Comes before the scene and the controller start, so that the save folders they work out
        // lie in this test's own temporary directory.
        platform::Paths::setDataDir(data.path());
        Navigators::RegisterAll();
        scene.Start();
        // The nodes are owned by engines; the switcher gets bare pointers to them. ResetAll is
        // checked against these nodes by index.
        for (int i = 0; i < 5; ++i) {
            engines.push_back(std::make_unique<platform::Node>(QStringLiteral("Engine%1").arg(i)));
            switcherParts.Engines.push_back(engines.back().get());
        }
        // The parts are moved out here, so switcherParts is not to be read afterwards.
        switcher = std::make_unique<EngineSwitcherScript>(std::move(switcherParts));
        // The parts are given by position, so their order must match the struct's. The null ones
        // are collaborators these tests do without.
        configuration =
            std::make_unique<ConfigurationController>(ConfigurationController::Parts{&scene.model,
                                                                                     &dims,
                                                                                     {},
                                                                                     switcher.get(),
                                                                                     nullptr,
                                                                                     &selector,
                                                                                     nullptr,
                                                                                     &keyboard,
                                                                                     &files});
        // InitializeScene comes before Start, here and wherever a test builds a second controller.
        configuration->InitializeScene();
        configuration->Start();
        perDistance.Start();
    }
    AppModel& model() { return scene.model; }
    // Sets the four basic distances in one go; pass NaN for one that is to count as not entered.
    void distances(float s2m, float c2m, float m2f, float f2f) {
        dims.SetS2M(s2m);
        dims.SetC2M(c2m);
        dims.SetM2F(m2f);
        dims.SetF2F(f2f);
    }

    // Declared first and therefore destroyed last: the directory is removed after the objects that
    // may still use it are gone.
    QTemporaryDir data;
    // Has to precede scene, which receives its address on construction.
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    std::vector<std::unique_ptr<platform::Node>> engines;
    EngineSwitcherScript::Parts switcherParts;
    std::unique_ptr<EngineSwitcherScript> switcher;
    MachineSelector selector{{}};
    // Left empty until the constructor body, because the controller must not be built before the
    // data directory is set and the switcher exists.
    std::unique_ptr<ConfigurationController> configuration;
    // One keypad serves perDistance and the extra distance controllers some tests create, so a
    // test leaves it closed before another controller opens it.
    TamrikKeyboardController keypad;
    InAppTextKeyboard field;
    // Takes its text from the in-app field, which the tests fill, finish or cancel in place of a
    // user.
    NativeKeyboardController keyboard{nullptr, &field};
    Files files;
    PerDistanceController perDistance{&scene.model, &keypad};
};

// Each row opens the screen from some scene with a set of distances and presses confirm. Two
// things are decided: the view to show, and whether the remeasure question comes up.
TEST_F(Configuration, ConfirmGoesBackToWhereItWasOpenedFrom) {
    struct Case {
        const char* name;
        ScenePtr back;
        // Decides which distances are required: the first row lacks C2M and still reaches REVIEW
        // because a spacer shaft is set.
        bool spacerShaft;
        float c2m, f2f;
        // Goes into saveFolderPathHolder. For the result and shims scenes, a value that differs
        // from the current save folder means another machine was picked.
        QString holder;
        V view;
        // Whether the remeasure popup is expected to be active after the confirm.
        bool resample;
    };
    // The current save folder in each row. The "same machine" row puts the same path in the holder
    // and so expects no question; its neighbour with a different path does.
    const QString folder = QStringLiteral("/data/LocalMachines/Mdir_Pump");
    const Case cases[] = {
        {"review, spacer shaft without C2M",
         makeScene<ReviewScene>(),
         true,
         NaN,
         300,
         {},
         V::REVIEW,
         false},
        {"review without F2F", makeScene<ReviewScene>(), false, 200, NaN, {}, V::START, false},
        {"result, another machine picked", makeScene<ResultScene>(), false, 200, 300,
         QStringLiteral("/data/UnspecifiedMeasurements"), V::RESULT, true},
        {"result, the same machine", makeScene<ResultScene>(), false, 200, 300, folder, V::RESULT,
         false},
        {"shims, another machine picked", makeScene<ZEV::ShimsScene>(), false, 200, 300,
         QStringLiteral("/x"), V::SHIMS, true},
        {"another scene", makeScene<SampleScene>(), false, 200, 300, QStringLiteral("/x"),
         V::CONFIGURATION, false},
    };
    // The rows share one model and one controller, so whatever a row depends on is set anew at the
    // top of the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that ends with the question open would otherwise make the next one look as if it
        // had asked too.
        model().SetConfirmRemeasurePopup(State::INACTIVE);
        model().SetSpacerShaft(c.spacerShaft);
        distances(400, c.c2m, 100, c.f2f);
        // Set in all rows, so that the spacer shaft row misses nothing but C2M.
        dims.SetSS(120);
        dims.SetSS2M(200);
        model().CurrentSaveFolder = folder;
        // Starting from CONFIGURATION makes the last row meaningful: for a scene it has no view
        // for, confirm leaves the active view as it is.
        model().SetActiveView(V::CONFIGURATION);
        configuration->SetReturnScene(c.back);
        configuration->saveFolderPathHolder = c.holder;
        configuration->OnEnter();
        EXPECT_TRUE(model().ConfigurationGoingOn);

        configuration->OnConfirmButtonPressed();
        EXPECT_EQ(model().activeView(), c.view);
        // The remeasurement asks first.
        EXPECT_EQ(model().ConfirmRemeasurePopup() == State::ACTIVE, c.resample);
        // Compares the shared pointers, so it has to be the very scene that was handed in, not
        // just one of the same type. This holds for the last row too, although its view does not
        // change.
        EXPECT_EQ(model().activeScene(), c.back);
        EXPECT_FALSE(model().ConfigurationGoingOn);
    }
}

// The picker's button is a toggle. Confirm has to leave it closed in such a way that the next
// single press opens it, whether it was open or closed at the confirm.
TEST_F(Configuration, TheColourPickerOpensAgainAfterAConfirm) {
    // Runs one second of frames (60 ticks of 1/60 s) so that an opening or closing under way can
    // finish before the state is read.
    const auto settle = [] {
        for (int i = 0; i < 60; ++i)
            platform::FrameLoop::instance().tick(1.0 / 60);
    };
    configuration->SetReturnScene(makeScene<ReviewScene>());
    // Confirm is pressed first with the picker closed, then with it open.
    for (bool openFirst : {false, true}) {
        SCOPED_TRACE(openFirst);
        if (openFirst) {
            switcher->ColorPickerButton();
            settle();
            ASSERT_TRUE(switcher->colorPickerShown());
        }
        configuration->OnConfirmButtonPressed();
        settle();
        EXPECT_FALSE(switcher->colorPickerShown());
        switcher->ColorPickerButton();
        settle();
        EXPECT_TRUE(switcher->colorPickerShown());
        // Closes the picker again, so the second pass starts from the same state as the first.
        switcher->ColorPickerButton();
        settle();
    }
}

// Gives the job values that differ from the fresh state, resets, and checks them one by one. The
// unit system itself is kept; it decides which default the angle distance returns to.
TEST_F(Configuration, ResetAllStartsAFreshJobInImperialUnits) {
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    model().SetCustomCouplingDiameter(true);
    // 60 mm is neither unit's default (25.4 imperial, 100 metric), so the check below can tell a
    // reset from a value left alone.
    AngleErrorFormat::SetAnglePerMetricDistance(60);
    distances(400, 200, 100, 300);
    dims.SetFs2Fs(250);
    dims.SetMultiFeet(2, 500);
    model().MultiFeetAmount = 4;
    model().SetSoftFoot2Value(0.1f);
    scene.targetValuesCoupling.SetVerticalOffset(0.2f);
    scene.targetValuesFeet.SetHorizontalFootM1(0.3f);
    model().TargetValues = AppModel::TargetValuesType::COUPLING;
    model().CurrentWorkOrderId = 12;
    model().CurrentMachineName = QStringLiteral("Pump");
    model().CurrentWoTitle = QStringLiteral("Order");
    model().Saved = true;
    model().SetCurrentMeasurementPointIndex(2);
    switcher->setColor(3);
    selector.SelectMachine(7);
    // A picked but unconfirmed folder must go as well; otherwise a later confirm would compare
    // against a folder from the old job.
    configuration->saveFolderPathHolder = QStringLiteral("/x");

    configuration->ResetAll();
    // One inch. With metric units the same default would be 100 mm.
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 25.4f);
    EXPECT_EQ(model().CurrentWorkOrderId, -1);
    EXPECT_TRUE(model().CurrentMachineName.isEmpty() && model().CurrentWoTitle.isEmpty());
    // The folder for measurements without a machine, below the data directory set by the fixture.
    EXPECT_EQ(model().CurrentSaveFolder, data.filePath(QStringLiteral("UnspecifiedMeasurements")));
    EXPECT_TRUE(configuration->saveFolderPathHolder.isEmpty());
    // Unset means NaN and not 0 here. The list also takes in values this test never set, which
    // have to be unset after a reset all the same.
    for (float v :
         {dims.S2M(), dims.C2M(), dims.M2F(), dims.F2F(), dims.Fs2Fs(), dims.Fs2F(), dims.SS(),
          dims.SS2M(), dims.MultiFeet2(), model().SoftFoot2Value(),
          scene.targetValuesCoupling.VerticalOffset(), scene.targetValuesFeet.HorizontalFootM1()})
        EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(model().TargetValues, AppModel::TargetValuesType::UNDEFINED);
    EXPECT_EQ(model().activeView(), V::START);
    EXPECT_FALSE(model().Saved);
    // -1 means no point is selected; index 0 would be a valid one.
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    EXPECT_EQ(model().MultiFeetAmount, 2);
    EXPECT_EQ(selector.currentMachine(), 0);
    EXPECT_EQ(switcher->currentColorIndex(), 0);
    // The standard machine model shows, and only it.
    for (size_t i = 0; i < engines.size(); ++i)
        EXPECT_EQ(engines[i]->active(), i == ConfigurationController::standardMachineModel) << i;
    EXPECT_FALSE(model().ConfigurationGoingOn);
}

// The texts are looked up from the tolerance level when the screen is entered, but they must also
// react to a spacer shaft switched on while it is open.
TEST_F(Configuration, ToleranceTextsFollowTheLevelAndTheSpacerShaft) {
    model().SetToleranceLevel(1);
    configuration->OnEnter();
    // The line break is part of the text: the range is shown on two lines.
    EXPECT_EQ(configuration->rpm(), "2000-\r\n3000");
    EXPECT_EQ(configuration->angleTolerance(), "0.07");
    EXPECT_EQ(configuration->offsetTolerance(), "0.07");
    EXPECT_TRUE(configuration->offsetToleranceEnabled());
    // No OnEnter follows, so the change has to reach the controller through the model. The offset
    // tolerance then turns blank and disabled.
    model().SetSpacerShaft(true);
    EXPECT_EQ(configuration->offsetTolerance(), "");
    EXPECT_FALSE(configuration->offsetToleranceEnabled());
}

// Shows which of the two target groups the panel displays, and how values are signed, scaled and
// marked as turned.
TEST_F(Configuration, TargetValueGroupsAndTurnedSigns) {
    auto& c = scene.targetValuesCoupling;
    auto& f = scene.targetValuesFeet;
    configuration->OnEnter();
    // With no target set, neither group shows.
    EXPECT_FALSE(configuration->targetValuesCoupling() || configuration->targetValuesFeet());

    // One value is enough to bring up the feet group. OnEnter has to run again, as the groups are
    // read on entering.
    f.SetVerticalFootS1(0.5f);
    configuration->OnEnter();
    EXPECT_TRUE(configuration->targetValuesFeet());
    // S1's vertical value is the second of the eight entries. Positive values carry a plus sign,
    // unset ones appear as 0.00 without a sign.
    EXPECT_EQ(configuration->feetTargets(),
              QStringList({"0.00", "+0.50", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));

    // Coupling values win over the feet; unset ones show as 0.
    c.SetVerticalOffset(0.12f);
    // A slope, shown per 100 mm.
    c.SetVerticalAngle(-0.0005f);
    // The foot value of 0.5 is still set at this point, so the feet group is hidden because
    // coupling values exist, not because its own are gone.
    configuration->OnEnter();
    EXPECT_TRUE(configuration->targetValuesCoupling());
    EXPECT_FALSE(configuration->targetValuesFeet());
    // The angle comes first, then the offset: -0.0005 * 100 = -0.05, while the offset 0.12 is
    // shown unscaled.
    EXPECT_EQ(configuration->couplingTargets(), QStringList({"-0.05", "+0.12", "0.00", "0.00"}));
    // Marked for the negative entry only; neither a positive value nor zero counts as turned.
    EXPECT_EQ(configuration->couplingTargetsTurned(), QList<bool>({true, false, false, false}));
}

// A reference distance that is not the unit's default can only be a custom one, so entering the
// screen switches the custom diameter on for it. The label follows the unit system.
TEST_F(Configuration, EnteringSwitchesTheCustomDiameterOnForAnotherDistance) {
    struct Case {
        UnitSystem units;
        float mm;
        bool customAfter;
        const char* label;
    };
    // The same 100 mm is the default in metric but custom in imperial, where 100 / 25.4 = 3.937 is
    // shown as 3.94.
    const Case cases[] = {
        {UnitSystem::METRIC, 100, false, "100"},
        {UnitSystem::IMPERIAL, 25.4f, false, "1.00"},
        {UnitSystem::IMPERIAL, 100, true, "3.94"},
        {UnitSystem::METRIC, 60, true, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Has to come before the distance is set: while the custom diameter is off, the unit's
        // default is written into the distance, which would overwrite the row's value.
        model().SetCustomCouplingDiameter(false);
        model().SetUnitSystem(c.units);
        // Set after the unit system for the same reason; a change of units without a custom
        // diameter replaces the distance.
        AngleErrorFormat::SetAnglePerMetricDistance(c.mm);
        configuration->OnEnter();
        EXPECT_EQ(model().CustomCouplingDiameter(), c.customAfter);
        EXPECT_EQ(configuration->couplingDiameter(), c.label);
    }
}

// Follows the distance through typed entries, changes of unit and refused input. Its rule: a
// custom distance survives a change of units, a default one is replaced by the new unit's default.
TEST_F(Configuration, AngleReferenceDistance) {
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    model().SetCustomCouplingDiameter(true);
    // Typed in inches but stored in millimetres: 1.25 * 25.4 = 31.75.
    perDistance.InputFinishedCallback(QStringLiteral("1.25\""));
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 31.75f);

    // Without a custom diameter the unit's default follows the unit system.
    model().SetCustomCouplingDiameter(false);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 25.4f);
    model().SetUnitSystem(UnitSystem::METRIC);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 100.0f);

    model().SetCustomCouplingDiameter(true);
    // In metric units the typed number is taken as millimetres unchanged.
    perDistance.InputFinishedCallback(QStringLiteral("60"));
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
    // Going to imperial and back must neither convert nor round the custom 60 mm.
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    model().SetUnitSystem(UnitSystem::METRIC);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(true), "/60");

    // The distance controller only reports a refusal; the text the user sees is kept by the
    // configuration controller, so the two have to be connected.
    QObject::connect(&perDistance, &PerDistanceController::Refused, configuration.get(),
                     &ConfigurationController::Refuse);
    // Zero, an empty text, a negative number and something that is no number: each leaves the 60
    // mm in force.
    for (const char* refused : {"0", "", "-5", "abc"}) {
        SCOPED_TRACE(refused);
        perDistance.InputFinishedCallback(QString::fromLatin1(refused));
        EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
        EXPECT_FALSE(configuration->message().isEmpty());
    }
    // A valid entry also empties the message left by the refusals before it.
    perDistance.InputFinishedCallback(QStringLiteral("80"));
    EXPECT_TRUE(configuration->message().isEmpty());

    // The custom 80 mm is dropped at once for the metric default; no entering of the screen is
    // needed.
    model().SetCustomCouplingDiameter(false);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 100.0f);
}

// Goes through the real keys instead of calling the callback, so it covers how the keypad and the
// distance controller work together.
TEST_F(Configuration, KeypadStartsOnTheShownDistance) {
    AngleErrorFormat::SetAnglePerMetricDistance(100);
    perDistance.PerDistanceButtonOnClick();
    EXPECT_TRUE(keypad.numpadPanelActive());
    EXPECT_EQ(keypad.numpadText(), "100");
    // Three presses, one for each digit of the 100 it opened with.
    keypad.NumpadButtonOnClick(QStringLiteral("back"));
    keypad.NumpadButtonOnClick(QStringLiteral("back"));
    keypad.NumpadButtonOnClick(QStringLiteral("back"));
    keypad.NumpadButtonOnClick(QStringLiteral("6"));
    keypad.NumpadButtonOnClick(QStringLiteral("0"));
    keypad.ConfirmButtonOnClick();
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
    EXPECT_EQ(configuration->couplingDiameter(), "60");
}

// The keypad may close only on a valid distance or an abort. A refused confirm keeps it open, so
// the user can correct the text.
TEST_F(Configuration, ARefusedDiameterIsSaidAndTheKeypadStaysOpen) {
    QObject::connect(&perDistance, &PerDistanceController::Refused, configuration.get(),
                     &ConfigurationController::Refuse);
    model().SetCustomCouplingDiameter(true);
    AngleErrorFormat::SetAnglePerMetricDistance(60);
    perDistance.PerDistanceButtonOnClick();
    // The second pass carries on in the same open keypad: after "clear" the text is empty, and the
    // "0" is typed into that.
    for (const QStringList& keys : {QStringList{"clear"}, QStringList{"0"}}) {
        SCOPED_TRACE(keys.join(u' ').toStdString());
        for (const QString& key : keys)
            keypad.NumpadButtonOnClick(key);
        keypad.ConfirmButtonOnClick();
        EXPECT_TRUE(keypad.numpadPanelActive());
        EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
        EXPECT_FALSE(configuration->message().isEmpty());
    }
    // Removes the refused "0"; the two keys after it then give 75.
    keypad.NumpadButtonOnClick(QStringLiteral("back"));
    keypad.NumpadButtonOnClick(QStringLiteral("7"));
    keypad.NumpadButtonOnClick(QStringLiteral("5"));
    keypad.ConfirmButtonOnClick();
    EXPECT_FALSE(keypad.numpadPanelActive());
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 75.0f);
    EXPECT_TRUE(configuration->message().isEmpty());

    // An abort after a refusal closes the keypad on the distance as it was.
    perDistance.PerDistanceButtonOnClick();
    keypad.NumpadButtonOnClick(QStringLiteral("clear"));
    keypad.ConfirmButtonOnClick();
    keypad.AbortKeyboard();
    EXPECT_FALSE(keypad.numpadPanelActive());
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 75.0f);
}

// This controller has lines but no camera, so the fitting line shows as soon as the button is
// pressed, without any frame ticks. One line exists for each combination of turned screen and
// spacer shaft.
TEST_F(Configuration, TheDiameterLineShowsOnTheCouplingWhileTheDistanceIsTyped) {
    // Owns the nodes and is declared before the controller, which keeps bare pointers to them and
    // must therefore be destroyed first.
    std::vector<std::unique_ptr<platform::Node>> nodes;
    // The returned pointer stays valid when the vector grows, since only the unique_ptrs are
    // moved, not the nodes.
    const auto node = [&nodes] {
        nodes.push_back(std::make_unique<platform::Node>(QStringLiteral("n")));
        return nodes.back().get();
    };
    // By position: the four lines in the order plain, flipped, spacer shaft, spacer shaft flipped,
    // and the stationary machine last.
    PerDistanceController::Lines lines{node(), node(), node(), node(), node()};
    PerDistanceController entry(&scene.model, &keypad, lines);
    // Start hidden, so a line found active later was shown by the controller.
    for (platform::Node* line :
         {lines.DistLine, lines.DistLineFlipped, lines.DistLineSS, lines.DistLineSSFlipped})
        line->setActive(false);
    struct Case {
        bool flipped, spacerShaft;
        platform::Node* line;
    };
    const Case cases[] = {{false, false, lines.DistLine},
                          {true, false, lines.DistLineFlipped},
                          {false, true, lines.DistLineSS},
                          {true, true, lines.DistLineSSFlipped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flipped) * 2 + int(c.spacerShaft));
        model().ScreenFlipped = c.flipped;
        model().SetSpacerShaft(c.spacerShaft);
        entry.PerDistanceButtonOnClick();
        // Checks all four, so a second line shown by mistake is noticed as well.
        for (platform::Node* line :
             {lines.DistLine, lines.DistLineFlipped, lines.DistLineSS, lines.DistLineSSFlipped})
            EXPECT_EQ(line->active(), line == c.line);
        // The stationary machine stands behind a spacer shaft's line only.
        EXPECT_EQ(lines.StationaryMachine->active(), c.spacerShaft);
        // Confirming the distance as shown is a valid answer. It hides the line and brings the
        // stationary machine back if it was hidden.
        keypad.ConfirmButtonOnClick();
        EXPECT_FALSE(c.line->active());
        EXPECT_TRUE(lines.StationaryMachine->active());
    }
}

// Uses the real scene data, so a node renamed or moved there makes the lookup fail here.
TEST_F(Configuration, TheScenesDimensionArrowsShowWhileTheScreenShows) {
    // Owns the nodes the arrows point to, so it must outlive the controller created further down.
    std::unique_ptr<platform::Node> root = platform::SceneLoader::load("vy_zev");
    ASSERT_NE(root, nullptr);
    const ConfigurationController::Arrows a = ConfigurationController::Arrows::FromScene(*root);
    // Stops the test on a missing node, as the checks below dereference these pointers.
    for (platform::Node* arrows :
         {a.ConfigDistArrows.data(), a.ConfigDistArrowsFlipped.data(),
          a.ConfigDistSpacerShaftArrows.data(), a.ConfigDistSpacerShaftArrowsFlipped.data(),
          a.ConfigDistC2MArrows.data(), a.ConfigDistC2MArrowsFlipped.data()})
        ASSERT_NE(arrows, nullptr);
    EXPECT_FALSE(a.ConfigDistArrows->activeInHierarchy() ||
                 a.ConfigDistArrowsFlipped->activeInHierarchy());
    // The parts left out at the end are value-initialised, so their pointers are null.
    ConfigurationController screen(
        ConfigurationController::Parts{&scene.model, &dims, a, nullptr, nullptr, nullptr});
    screen.InitializeScene();
    screen.Start();
    struct Case {
        bool flipped, spacerShaft;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(int(c.flipped) * 2 + int(c.spacerShaft));
        model().ScreenFlipped = c.flipped;
        model().SetSpacerShaft(c.spacerShaft);
        screen.OnEnter();
        // The flipped screen has its own set of arrows; just the set for the current side is
        // looked at while the screen shows.
        platform::Node* side = c.flipped ? a.ConfigDistArrowsFlipped : a.ConfigDistArrows;
        EXPECT_TRUE(side->activeInHierarchy());
        EXPECT_TRUE(side->find(u"S2M")->activeInHierarchy());
        // The spacer shaft arrows and the C2M arrows exclude each other: with a shaft the first
        // show, without it the second.
        EXPECT_EQ((c.flipped ? a.ConfigDistSpacerShaftArrowsFlipped : a.ConfigDistSpacerShaftArrows)
                      ->activeInHierarchy(),
                  c.spacerShaft);
        EXPECT_EQ(
            (c.flipped ? a.ConfigDistC2MArrowsFlipped : a.ConfigDistC2MArrows)->activeInHierarchy(),
            !c.spacerShaft);
        // The spacer shaft switched while the screen shows.
        model().SetSpacerShaft(!c.spacerShaft);
        // The shaft was just inverted in the model, so the C2M arrows now show exactly when the
        // row began with a shaft. OnEnter was not called again.
        EXPECT_EQ(
            (c.flipped ? a.ConfigDistC2MArrowsFlipped : a.ConfigDistC2MArrows)->activeInHierarchy(),
            c.spacerShaft);
        screen.OnExit();
        EXPECT_FALSE(a.ConfigDistArrows->activeInHierarchy() ||
                     a.ConfigDistArrowsFlipped->activeInHierarchy());
    }
}

// The pictures depend on the shaft alone; a diameter shows when the custom diameter is on, and
// then on the picture that is visible.
TEST_F(Configuration, TheCouplingPicturesFollowTheSpacerShaftAndTheCustomDiameter) {
    SpacerShaftHandler handler(&scene.model);
    // Both flags are set before Start, so the first row checks that the handler takes over the
    // state it finds and does not wait for a change.
    model().SetSpacerShaft(true);
    model().SetCustomCouplingDiameter(true);
    handler.Start();
    struct Case {
        bool spacerShaft, custom;
        bool image, plain, ssDiameter, plainDiameter;
    };
    // From one row to the next a single flag changes, so each flag's change has to be enough to
    // update the pictures.
    const Case cases[] = {
        {true, true, true, false, true, false},
        {false, true, false, true, false, true},
        {false, false, false, true, false, false},
        {true, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.spacerShaft) * 2 + int(c.custom));
        model().SetSpacerShaft(c.spacerShaft);
        model().SetCustomCouplingDiameter(c.custom);
        EXPECT_EQ(handler.spacerShaftImage(), c.image);
        EXPECT_EQ(handler.nonSpacerShaftObjects(), c.plain);
        EXPECT_EQ(handler.spacerShaftCouplingDiameter(), c.ssDiameter);
        EXPECT_EQ(handler.nonSpacerShaftCouplingDiameter(), c.plainDiameter);
    }
}

// The button needs a custom diameter and a view that allows the entry; ALIGNMENT and
// FEET_LOCK_ADJUST keep it disabled even with a custom diameter.
TEST_F(Configuration, PerDistanceButtonsTakeTapsOnlyWithACustomDiameterOffTheLiveScreens) {
    struct Case {
        V view;
        bool custom, enabled;
    };
    const Case cases[] = {
        {V::RESULT, true, true},     {V::RESULT, false, false},
        {V::ALIGNMENT, true, false}, {V::FEET_LOCK_ADJUST, true, false},
        {V::SHIMS, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.view));
        // Off before the button starts, so that switching it on below is a real change and makes
        // the button evaluate the view.
        model().SetCustomCouplingDiameter(false);
        model().SetActiveView(c.view);
        PerDistButtonScript button(&scene.model, &perDistance);
        button.Start();
        // Evaluated at the start and when the switch changes, not on a change of view.
        EXPECT_FALSE(button.enabled());
        model().SetCustomCouplingDiameter(c.custom);
        EXPECT_EQ(button.enabled(), c.enabled);
    }

    // Not started, as OnClick goes straight to the distance controller. The abort below leaves the
    // shared keypad closed.
    PerDistButtonScript button(&scene.model, &perDistance);
    button.OnClick();
    EXPECT_TRUE(keypad.numpadPanelActive());
    keypad.AbortKeyboard();

    platform::LogCapture log;
    // Without a distance controller a tap must do no more than log.
    PerDistButtonScript orphan(&scene.model, nullptr);
    orphan.OnClick();
    EXPECT_TRUE(log.contains("ZQT PerDistButton OnClick could not find component."))
        << log.lines().join('\n').toStdString();
}

// The popup's switch is on only if the diameter is custom and the configuration screen is the one
// showing; after OnExit it stays off even for a custom diameter.
TEST_F(Configuration, TheCouplingButtonsDiameterSwitchSaysWhetherTheDiameterIsItsOwn) {
    ScreenDimmer dimmer;
    Popups::CouplingSelectPopup popup(&scene.model, &dimmer);
    popup.Start();
    // The popup is the last part, so the unused ones before it have to be written out as null.
    ConfigurationController screen(ConfigurationController::Parts{
        &scene.model, &dims, {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &popup});
    screen.InitializeScene();
    screen.Start();
    struct Case {
        bool custom, entered, toggle;
    };
    for (const Case& c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(int(c.custom) * 2 + int(c.entered));
        // Closes the popup from the previous row, so that ACTIVE below results from this click.
        model().SetCouplingSelectPopup(State::INACTIVE);
        model().SetCustomCouplingDiameter(c.custom);
        if (c.entered)
            screen.OnEnter();
        else
            screen.OnExit();
        screen.OnCouplingClicked();
        EXPECT_EQ(model().CouplingSelectPopup(), State::ACTIVE);
        EXPECT_EQ(popup.couplingDiameterToggle(), c.toggle);
    }
}

// The reference distance's entry with the camera going to the coupling: the panels in
// its way hidden meanwhile, the diameter line once the camera is there, all put back on
// the answer.
struct DiameterEntry : Configuration {
    // Stands in for the app's panels: it remembers what is shown and counts the requests to show
    // the arrows again.
    struct Panels : PerDistanceController::Panels {
        std::map<Panel, bool> shown{{Panel::Configuration, true},
                                    {Panel::ConfigurationFlipped, false},
                                    {Panel::Result, true}};
        int arrows = 0;
        bool PanelShown(Panel panel) const override { return shown.at(panel); }
        void ShowPanel(Panel panel, bool on) override { shown[panel] = on; }
        void ShowConfigArrows() override { ++arrows; }
    };
    DiameterEntry() {
        // The rig is given its anchor before Start. Moving the camera means moving this node.
        rig.MainCameraAnchor = &anchor;
        rig.Start();
        // The look-at target in force before an entry; the tests expect it back after the answer.
        rig.CurrentCameraTarget = &before;
        anchor.setPosition(start);
        // The two paths end at different places, and the flipped one does not begin where the
        // anchor stands. That tells a camera put back where it was from one put at its path's
        // beginning.
        paths.CameraSpline = platform::Spline({start, QVector3D(0, 10, 10)});
        paths.CameraSplineFlipped = platform::Spline({-start, QVector3D(0, 10, -10)});
        paths.CameraTarget = &target;
        paths.CameraTargetFlipped = &targetFlipped;
        for (platform::Node* line : {&line, &lineFlipped, &lineSS, &lineSSFlipped})
            line->setActive(false);
        entry.SetCamera(&rig, paths, &panels);
        model().SetCustomCouplingDiameter(true);
    }
    // Advances the frame loop in steps of 0.05 s. The 1e-9 absorbs rounding in the summed time,
    // which could otherwise add a step: 0.6 s has to be exactly 12 ticks.
    static void tick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            platform::FrameLoop::instance().tick(0.05);
    }
    const QVector3D start{-7, 23, 25};
    platform::Node anchor{QStringLiteral("MainCameraAnchor")}, before{QStringLiteral("Before")};
    platform::Node target{QStringLiteral("T")}, targetFlipped{QStringLiteral("TF")};
    platform::Node line{QStringLiteral("L")}, lineFlipped{QStringLiteral("LF")};
    platform::Node lineSS{QStringLiteral("LS")}, lineSSFlipped{QStringLiteral("LSF")};
    platform::Node machine{QStringLiteral("M")};
    Cameras rig;
    PerDistanceController::CameraPaths paths;
    Panels panels;
    // Declared last, as it takes the addresses of the nodes above, and so destroyed before them.
    PerDistanceController entry{
        &scene.model, &keypad,
        PerDistanceController::Lines{&line, &lineFlipped, &lineSS, &lineSSFlipped, &machine}};
};

// Runs both ways of opening the entry, each on the normal and the turned screen. They share the
// camera path but differ in the look-at target, the stationary machine and the arrows.
TEST_F(DiameterEntry, TheCameraGoesToTheCouplingAndBack) {
    using P = Panels::Panel;
    struct Case {
        const char* name;
        bool second, flipped;
        P configPanel;
        // The first form keeps the target it finds; the second looks at the target belonging to
        // the screen's side.
        platform::Node* lookAt;
        platform::Node* line;
        QVector3D end;
    };
    const Case cases[] = {
        {"first", false, false, P::Configuration, &before, &line, QVector3D(0, 10, 10)},
        {"first, turned", false, true, P::ConfigurationFlipped, &before, &lineFlipped,
         QVector3D(0, 10, -10)},
        {"second", true, false, P::Configuration, &target, &line, QVector3D(0, 10, 10)},
        {"second, turned", true, true, P::ConfigurationFlipped, &targetFlipped, &lineFlipped,
         QVector3D(0, 10, -10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().ScreenFlipped = c.flipped;
        // Just the configuration panel of the current side starts visible, together with the
        // result panel, so the test sees that those two are hidden and brought back.
        panels.shown = {{P::Configuration, !c.flipped},
                        {P::ConfigurationFlipped, c.flipped},
                        {P::Result, true}};
        panels.arrows = 0;
        if (c.second)
            entry.PerDistanceButtonOnClick2();
        else
            entry.PerDistanceButtonOnClick();
        EXPECT_TRUE(keypad.numpadPanelActive());
        // The panels go at the press itself, before a single frame has run.
        EXPECT_FALSE(panels.shown[c.configPanel] || panels.shown[P::Result]);
        EXPECT_EQ(rig.CurrentCameraTarget, c.lookAt);
        // The camera is still under way after 0.6 s and has arrived after 0.8 s; the line may not
        // show until then.
        tick(0.6);
        EXPECT_FALSE(c.line->active());
        tick(0.2);
        // The end is reached by interpolation, so a small float difference is allowed.
        EXPECT_TRUE(qFuzzyCompare(anchor.position(), c.end)) << anchor.position().z();
        EXPECT_TRUE(c.line->active());
        // Only the first form steps the stationary machine aside (for a spacer shaft).
        EXPECT_EQ(machine.active(), c.second);

        keypad.NumpadButtonOnClick(QStringLiteral("6"));
        keypad.NumpadButtonOnClick(QStringLiteral("0"));
        keypad.ConfirmButtonOnClick();
        EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 60.0f);
        EXPECT_FALSE(c.line->active());
        EXPECT_TRUE(machine.active());
        EXPECT_TRUE(panels.shown[c.configPanel] && panels.shown[P::Result]);
        // No tick since the confirm: the camera jumps back instead of travelling, which is why the
        // comparison can be exact.
        EXPECT_EQ(anchor.position(), start);
        EXPECT_EQ(rig.CurrentCameraTarget, &before);
        // The second form asks for the configuration arrows once on the answer, the first not at
        // all.
        EXPECT_EQ(panels.arrows, c.second ? 1 : 0);
    }
}

// An answer during the camera's travel has to cancel the move as well as restore the view;
// otherwise later frames would carry the camera on to the coupling and show the line.
TEST_F(DiameterEntry, AnAnswerBeforeTheCameraArrivesEndsItsMove) {
    entry.PerDistanceButtonOnClick2();
    // Well short of the arrival, which takes more than 0.6 s.
    tick(0.3);
    keypad.AbortKeyboard();
    EXPECT_EQ(anchor.position(), start);
    // Long enough for the move to have finished, had it still been running.
    tick(1);
    EXPECT_EQ(anchor.position(), start);
    EXPECT_FALSE(line.active());
    EXPECT_EQ(rig.CurrentCameraTarget, &before);
    // The panels were put back once, and a refused answer leaves them so.
    entry.PerDistanceButtonOnClick();
    keypad.NumpadButtonOnClick(QStringLiteral("clear"));
    keypad.ConfirmButtonOnClick();
    EXPECT_TRUE(keypad.numpadPanelActive());
    // The refusal leaves the keypad open, yet the panels are already back, so the message can be
    // seen.
    EXPECT_TRUE(panels.shown[Panels::Panel::Configuration]);
    keypad.AbortKeyboard();
    EXPECT_TRUE(panels.shown[Panels::Panel::Configuration]);
}

// Adds the steps for storing a machine under a typed name, and helpers that read back what reached
// the disk.
struct NewMachine : Configuration {
    // The store button pressed and the prompt answered (none: cancelled).
    void store(const std::optional<QString>& name) {
        configuration->OnNewMachineButtonPressed();
        // The prompt is open only after a frame has passed, and the answer likewise gets a tick of
        // its own below.
        platform::FrameLoop::instance().tick(1.0 / 60);
        // A failure here leaves store() only; the calling test goes on.
        ASSERT_TRUE(field.isOpen());
        if (name) {
            field.SetText(*name);
            field.Done();
        } else {
            field.Cancel();
        }
        platform::FrameLoop::instance().tick(1.0 / 60);
    }
    // Folder names sorted by name, so they can be compared as a list. It is empty if LocalMachines
    // does not exist yet.
    QStringList machineFolders() const {
        return QDir(data.filePath(QStringLiteral("LocalMachines")))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The lines of a machine's record without blank ones, or an empty list if the file cannot be
    // opened.
    QStringList record(const QString& machine) const {
        QFile f(CloudHelpers::LocalMachineSavePath(machine) + QStringLiteral("/machine.data"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

// The new machine is current as soon as its record is written; the picture is still outstanding
// while these checks run.
TEST_F(NewMachine, ANameThatIsTakenIsNumberedAndTheMachineBecomesCurrent) {
    // With both folders present, the first free name is Pump(2).
    for (const char* taken : {"Pump", "Pump(1)"})
        QDir().mkpath(CloudHelpers::LocalMachineSavePath(QString::fromLatin1(taken)));
    dims.SetF2F(400);
    selector.SelectMachine(7);
    model().CurrentWorkOrderId = 3;
    store(QStringLiteral("Pump"));

    // The list is wrapped in parentheses because the macro would take the commas in the braces as
    // separate arguments.
    EXPECT_EQ(machineFolders(), (QStringList{"Mdir_Pump", "Mdir_Pump(1)", "Mdir_Pump(2)"}));
    const QStringList lines = record(QStringLiteral("Pump(2)"));
    EXPECT_TRUE(lines.contains("Machine name:\tPump(2)"));
    EXPECT_TRUE(lines.contains("Stationary machine type\t7"));
    EXPECT_TRUE(lines.contains("Dist F-F\t400"));
    EXPECT_EQ(model().CurrentMachineName, "Pump(2)");
    EXPECT_EQ(model().CurrentSaveFolder, CloudHelpers::LocalMachineSavePath("Pump(2)"));
    // The stored machine no longer belongs to work order 3.
    EXPECT_EQ(model().CurrentWorkOrderId, -1);
    EXPECT_EQ(configuration->machineName(), "Pump(2)");
    EXPECT_TRUE(configuration->machineNameShown());
    // The middle of the window, 1.3 times as wide as high.
    EXPECT_EQ(files.asked, QRect(258, 216, 1404, 864));

    // A second tap while the picture is on its way asks nothing.
    configuration->OnNewMachineButtonPressed();
    platform::FrameLoop::instance().tick(1.0 / 60);
    EXPECT_FALSE(field.isOpen());
    // Delivers the held callback, which ends the storing and makes the button ask again.
    files.picture(true);
    EXPECT_FALSE(configuration->storingMachine());
    configuration->OnNewMachineButtonPressed();
    platform::FrameLoop::instance().tick(1.0 / 60);
    EXPECT_TRUE(field.isOpen());
}

// The name becomes part of a folder's path, so an empty one or one with a separator or ".." is
// refused with a message. A cancel is no mistake and stays silent.
TEST_F(NewMachine, ACancelOrARefusedNameWritesNothing) {
    model().CurrentMachineName = QStringLiteral("Before");
    const QString folder = model().CurrentSaveFolder;
    struct Case {
        // No value means the prompt was cancelled; an empty string means it was confirmed without
        // a name.
        std::optional<QString> name;
        bool told;
    };
    const Case cases[] = {
        {std::nullopt, false},         {QString(), true},
        {QStringLiteral("a/b"), true}, {QStringLiteral("../x"), true},
        {QStringLiteral(".."), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("cancelled").toStdString());
        // Empties the message, so one found afterwards belongs to this row.
        configuration->Refuse({});
        store(c.name);
        EXPECT_TRUE(machineFolders().isEmpty());
        EXPECT_EQ(model().CurrentMachineName, "Before");
        EXPECT_EQ(model().CurrentSaveFolder, folder);
        EXPECT_EQ(configuration->message().isEmpty(), !c.told);
        // Storing has to be over after a cancel or a refusal too, or the button would stay blocked
        // for the next try.
        EXPECT_FALSE(configuration->storingMachine());
    }
}

// The record is written before the machine becomes current. If that fails, the model keeps its
// state and the message passes on the reason given by the saver.
TEST_F(NewMachine, AFailedRecordIsToldAndTheMachineDoesNotBecomeCurrent) {
    files.failWrite = true;
    store(QStringLiteral("Fan"));
    EXPECT_TRUE(machineFolders().isEmpty());
    EXPECT_TRUE(model().CurrentMachineName.isEmpty());
    EXPECT_NE(model().CurrentSaveFolder, CloudHelpers::LocalMachineSavePath("Fan"));
    EXPECT_TRUE(configuration->message().contains("disk full"));
    EXPECT_FALSE(configuration->storingMachine());
    // The callback is still empty: no picture is asked for when the record could not be written.
    EXPECT_FALSE(files.picture);
}

}  // namespace
