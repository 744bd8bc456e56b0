// The numeric keypad of the distance and value views: when it is up, its label
// and confirm key, its limits in both unit systems, its presets and the camera
// moves of the horizontal workflow.
#include <gtest/gtest.h>

#include <QHash>
#include <cmath>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/formats/ValueFormats.h"
#include "tests/view/ViewFixture.h"
#include "zev/NumpadController.h"

namespace {

using View = AppModel::ViewId;
using ViewControllers::NumpadScreen;

// A distance nobody has entered yet; the keypad presets nothing from it.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A scene whose transition state the test sets.
class MovableScene : public NullScene {
public:
    // The controller's callback reacts only while this is true, so a test sets it by hand to
    // imitate a camera move in progress.
    bool moving = false;
    bool IsInTransition() override { return moving; }
};

// The measurement scene as the keypad sees it: it notes each camera move.
class FakeMeasurementScene : public IMeasurementScene {
public:
    ScenePtr Scene() override { return scene; }
    QString CurrentPerspectiveName() override { return current; }
    // The new name becomes current at once, with no move to wait for. A second request for the
    // same distance therefore finds the camera already there.
    void GoToPerspective(const QString& name) override {
        moves.append(QStringLiteral("go ") + name);
        current = name;
    }
    // Noted under its own prefix, so a recorded list tells a placement from a move and keeps their
    // order, as in "place SpacerShaftToMovable", "go MovableToFoot".
    void SetCurrentPerspective(const QString& name) override {
        moves.append(QStringLiteral("place ") + name);
        current = name;
    }
    void FinishMove() override { moves.append(QStringLiteral("finish")); }

    // Kept under its concrete type, because Scene() hands it out as a plain ScenePtr through which
    // moving could not be set.
    std::shared_ptr<MovableScene> scene = std::make_shared<MovableScene>();
    QString current;
    QStringList moves;
    // Filled in by MakeMeasurementScene. Nothing in this fake calls it; a test does, to play a
    // change of scene state.
    std::function<void()> onStateChange;
};

// Describes a distance screen. The shaft distance gets a minimum of 10, the others -9999; the
// maximum and the sign rule stay at the defaults of NumpadScreen.
NumpadScreen distance(View id) {
    NumpadScreen s;
    s.id = id;
    s.distanceInput = true;
    s.MinValue = id == View::S2_M ? 10 : -9999;
    return s;
}

// Runs the real keypad controller on the recorded model, with a table of input screens and a fake
// measurement scene around it. Tests change the stored values or the table, switch views with
// open() and read the controller's properties, the model's text and the noted moves.
class Numpad : public viewtest::RecordedScene {
protected:
    // The base class comes first because model() is used right after it. The target value models
    // are attached before the controller is built and started, so it starts with them in place.
    void SetUp() override {
        RecordedScene::SetUp();
        // MultiFeet5 is deliberately not in this list: one test needs a distance view that has no
        // descriptor.
        for (View v :
             {View::S2_M, View::SS, View::SS2M, View::C2_M, View::M2_F, View::F2_F, View::FS2_FS,
              View::FS2_F, View::MultiFeet1, View::MultiFeet2, View::MultiFeet3})
            screens.insert(v, distance(v));
        // One descriptor serves the value views, with just the id changed before each insert; its
        // limits stay at the defaults.
        NumpadScreen value;
        for (View v : {View::TOVA, View::TOHA, View::TOVO, View::TOHO, View::TOHF2_S}) {
            value.id = v;
            screens.insert(v, value);
        }
        NumpadScreen bolts;
        bolts.id = View::BOLTS;
        bolts.MinValue = 3;
        bolts.MaxValue = 99;
        bolts.allowNegative = false;
        screens.insert(View::BOLTS, bolts);

        // The model gets the addresses of the fixture's own members, so a test can set a target in
        // coupling or feet and the controller finds it through the model.
        model().targetValuesCoupling = &coupling;
        model().targetValuesFeet = &feet;
        numpad =
            std::make_unique<ViewControllers::ZEV::NumpadController>(&model(), &dims, &sceneData);
        numpad->InitializeScene();
        numpad->Start();
    }

    // The previous view is recorded before the active one changes, so whoever reacts to
    // SetActiveView already reads the right predecessor. Going from S2_M to REVIEW, it sees S2_M
    // as the previous view.
    void open(View view) {
        model().SetPreviousView(model().activeView());
        model().SetActiveView(view);
    }
    // Replaces the whole text in one go instead of pressing keys, which allows texts such as "NaN"
    // as well.
    void type(const QString& text) { model().SetCurrentNumpadInput(text); }

    // Looked up anew at each request, so a descriptor that a test edits, inserts or removes counts
    // from the next evaluation on.
    QHash<View, NumpadScreen> screens;
    ZevMachineDimensionsModel dims;
    Models::TargetValuesCoupling coupling;
    Models::TargetValuesFeet feet;
    std::shared_ptr<FakeMeasurementScene> measurement = std::make_shared<FakeMeasurementScene>();
    ScenePtr targetScene = std::make_shared<NullScene>();
    // The workflow's input screens and the fake measurement scene.
    struct SceneData : ViewControllers::NumpadController::SceneData {
        explicit SceneData(Numpad* test) : test(test) {}
        // Views without an entry, such as REVIEW, TOLERANCE and MultiFeet5, yield nullopt, which
        // tells the controller that there is no input screen. Otherwise it gets a copy, so it
        // cannot change the table.
        std::optional<NumpadScreen> ActiveInputScreen() const override {
            const auto it = test->screens.constFind(test->model().activeView());
            if (it == test->screens.constEnd())
                return std::nullopt;
            return *it;
        }
        // The animation curve is ignored. The callback is kept for the tests, and the scene
        // returned is the fixture's own, so they can read the moves the controller asks for.
        std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
            const platform::AnimationCurve&, std::function<void()> onStateChange) const override {
            test->measurement->onStateChange = std::move(onStateChange);
            return test->measurement;
        }
        Numpad* test;
    } sceneData{this};
    // Declared last and so destroyed first: the controller was given the addresses of dims and
    // sceneData, which must outlive it.
    std::unique_ptr<ViewControllers::ZEV::NumpadController> numpad;
};

// Opening the view also sets InitialNumpadState, and leaving it takes the confirm key down
// together with the panel.
TEST_F(Numpad, IsUpExactlyOnDistanceViewsAndArmsTheFirstKey) {
    EXPECT_FALSE(numpad->numpadPanelActive());
    open(View::S2_M);
    EXPECT_TRUE(numpad->numpadPanelActive());
    EXPECT_TRUE(model().InitialNumpadState);
    open(View::REVIEW);
    EXPECT_FALSE(numpad->numpadPanelActive());
    EXPECT_FALSE(numpad->checkmarkButtonActive());
}

// What counts is the descriptor, not the kind of view: without one the controller shows no panel,
// arms no first key and leaves the camera where it is.
TEST_F(Numpad, ADistanceViewWithoutADescriptorLeavesTheKeypadAlone) {
    open(View::MultiFeet5);  // no descriptor here
    EXPECT_FALSE(numpad->numpadPanelActive());
    EXPECT_FALSE(model().InitialNumpadState);
    EXPECT_TRUE(measurement->moves.isEmpty());
}

TEST_F(Numpad, LabelAndConfirmKeyFollowTheTextAndTheLimits) {
    const struct Case {
        ::UnitSystem system;
        View view;
        const char* input;
        // Holds the inch sign, which is not Latin-1, so it is read as UTF-8 below, unlike the
        // input.
        const char* label;
        bool confirm;
    } cases[] = {
        // The shaft distance: 10 to 9999 mm, and never a zero.
        {::UnitSystem::METRIC, View::S2_M, "", " mm", false},
        {::UnitSystem::METRIC, View::S2_M, "0", "0 mm", false},
        {::UnitSystem::METRIC, View::S2_M, "5", "5 mm", false},
        {::UnitSystem::METRIC, View::S2_M, "10", "10 mm", true},
        {::UnitSystem::METRIC, View::S2_M, "9999", "9999 mm", true},
        {::UnitSystem::METRIC, View::S2_M, "10000", "10000 mm", false},
        {::UnitSystem::METRIC, View::S2_M, "-0", "-0 mm", false},
        {::UnitSystem::METRIC, View::S2_M, "-", "- mm", false},
        {::UnitSystem::METRIC, View::S2_M, "NaN", " mm", false},
        // In inch the same limits: 10 / 25.4 to 9999 / 25.4.
        {::UnitSystem::IMPERIAL, View::S2_M, "0.39", "0.39 ″", false},
        {::UnitSystem::IMPERIAL, View::S2_M, "0.4", "0.4 ″", true},
        {::UnitSystem::IMPERIAL, View::S2_M, "393.6", "393.6 ″", true},
        {::UnitSystem::IMPERIAL, View::S2_M, "393.7", "393.7 ″", false},
        // Other distances may be zero or negative.
        {::UnitSystem::METRIC, View::C2_M, "0", "0 mm", true},
        {::UnitSystem::METRIC, View::C2_M, "-0", "-0 mm", true},
        {::UnitSystem::METRIC, View::C2_M, "-9999", "-9999 mm", true},
        {::UnitSystem::METRIC, View::C2_M, "-10000", "-10000 mm", false},
        {::UnitSystem::METRIC, View::C2_M, "", " mm", false},
        {::UnitSystem::IMPERIAL, View::F2_F, "-393.6", "-393.6 ″", true},
        // Values keep their limits in the shown unit.
        {::UnitSystem::IMPERIAL, View::TOVO, "5000", "5000 ″", true},
        {::UnitSystem::IMPERIAL, View::TOVO, "-0", "-0 ″", true},
        // Bolts: 3 to 99, and never a zero.
        {::UnitSystem::METRIC, View::BOLTS, "3", "3 mm", true},
        {::UnitSystem::METRIC, View::BOLTS, "2", "2 mm", false},
        {::UnitSystem::METRIC, View::BOLTS, "100", "100 mm", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.view)).arg(c.input).toStdString());
        model().SetUnitSystem(c.system);
        open(c.view);
        // Typed after the view is open, because opening may itself preset the text from a stored
        // distance.
        type(QString::fromLatin1(c.input));
        EXPECT_EQ(numpad->numpadText(), QString::fromUtf8(c.label));
        EXPECT_EQ(numpad->checkmarkButtonActive(), c.confirm);
        // Closes the keypad, so that the next row, often for the same view, is a change of view
        // again.
        open(View::REVIEW);
    }
}

// A custom unit and the mils flag both win over the inch sign that the imperial system would give.
TEST_F(Numpad, AScreensOwnUnitReplacesTheUnitSystemsUnit) {
    screens[View::TOVA].customUnit = QStringLiteral("mm/100mm");
    screens[View::TOVO].DisplayMils = true;
    model().SetUnitSystem(::UnitSystem::IMPERIAL);
    open(View::TOVA);
    type(QStringLiteral("0.5"));
    EXPECT_EQ(numpad->numpadText(), "0.5 mm/100mm");
    open(View::TOVO);
    type(QStringLiteral("2"));
    EXPECT_EQ(numpad->numpadText(), "2 mils");
}

// Covering the point depends on view and unit: the shaft distance takes whole millimetres but
// fractions of an inch, while SS and MultiFeet1 keep the point in metric too. The sign is covered
// for BOLTS, whose descriptor forbids negatives; a positive minimum alone, as on S2_M, does not
// cover it.
TEST_F(Numpad, TheSignAndPointKeysAreCoveredWhereTheyMakeNoSense) {
    const struct {
        ::UnitSystem system;
        View view;
        bool pointCovered;
        bool signCovered;
    } cases[] = {
        {::UnitSystem::METRIC, View::S2_M, true, false},
        {::UnitSystem::METRIC, View::FS2_F, true, false},
        {::UnitSystem::METRIC, View::SS, false, false},
        {::UnitSystem::METRIC, View::MultiFeet1, false, false},
        {::UnitSystem::METRIC, View::TOVA, false, false},
        {::UnitSystem::IMPERIAL, View::S2_M, false, false},
        {::UnitSystem::METRIC, View::BOLTS, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        model().SetUnitSystem(c.system);
        open(c.view);
        EXPECT_EQ(numpad->hidePointActive(), c.pointCovered);
        EXPECT_EQ(numpad->hideNegativeActive(), c.signCovered);
    }
}

// Metric presets are rounded to whole millimetres. Inch presets are divided by 25.4 and cut to at
// most two decimals without trailing zeros: 300 / 25.4 = 11.811 gives "11.81", and 25.4 gives "1".
TEST_F(Numpad, PresetsTheStoredDistanceInTheUnitItIsTypedIn) {
    const struct {
        ::UnitSystem system;
        float mm;
        const char* preset;
    } cases[] = {
        {::UnitSystem::METRIC, 12.345f, "12"},
        {::UnitSystem::METRIC, 12.5f, "12"},  // ties go to the even number
        {::UnitSystem::METRIC, 13.5f, "14"},
        {::UnitSystem::METRIC, 1234.7f, "1235"},
        {::UnitSystem::IMPERIAL, 25.4f, "1"},
        {::UnitSystem::IMPERIAL, 300.0f, "11.81"},
        {::UnitSystem::IMPERIAL, 260.35f, "10.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mm);
        model().SetUnitSystem(c.system);
        // Stored before the view opens, since the preset is taken at that moment.
        dims.SetS2M(c.mm);
        open(View::S2_M);
        EXPECT_EQ(model().CurrentNumpadInput(), QLatin1String(c.preset));
        EXPECT_EQ(numpad->initialInputValue, QLatin1String(c.preset));
        open(View::REVIEW);
    }
}

// With nothing stored, the text "77" survives but the remembered initial value is cleared, so an
// older screen's value cannot be brought back here. TryUsePreviousValue reports the missing value
// by returning false.
TEST_F(Numpad, AMissingDistanceLeavesTheText) {
    type(QStringLiteral("77"));
    numpad->initialInputValue = QStringLiteral("old");
    open(View::M2_F);
    EXPECT_EQ(model().CurrentNumpadInput(), "77");
    EXPECT_EQ(numpad->initialInputValue, "");
    EXPECT_FALSE(numpad->TryUsePreviousValue(NaN));
}

// The half is rounded like a stored distance, ties to even: 301 / 2 = 150.5 gives "150", 303 / 2 =
// 151.5 gives "152", and 150 mm is 5.906 inch, shown as "5.91". It is a suggestion and not an
// earlier entry, so the initial value ends up empty.
TEST_F(Numpad, TheCouplingDistanceDefaultsToHalfTheShaftDistance) {
    const struct {
        ::UnitSystem system;
        float s2m;
        const char* preset;
    } cases[] = {
        {::UnitSystem::METRIC, 301, "150"},
        {::UnitSystem::METRIC, 303, "152"},
        {::UnitSystem::IMPERIAL, 300, "5.91"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s2m);
        model().SetUnitSystem(c.system);
        dims.SetS2M(c.s2m);
        numpad->initialInputValue = QStringLiteral("kept");
        open(View::C2_M);
        EXPECT_EQ(model().CurrentNumpadInput(), QLatin1String(c.preset));
        EXPECT_EQ(numpad->initialInputValue, "");
        open(View::REVIEW);
    }
    // Once a coupling distance is stored it wins over the half, which would still be 150 here.
    dims.SetC2M(120);
    model().SetUnitSystem(::UnitSystem::METRIC);
    open(View::C2_M);
    EXPECT_EQ(model().CurrentNumpadInput(), "120");
}

// 0.0381 mm / 25.4 is 0.0015 inch, or 1.5 mils. The rounding used for distances, to whole
// millimetres or to hundredths of an inch, would leave nothing of it.
TEST_F(Numpad, MilsScreensPresetUnroundedMils) {
    screens[View::TOVO].DisplayMils = true;
    model().SetUnitSystem(::UnitSystem::IMPERIAL);
    open(View::TOVO);
    EXPECT_TRUE(numpad->TryUsePreviousValue(0.0381f));
    EXPECT_EQ(model().CurrentNumpadInput(), "1.5");
}

// The expected texts come from the formatters themselves, so the table fixes which formatter
// serves which view, not the digits. Unlike the distance views, target views leave
// initialInputValue alone.
TEST_F(Numpad, TargetViewsPresetTheStoredTargetsOverTheBackdrop) {
    coupling.SetVerticalAngle(0.00051f);
    coupling.SetHorizontalOffset(-0.123f);
    feet.SetHorizontalFootS2(0.256f);
    const struct {
        View view;
        QString preset;
    } cases[] = {
        {View::TOVA, AngleErrorFormat::ToUnsignedString(0.00051f, true)},
        {View::TOHO, OffsetErrorFormat::ToUnsignedString(-0.123f, true)},
        {View::TOHF2_S, OffsetErrorFormat::ToUnsignedString(0.256f, true)},
        {View::TOHA, QStringLiteral("unset")},  // NaN: the text stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        // A marker text before each opening shows whether the view wrote a preset; for TOHA, whose
        // target was not set, it must still be there.
        type(QStringLiteral("unset"));
        numpad->initialInputValue = QStringLiteral("kept");
        open(c.view);
        EXPECT_EQ(model().CurrentNumpadInput(), c.preset);
        EXPECT_EQ(numpad->initialInputValue, "kept");
        EXPECT_TRUE(numpad->backgroundActive());
    }
    EXPECT_EQ(model().CurrentNumpadInput(), "unset");
    // Leaving a target view takes the backdrop away; the tolerance view has one.
    open(View::TOLERANCE);
    EXPECT_TRUE(numpad->backgroundActive());
    open(View::REVIEW);
    EXPECT_FALSE(numpad->backgroundActive());
}

// The rows build on each other, because the fake keeps its current viewpoint between them. M2_F
// and MultiFeet1 are first placed at a neighbouring viewpoint and then moved, while F2_F goes
// straight on from where M2_F ended.
TEST_F(Numpad, TheCameraTurnsToTheDistanceBeingEntered) {
    model().MultiFeetAmount = 4;
    const struct {
        View view;
        QStringList moves;
    } steps[] = {
        {View::M2_F, {"place SpacerShaftToMovable", "go MovableToFoot"}},
        {View::F2_F, {"go FootToFoot"}},
        {View::S2_M, {"go StationaryToMovable"}},
        {View::S2_M, {}},  // already there
        {View::C2_M, {"go CenterToMovable"}},
        {View::SS, {"go SpacerShaft"}},
        {View::SS2M, {"go SpacerShaftToMovable"}},
        {View::FS2_F, {}},
        {View::MultiFeet1, {"place StationaryToMovable", "go MultiFoot0ToFoot1B"}},
        {View::MultiFeet2, {"go MultiFoot1ToFoot2B"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(int(s.view));
        // Emptied before the view opens, so the list holds the moves of this row alone.
        measurement->moves.clear();
        open(s.view);
        EXPECT_EQ(measurement->moves, s.moves);
    }
    // The number of feet changes the name: with four feet the moves to feet 1 and 2 end in "B",
    // with three the move to foot 3 does not.
    model().MultiFeetAmount = 3;
    measurement->moves.clear();
    open(View::MultiFeet3);
    EXPECT_EQ(measurement->moves, QStringList{"go MultiFoot2ToFoot3"});
}

// TOLERANCE still counts as part of the input, so the return scene stays stored. REVIEW sends one
// GoToScene and clears the stored scene.
TEST_F(Numpad, LeavingTheInputViewsReturnsToTheRecordedScene) {
    model().SetActiveScene(measurement->scene);
    open(View::S2_M);
    const ScenePtr back = std::make_shared<NullScene>();
    model().measurementReturnScene = back;
    open(View::TOLERANCE);
    EXPECT_TRUE(journal.isEmpty());
    EXPECT_EQ(model().measurementReturnScene, back);
    open(View::REVIEW);
    EXPECT_EQ(journal, QStringList{"GoToScene"});
    EXPECT_EQ(model().measurementReturnScene, nullptr);
}

// The view opens while its descriptor is missing. Inserting the descriptor changes nothing by
// itself; the scene's callback makes the controller look again, and then only while the scene is
// in transition.
TEST_F(Numpad, ACameraMoveReevaluatesTheKeypad) {
    model().SetActiveScene(measurement->scene);
    screens.remove(View::S2_M);
    model().SetActiveView(View::S2_M);
    EXPECT_FALSE(numpad->numpadPanelActive());
    screens.insert(View::S2_M, distance(View::S2_M));
    measurement->onStateChange();  // not moving: nothing
    EXPECT_FALSE(numpad->numpadPanelActive());
    measurement->scene->moving = true;
    measurement->onStateChange();
    EXPECT_TRUE(numpad->numpadPanelActive());
}

// With a return scene set, the preset must still be converted just once: 260.35 mm is "10.25"
// inch, and a second division by 25.4 would give about 0.4.
TEST_F(Numpad, DistancesForTheTargetValuesAreNotConvertedTwice) {
    model().SetActiveScene(measurement->scene);
    model().measurementReturnScene = targetScene;
    model().SetUnitSystem(::UnitSystem::IMPERIAL);
    dims.SetFs2F(260.35f);
    open(View::FS2_F);
    EXPECT_EQ(model().CurrentNumpadInput(), "10.25");
    model().SetUnitSystem(::UnitSystem::METRIC);
    dims.SetFs2F(250.4f);
    open(View::REVIEW);
    // Leaving for REVIEW cleared the return scene, so the second entry has to set up both scenes
    // again.
    model().SetActiveScene(measurement->scene);
    model().measurementReturnScene = targetScene;
    open(View::FS2_F);
    EXPECT_EQ(model().CurrentNumpadInput(), "250");
}

// Keys are passed on by name, as in "NumpadInput point". The same confirm key sends a different
// command once SetReturnAfterNumpadInput has raised the flag in the model.
TEST_F(Numpad, KeysAndConfirmationBecomeCommands) {
    numpad->NumpadButtonOnClick(QStringLiteral("7"));
    numpad->NumpadButtonOnClick(QStringLiteral("point"));
    numpad->NumpadConfirmOnClick();
    numpad->SetReturnAfterNumpadInput();
    EXPECT_TRUE(model().returningFromNumpad);
    numpad->NumpadConfirmOnClick();
    EXPECT_EQ(journal, (QStringList{"NumpadInput 7", "NumpadInput point", "ConfirmNumpad",
                                    "ConfirmNumpadAndReturn"}));
    numpad->SetReturnToTargetFeetValuesAfterNumpadInput();
    numpad->SetReturnToStartAtCancelWhenInNumpadInput();
    EXPECT_TRUE(model().returningToTargetFeetFromNumpad);
    EXPECT_TRUE(model().returningToStartAtCancelWhenInNumpadInput);

    // Storing the initial value and using it are separate steps; the second one writes it to the
    // model's input text.
    numpad->setInitialInputValue(QStringLiteral("42"));
    numpad->useTheInitialInputValue();
    EXPECT_EQ(model().CurrentNumpadInput(), "42");
}

}  // namespace
