// The view order and scene changes of both workflows under NextView, with the
// return flags of the numeric entry and the side trips (extra foot pairs, target
// values, feet lock, configuration).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "platform/Log.h"
#include "tests/core/NavigatorFixture.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;

// Presses NextView from START until START comes round again and compares every stop. Each text is
// the name of the view followed by the name of the active scene.
TEST(HorizontalSequence, FromStartThroughEveryMethodWithAndWithoutASpacerShaft) {
    const QStringList distances{"S2_M Measurement", "C2_M Measurement", "M2_F Measurement",
                                "F2_F Measurement"};
    // A spacer shaft replaces the single distance C2_M by SS and SS2M, which makes the walk one
    // stop longer.
    const QStringList spacerDistances{"S2_M Measurement", "SS Measurement", "SS2M Measurement",
                                      "M2_F Measurement", "F2_F Measurement"};
    // The scene stays while the keypad views are left: the keypad returns to its own.
    const QStringList review{"TOLERANCE Measurement", "REVIEW Measurement", "DIALS9_OCLOCK Sample"};
    // The first dial view stands in the list above because every method passes it. Only the
    // methods that measure at clock positions go on to these two.
    const QStringList clock{"DIALS12_OCLOCK Sample", "DIALS3_OCLOCK Sample"};
    // The last step sets the view to START but leaves the Alignment scene active, hence "START
    // Alignment".
    const QStringList results{"RESULT Result", "SHIMS Shims", "ALIGNMENT Alignment",
                              "START Alignment"};
    struct Case {
        const char* method;
        // True when the method samples at 9, 12 and 3 o'clock; the others go from the first dial
        // view straight to RESULT.
        bool clockPositions;
    };
    const Case methods[] = {
        {"XPress", true},     {"TriPoint", true},     {"ClockWithInclinometers", true},
        {"ClockBasic", true}, {"Multipoint", false},  {"MultipointXPress", false},
        {"Sweep", false},     {"SweepXPress", false},
    };
    for (const Case& c : methods) {
        for (bool spacer : {false, true}) {
            SCOPED_TRACE(std::string(c.method) + (spacer ? " with spacer" : ""));
            // A new workflow for each of the sixteen walks, so no view, flag or journal line
            // carries over.
            Workflow zev(QStringLiteral("vy_zev"));
            zev.model().SetMeasurementMethod(zev.methods.get(QString::fromLatin1(c.method)));
            zev.model().SetSpacerShaft(spacer);
            // A clock method without a spacer shaft makes 4 + 3 + 2 + 4 = 13 stops; a sweep with
            // one makes 5 + 3 + 4 = 12.
            const QStringList expected = (spacer ? spacerDistances : distances) + review +
                                         (c.clockPositions ? clock : QStringList{}) + results;
            EXPECT_EQ(zev.walkToStart(), expected);
            // Leaving REVIEW starts the sampling screen's list afresh.
            EXPECT_TRUE(zev.journal.contains("screens: multipoint list cleared"));
            EXPECT_EQ(zev.model().multiPointIndex, 0);
        }
    }
}

TEST(HorizontalSequence, EachStepLogsTheViewItLeavesAndRecordsItAsPrevious) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.ChangeView(ViewId::F2_F);
    // Connected after ChangeView, so only the change made by NextView is counted.
    QSignalSpy previous(&zev.model(), &AppModel::OnPreviousViewChanged);
    platform::LogCapture log;
    zev.Do(ID::NextView);
    EXPECT_TRUE(log.contains("Get Next View. Current View: F2_F"));
    ASSERT_EQ(previous.count(), 1);
    EXPECT_EQ(zev.model().previousView(), ViewId::F2_F);
}

// Each row takes one NextView from a given view with given flags. The workflow starts in the
// Review scene, so "Review" in an expected state means that the step left the scene alone.
TEST(HorizontalSequence, SingleRowsByViewAndFlags) {
    struct Case {
        const char* name;
        ViewId from;
        // Sets the flags of the row on the model just before the step.
        std::function<void(AppModel&)> setup;
        const char* expected;
        // What the step itself must log, compared as a whole, so an extra screen call fails the
        // row as well.
        QStringList journal;
    };
    // For rows that need no flag: the view alone decides.
    const auto none = [](AppModel&) {};
    // The F2_F rows show how one view ends in different places: each return flag names its own
    // target, and without one that applies the order goes on to TOLERANCE. Views with no follower,
    // UNDEFINED and the number 99 all lead to START.
    const Case cases[] = {
        {"F2F clears both edit flags on its way to the tolerance",
         ViewId::F2_F,
         [](AppModel& m) { m.returningToStartAtCancelWhenInNumpadInput = true; },
         "TOLERANCE Review",
         {}},
        {"F2F back to live alignment",
         ViewId::F2_F,
         [](AppModel& m) { m.returnToAlignementFromNumpad = true; },
         "ALIGNMENT Alignment",
         {}},
        {"F2F back to shims",
         ViewId::F2_F,
         [](AppModel& m) { m.returnToShimsFromNumpad = true; },
         "SHIMS Shims",
         {}},
        {"F2F back to the configuration",
         ViewId::F2_F,
         [](AppModel& m) { m.ConfigurationGoingOn = true; },
         "CONFIGURATION Configuration",
         {}},
        {"tolerance back to the configuration",
         ViewId::TOLERANCE,
         [](AppModel& m) { m.ConfigurationGoingOn = true; },
         "CONFIGURATION Configuration",
         {}},
        {"tolerance on to review", ViewId::TOLERANCE, none, "REVIEW Review", {}},
        {"FS2FS on to FS2F turns the camera",
         ViewId::FS2_FS,
         none,
         "FS2_F Review",
         {"Measurement camera: FootStationaryToFoot"}},
        {"FS2F alone back to the configuration",
         ViewId::FS2_F,
         none,
         "CONFIGURATION Configuration",
         {}},
        {"FS2F back to the feet targets",
         ViewId::FS2_F,
         [](AppModel& m) { m.returningToTargetFeetFromNumpad = true; },
         "TV_FEET Review",
         {}},
        {"a coupling target", ViewId::TOHO, none, "TV_COUPLING Review", {}},
        {"a foot target", ViewId::TOVF2_S, none, "TV_FEET Review", {}},
        {"shims with two foot pairs", ViewId::SHIMS, none, "ALIGNMENT Alignment", {}},
        {"shims with three foot pairs",
         ViewId::SHIMS,
         [](AppModel& m) { m.MultiFeetAmount = 3; },
         "ALIGNMENT Alignment",
         {"screens: multiple-feet result"}},
        {"configuration itself", ViewId::CONFIGURATION, none, "START Review", {}},
        {"the soft-foot overview", ViewId::SOFTFOOT, none, "START Review", {}},
        {"live alignment", ViewId::ALIGNMENT, none, "START Review", {}},
        {"no view", ViewId::UNDEFINED, none, "START Review", {}},
        {"a number outside the views", static_cast<ViewId>(99), none, "START Review", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow zev(QStringLiteral("vy_zev"));
        zev.GoTo(Kind::Review);
        zev.ChangeView(c.from);
        c.setup(zev.model());
        // Cleared after the preparation, since changing scene and view may write lines that do not
        // belong to the step.
        zev.journal.clear();
        zev.Do(ID::NextView);
        EXPECT_EQ(zev.state(), c.expected);
        EXPECT_EQ(zev.journal, c.journal);
        // All five return flags have to be off after the step, whichever one the row had set. A
        // flag left on would divert a later NextView.
        EXPECT_FALSE(zev.model().returningFromNumpad);
        EXPECT_FALSE(zev.model().returningToStartAtCancelWhenInNumpadInput);
        EXPECT_FALSE(zev.model().returnToAlignementFromNumpad);
        EXPECT_FALSE(zev.model().returnToShimsFromNumpad);
        EXPECT_FALSE(zev.model().returningToTargetFeetFromNumpad);
    }
}

// With returningFromNumpad set, an edited distance does not go on to the next one. It returns to
// the configuration, or to START when the second flag is set too.
TEST(HorizontalSequence, ASingleEditedDistanceLeavesTheSequence) {
    for (ViewId view :
         {ViewId::S2_M, ViewId::SS, ViewId::SS2M, ViewId::C2_M, ViewId::M2_F, ViewId::F2_F}) {
        for (bool toStart : {false, true}) {
            SCOPED_TRACE(navfakes::nameOf(view).toStdString() + (toStart ? " to start" : ""));
            Workflow zev(QStringLiteral("vy_zev"));
            // Makes SS and SS2M part of the sequence. C2_M is tried as well, although the order
            // with a spacer shaft passes it by.
            zev.model().SetSpacerShaft(true);
            zev.GoTo(Kind::Review);
            zev.ChangeView(view);
            zev.model().returningFromNumpad = true;
            zev.model().returningToStartAtCancelWhenInNumpadInput = toStart;
            zev.Do(ID::NextView);
            // Going to START keeps the Review scene, while the return to the configuration opens
            // that scene.
            EXPECT_EQ(zev.state(), toStart ? "START Review" : "CONFIGURATION Configuration");
            EXPECT_FALSE(zev.model().returningFromNumpad);
            EXPECT_FALSE(zev.model().returningToStartAtCancelWhenInNumpadInput);
        }
    }
}

// The walk starts on MultiFeet1 and ends after the view numbered one below the count: 5 pairs show
// MultiFeet2 to MultiFeet4. MultiFeet2 is shown even for 2 pairs.
TEST(HorizontalSequence, ExtraFootPairsRunUpToOneBeforeTheirCount) {
    // Where the entry was opened from. Menu sets neither return flag and leaves the same way as
    // Alignment.
    enum class From { Menu, Alignment, Shims };
    struct Case {
        int pairs;
        From from;
        QStringList expected;
        // Whether the multiple-feet result screen has to be opened on the way out. It is not when
        // the walk returns to the shims.
        bool result;
    };
    const Case cases[] = {
        {2, From::Menu, {"MultiFeet2 Measurement", "ALIGNMENT Alignment"}, true},
        {3, From::Menu, {"MultiFeet2 Measurement", "ALIGNMENT Alignment"}, true},
        {4,
         From::Alignment,
         {"MultiFeet2 Measurement", "MultiFeet3 Measurement", "ALIGNMENT Alignment"},
         true},
        {4,
         From::Shims,
         {"MultiFeet2 Measurement", "MultiFeet3 Measurement", "SHIMS Shims"},
         false},
        {5,
         From::Alignment,
         {"MultiFeet2 Measurement", "MultiFeet3 Measurement", "MultiFeet4 Measurement",
          "ALIGNMENT Alignment"},
         true},
        {5,
         From::Shims,
         {"MultiFeet2 Measurement", "MultiFeet3 Measurement", "MultiFeet4 Measurement",
          "SHIMS Shims"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        Workflow zev(QStringLiteral("vy_zev"));
        zev.model().MultiFeetAmount = c.pairs;
        // At most one of the two flags is set, so the target is never ambiguous.
        zev.model().returnToAlignementFromNumpad = c.from == From::Alignment;
        zev.model().returnToShimsFromNumpad = c.from == From::Shims;
        zev.GoTo(Kind::Measurement);
        zev.ChangeView(ViewId::MultiFeet1);
        // Takes as many steps as there are stops listed, so the last one is the exit from the foot
        // views.
        EXPECT_EQ(zev.steps(c.expected.size()), c.expected);
        EXPECT_EQ(zev.journal.contains("screens: multiple-feet result"), c.result);
        EXPECT_FALSE(zev.model().returnToAlignementFromNumpad);
        EXPECT_FALSE(zev.model().returnToShimsFromNumpad);
        // A completed walk keeps the number of pairs, unlike the early return in the next test.
        EXPECT_EQ(zev.model().MultiFeetAmount, c.pairs);
    }
}

TEST(HorizontalSequence, LeavingAnExtraFootPairGoesBackToTwoPairs) {
    for (ViewId view : {ViewId::MultiFeet1, ViewId::MultiFeet3, ViewId::MultiFeet5}) {
        SCOPED_TRACE(navfakes::nameOf(view).toStdString());
        Workflow zev(QStringLiteral("vy_zev"));
        // Starts at 5 so that the 2 checked below can only come from the step.
        zev.model().MultiFeetAmount = 5;
        zev.GoTo(Kind::Measurement);
        zev.ChangeView(view);
        // This flag makes the difference to the walk above: the step leaves the foot views at once
        // instead of going on to the next pair.
        zev.model().returningFromNumpad = true;
        // MultiFeet1 is left with the shims flag and the others with the alignment flag. All of
        // them end on ALIGNMENT, so the shims flag does not steer this return; it is only cleared.
        zev.model().returnToShimsFromNumpad = view == ViewId::MultiFeet1;
        zev.model().returnToAlignementFromNumpad = view != ViewId::MultiFeet1;
        zev.journal.clear();
        zev.Do(ID::NextView);
        EXPECT_EQ(zev.state(), "ALIGNMENT Alignment");
        EXPECT_EQ(zev.journal, QStringList{"screens: machine model 3"});
        EXPECT_EQ(zev.model().MultiFeetAmount, 2);
        EXPECT_FALSE(zev.model().returningFromNumpad);
        EXPECT_FALSE(zev.model().returnToShimsFromNumpad);
        EXPECT_FALSE(zev.model().returnToAlignementFromNumpad);
    }
}

// Runs the trip twice, with and without an entered value, because confirming keeps the kind only
// when at least one value was set.
TEST(HorizontalSideTrips, CouplingTargetsReturnWhereTheyWereOpenedAndResetAnEmptyKind) {
    for (bool oneValueSet : {false, true}) {
        SCOPED_TRACE(oneValueSet);
        Workflow zev(QStringLiteral("vy_zev"));
        zev.GoTo(Kind::Review);
        zev.ChangeView(ViewId::REVIEW);

        // No kind chosen yet: the user is asked first.
        zev.Do(ID::NavigateToTargetValues);
        // With no kind chosen the command only opens the popup; the view and the scene stay.
        EXPECT_EQ(zev.model().TargetValuesPopup(), AppModel::PopupState::ACTIVE);
        EXPECT_EQ(zev.state(), "REVIEW Review");

        zev.Do(ID::NavigateToTargetValuesCoupling);
        EXPECT_EQ(zev.state(), "TV_COUPLING TargetValuesCoupling");
        EXPECT_EQ(zev.model().TargetValues, TargetValuesType::COUPLING);
        // The view to return to is recorded when the trip starts, and the confirm below uses it.
        EXPECT_EQ(zev.model().ReturnToViewId, ViewId::REVIEW);

        // A single target value opened from the coupling screen leads back to that screen and not
        // into the main order.
        zev.ChangeView(ViewId::TOVA);
        zev.Do(ID::NextView);
        EXPECT_EQ(zev.state(), "TV_COUPLING TargetValuesCoupling");

        if (oneValueSet)
            zev.coupling.SetHorizontalOffset(0.05f);
        // Set beforehand so that the confirm can be seen to mark the job as not saved.
        zev.model().Saved = true;
        zev.Do(ID::TargetValuesConfirm, QStringLiteral("coupling"));
        EXPECT_EQ(zev.state(), "REVIEW Review");
        // Has to be cleared: a return scene already recorded is kept by the next trip, as the
        // following test shows.
        EXPECT_EQ(zev.model().targetValuesReturnScene, nullptr);
        EXPECT_FALSE(zev.model().Saved);
        // Without a value the kind goes back to UNDEFINED, so the next NavigateToTargetValues asks
        // the user again.
        EXPECT_EQ(zev.model().TargetValues,
                  oneValueSet ? TargetValuesType::COUPLING : TargetValuesType::UNDEFINED);
    }
}

TEST(HorizontalSideTrips, TargetValuesOpenedTwiceKeepTheFirstReturnScene) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.GoTo(Kind::Result);
    zev.Do(ID::NavigateToTargetValuesCoupling);
    // Opened from the coupling screen. If this recorded its own return scene, leaving would lead
    // to the coupling targets instead of Result.
    zev.Do(ID::NavigateToTargetValuesFeet);
    EXPECT_EQ(zev.activeScene(), "TargetValuesFeet");
    EXPECT_EQ(Workflow::sceneName(zev.model().targetValuesReturnScene), "Result");
    // The kind picks the screen.
    zev.Do(ID::NavigateToTargetValues);
    // The feet kind is chosen by now, so the same command that opened the popup in the test above
    // goes straight to the screen.
    EXPECT_EQ(zev.state(), "TV_FEET TargetValuesFeet");
}

TEST(HorizontalSideTrips, FeetTargetsWithTheirDistanceAndTheirAbort) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.GoTo(Kind::Result);
    zev.ChangeView(ViewId::RESULT);
    // Opened beforehand so that the command can be seen to close it.
    zev.model().SetTargetValuesPopup(AppModel::PopupState::ACTIVE);

    zev.Do(ID::NavigateToTargetValuesFeet);
    EXPECT_EQ(zev.state(), "TV_FEET TargetValuesFeet");
    EXPECT_EQ(zev.model().TargetValuesPopup(), AppModel::PopupState::INACTIVE);
    // Gives the abort a value to discard.
    zev.feet.SetVerticalFootM1(0.1f);

    // The distance to the stationary feet, entered from the feet targets.
    zev.journal.clear();
    // Sends the NextView after FS2_F back to the feet targets. Without a flag that step leads to
    // the configuration.
    zev.model().returningToTargetFeetFromNumpad = true;
    zev.Do(ID::ToNamedDistanceInput, QStringLiteral("FS2_F"));
    EXPECT_EQ(zev.state(), "FS2_F Measurement");
    EXPECT_EQ(zev.journal, QStringList{"Measurement camera: FootStationaryToFoot"});
    EXPECT_EQ(Workflow::sceneName(zev.model().measurementReturnScene), "TargetValuesFeet");
    // Plays the part of the keypad, which would store the entered distance before NextView.
    zev.zev.SetFs2F(300.0f);
    zev.Do(ID::NextView);
    EXPECT_EQ(navfakes::nameOf(zev.model().activeView()), "TV_FEET");

    zev.Do(ID::TargetValuesAbort, QStringLiteral("feet"));
    EXPECT_EQ(zev.state(), "RESULT Result");
    // The abort also discards the distance entered during the trip, not only the foot targets. NaN
    // stands for "not set" and equals nothing, hence isnan.
    EXPECT_TRUE(std::isnan(zev.zev.Fs2F()));
    EXPECT_TRUE(std::isnan(zev.zev.Fs2Fs()));
    EXPECT_TRUE(std::isnan(zev.feet.VerticalFootM1()));
    EXPECT_EQ(zev.model().TargetValues, TargetValuesType::UNDEFINED);
}

// A feet lock needs the distances to the stationary feet. When they are unknown the command first
// leads through FS2_FS and FS2_F, and FeetLockExit then returns to the view the trip started from.
TEST(HorizontalSideTrips, FeetLockEntersTheMissingDistancesAndReturnsWhereItStarted) {
    struct Case {
        const char* name;
        ViewId from;
        Kind fromScene;
        ID command;
        // Fs2Fs alone decides: when it is set, FS2_F is skipped as well, although no row sets that
        // distance.
        bool fs2fsKnown;
        QStringList expected;  // after the command, each NextView, then FeetLockExit
    };
    // The exits differ. From the shims the Shims scene is opened again, while from adjust only the
    // view changes, so the scene stays Measurement or FeetLockAlignment.
    const Case cases[] = {
        {"adjust, distances missing",
         ViewId::ALIGNMENT,
         Kind::Alignment,
         ID::NavigateToFeetLockAdjust,
         false,
         {"FS2_FS Measurement", "FS2_F Measurement", "FEET_LOCK_ADJUST Measurement",
          "ALIGNMENT Measurement"}},
        {"adjust, distances known",
         ViewId::ALIGNMENT,
         Kind::Alignment,
         ID::NavigateToFeetLockAdjust,
         true,
         {"FEET_LOCK_ADJUST FeetLockAlignment", "ALIGNMENT FeetLockAlignment"}},
        {"shims, distances missing",
         ViewId::SHIMS,
         Kind::Shims,
         ID::NavigateToFeetLockShims,
         false,
         {"FS2_FS Measurement", "FS2_F Measurement", "FEET_LOCK_SHIMS Measurement", "SHIMS Shims"}},
        {"shims, distances known",
         ViewId::SHIMS,
         Kind::Shims,
         ID::NavigateToFeetLockShims,
         true,
         {"FEET_LOCK_SHIMS FeetlockShims", "SHIMS Shims"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workflow zev(QStringLiteral("vy_zev"));
        if (c.fs2fsKnown)
            zev.zev.SetFs2Fs(500.0f);
        zev.GoTo(c.fromScene);
        zev.ChangeView(c.from);
        // A mixed pattern, so that the four false values checked after the exit show a real reset.
        zev.model().SetFeetStatus({true, false, true, false});

        QStringList states;
        zev.Do(c.command);
        states.append(zev.state());
        if (!c.fs2fsKnown) {
            EXPECT_TRUE(zev.journal.contains("Measurement camera: FootStationaryToFootStationary"));
            // Two steps: from FS2_FS to FS2_F, and from there to the lock view the command asked
            // for.
            states += zev.steps(2);
        }
        zev.Do(ID::FeetLockExit);
        states.append(zev.state());
        EXPECT_EQ(states, c.expected);
        // The extra parentheses are needed because the macro would take the commas inside the
        // braces as argument separators.
        EXPECT_EQ(zev.model().FeetStatus(), (QList<bool>{false, false, false, false}));
    }
}

// In a feet lock FS2_F leads on to the lock view. The view to return to stays recorded after the
// exit, and this test makes sure that it does not pull a later edit of FS2_F back into the lock.
TEST(HorizontalSideTrips, AFootDistanceEditedFromTheConfigurationReturnsThereAfterAFeetLock) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.GoTo(Kind::Alignment);
    zev.ChangeView(ViewId::ALIGNMENT);
    zev.Do(ID::NavigateToFeetLockAdjust);
    // Passes both distances and arrives on FEET_LOCK_ADJUST, so that the exit ends a complete
    // trip.
    zev.steps(2);
    zev.Do(ID::FeetLockExit);
    // An ASSERT, because the rest proves nothing unless the old return view is still there.
    ASSERT_EQ(zev.model().ReturnToViewId, ViewId::ALIGNMENT);

    // Later, from the configuration screen opened on live alignment.
    zev.Do(ID::GoToConfiguration, CommandData::FromScene(zev.sceneOf(Kind::Alignment)));
    // Marks the distance as a single edit, which makes NextView return to the configuration.
    zev.model().returningFromNumpad = true;
    zev.Do(ID::ToNamedDistanceInput, QStringLiteral("FS2_F"));
    zev.Do(ID::NextView);
    EXPECT_EQ(zev.state(), "CONFIGURATION Configuration");
}

TEST(HorizontalSideTrips, TheConfigurationScreenAndItsDistances) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.GoTo(Kind::Review);
    zev.ChangeView(ViewId::REVIEW);
    // The command carries the scene it was opened from, and the configuration screen is told to
    // return there.
    zev.Do(ID::GoToConfiguration, CommandData::FromScene(zev.sceneOf(Kind::Review)));
    EXPECT_EQ(zev.state(), "CONFIGURATION Configuration");
    EXPECT_EQ(zev.journal, QStringList{"screens: configuration returns to Review"});
    EXPECT_EQ(zev.model().ReturnToViewId, ViewId::REVIEW);
    // The view is set without a change of the previous one.
    EXPECT_EQ(zev.model().previousView(), ViewId::START);

    // All distances again, and the tolerance, from the configuration screen.
    zev.model().ConfigurationGoingOn = true;
    zev.ChangeView(ViewId::S2_M);
    // With ConfigurationGoingOn set the distances follow in their usual order, but F2_F ends on
    // CONFIGURATION instead of TOLERANCE. The scene never changes on the way.
    EXPECT_EQ(zev.steps(4), (QStringList{"C2_M Configuration", "M2_F Configuration",
                                         "F2_F Configuration", "CONFIGURATION Configuration"}));
    zev.ChangeView(ViewId::TOLERANCE);
    // The flag outlives the return to CONFIGURATION: it was set once, before the distances, and
    // still turns TOLERANCE back here instead of on to REVIEW.
    EXPECT_EQ(zev.steps(1), QStringList{"CONFIGURATION Configuration"});

    zev.journal.clear();
    zev.Do(ID::GoToMachineList, CommandData::FromScene(zev.sceneOf(Kind::Configuration)));
    // The machine list opens its own scene but leaves the view on CONFIGURATION.
    EXPECT_EQ(zev.state(), "CONFIGURATION MachineList");
    EXPECT_EQ(zev.journal, QStringList{"screens: machine list returns to Configuration"});
}

// The vertical order asks for MOTOR_DIAMETER and BOLTS where the horizontal one asks for the foot
// distances. The scene part reads "-" up to RESULT, and SHIMS is the first stop with a scene name.
TEST(VerticalSequence, FromStartToAlignmentAndBackToStart) {
    Workflow diz(QStringLiteral("vy_diz"));
    EXPECT_EQ(diz.walkToStart(),
              (QStringList{"S2_M -", "C2_M -", "MOTOR_DIAMETER -", "BOLTS -", "TOLERANCE -",
                           "REVIEW -", "DIALS9_OCLOCK -", "DIALS12_OCLOCK -", "DIALS3_OCLOCK -",
                           "RESULT -", "SHIMS Shims", "ALIGNMENT Alignment", "START Alignment"}));
}

// Unlike the horizontal workflow, which returns a single edit to the configuration by default,
// this one goes back to START.
TEST(VerticalSequence, ASingleEditedValueAlwaysEndsOnStart) {
    struct Case {
        ViewId from;
        const char* expected;
        // Whether returningFromNumpad is still set after the step. TOLERANCE moves on to REVIEW as
        // usual and does not touch it.
        bool flagLeft;
    };
    const Case cases[] = {
        {ViewId::S2_M, "START", false},
        {ViewId::C2_M, "START", false},
        {ViewId::MOTOR_DIAMETER, "START", false},
        {ViewId::BOLTS, "START", false},
        // Only the entry views use the flag.
        {ViewId::TOLERANCE, "REVIEW", true},
        {ViewId::CONFIGURATION, "START", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(navfakes::nameOf(c.from).toStdString());
        Workflow diz(QStringLiteral("vy_diz"));
        diz.ChangeView(c.from);
        // Set after ChangeView, so that only the step under test can clear it.
        diz.model().returningFromNumpad = true;
        diz.Do(ID::NextView);
        EXPECT_EQ(navfakes::nameOf(diz.model().activeView()), c.expected);
        EXPECT_EQ(diz.model().returningFromNumpad, c.flagLeft);
    }
}

TEST(VerticalSequence, StartsOnStartWithTheInclinometersOffAndUntold) {
    Workflow diz(QStringLiteral("vy_diz"));
    // Moves away from START, so that the view checked below has to come from InitApplication.
    diz.ChangeView(ViewId::REVIEW);
    QSignalSpy inclinometer(&diz.model(), &AppModel::OnUseInclinometerChanged);
    QSignalSpy method(&diz.model(), &AppModel::OnMeasurementMethodChanged);
    diz.Do(ID::InitApplication);
    EXPECT_EQ(diz.model().activeView(), ViewId::START);
    // Starting sets the vertical workflow up without raising these two signals, so listeners must
    // not wait for one to learn the initial state.
    EXPECT_EQ(inclinometer.count(), 0);
    EXPECT_EQ(method.count(), 0);
}

}  // namespace
