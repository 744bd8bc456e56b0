/*
 * Checks the 3D machine view by driving it with levels, measuring points and scenes and then
 * reading back node poses, visibility and log lines. A fixture builds a small train of bare nodes
 * and starts a machine model on it, and a test either calls that model directly or changes the
 * application model and lets the machine react. Animated behaviour advances on the shared frame
 * loop, which the tests tick by hand, so no real time passes. Two tests load the real scene
 * instead, to check that its parts bind and that a settled view stops asking for frames.
 */
#include "zev/machine/MachineModel.h"

#include <QSignalSpy>
#include <cmath>

#include "calc/Measurement.h"
#include "calc/SpacerShaft.h"
#include "core/live/ScreenFilter.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "tests/view/ViewFixture.h"
#include "view/SceneMirror.h"
#include "view/scenes/SampleScene.h"
#include "view/scenes/WorkflowScenes.h"
#include "zev/machine/ArrowController.h"
#include "zev/machine/MachinePresentation.h"
#include "zev/scenes/ZevScenes.h"

using ZEV::ArrowController;
using ZEV::MachineModel;
using ViewId = AppModel::ViewId;

namespace {

// The failure message gives the index in Qt's column-major storage, so elements 12 to 14 are the
// translation and the first three are the local x axis. The tolerance absorbs the float rounding
// of repeated turns around a pivot.
void expectSameMatrix(const QMatrix4x4& a, const QMatrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.constData()[i], b.constData()[i], 1e-4) << "element " << i;
}

// Meaningful for a node turned about x alone. Such a turn by an angle t has x = sin(t/2) and
// scalar = cos(t/2), so twice the arctangent gives t back: x = -0.707 with scalar 0.707 reads as
// -90.
float xAngle(const platform::Node* n) {
    // The turn about local x, folded into -180..180.
    const QQuaternion q = n->localRotation();
    return float(qRadiansToDegrees(2 * std::atan2(q.x(), q.scalar())));
}

// A small train: the motor, both shafts, ghosts, markers and couplings.
class MachineTrain : public viewtest::RecordedScene {
protected:
    // The base class sets up first, because the machine model below is built on the model it
    // supplies.
    void SetUp() override {
        RecordedScene::SetUp();
        motor = root.addChild("Motor");
        motor->setLocalPosition({1.7f, 0, 0});
        // Taken before the machine model exists, so it is the untouched pose that later tests
        // compare a straight motor with.
        straight = motor->worldMatrix();
        MachineModel::Parts p;
        p.Motor = motor;
        p.rotatingShaftS = root.addChild("ShaftS");
        p.rotatingShaftM = root.addChild("ShaftM");
        p.ghostUnits = root.addChild("Ghosts");
        p.sweepPopup = root.addChild("SweepPanel");
        // The ghost units stay hidden while this panel is up, so it has to start hidden for the
        // ghost tests to see them.
        p.sweepPopup->setActive(false);
        p.LiveStick = Stick(root.addChild("LiveStick"));
        p.PointStick1 = Stick(root.addChild("PointStick1"));
        p.PointStick2 = Stick(root.addChild("PointStick2"));
        p.GuidePie1 = root.addChild("GuidePie1");
        p.GuidePie2 = root.addChild("GuidePie2");
        // The coupling nodes must be in the tree before the lookups below, which fetch them by
        // these same names.
        for (const char* n :
             {"StandardShaftM", "StandardShaftS", "SpacerShaftM", "SpacerShaftC", "SpacerShaftS"})
            root.addChild(n);
        p.StandardShaftM = root.find(u"StandardShaftM");
        p.StandardShaftS = root.find(u"StandardShaftS");
        p.SpacerShaftM = root.find(u"SpacerShaftM");
        p.SpacerShaftC = root.find(u"SpacerShaftC");
        p.SpacerShaftS = root.find(u"SpacerShaftS");
        machine = std::make_unique<MachineModel>(&model(), p);
        machine->Start();
    }
    void method(const char* name) {
        model().SetMeasurementMethod(methods.get(QLatin1String(name)));
    }

    platform::Node root;
    platform::Node* motor = nullptr;
    // World matrix of the motor before any tilt or offset.
    QMatrix4x4 straight;
    std::unique_ptr<MachineModel> machine;
};

}  // namespace

// Levels from -1 to 1 count as aligned, and even at 100 percent they leave the motor exactly where
// it stood. Beyond that a level gives a fixed tilt scaled by its percentage.
TEST_F(MachineTrain, TheMotorTiltsOnlyOutsideTheTolerance) {
    for (int level : {-1, 0, 1}) {
        machine->SetHorizontalMotorPosition(level, level, 100, 100, 0, 0);
        machine->SetVerticalMotorPosition(level, level, 100, 100, 0, 0);
        expectSameMatrix(motor->worldMatrix(), straight);
    }
    // The two planes turn with opposite signs: level 2 gives -5 degrees horizontally, while
    // vertically it gives +5, of which 50 percent is 2.5. The vertical offset has its own
    // percentage, here 100, and so reaches its full 0.1.
    machine->SetHorizontalMotorPosition(2, 0, 100, 100, 0, 0);
    EXPECT_FLOAT_EQ(machine->currentHorizontalRotation, -5.0f);
    machine->SetVerticalMotorPosition(2, 2, 50, 100, 0, 0);
    EXPECT_FLOAT_EQ(machine->currentVerticalRotation, 2.5f);
    EXPECT_FLOAT_EQ(machine->currentVerticalOffset, 0.1f);
}

// Each sign of tilt has its own pivot, so going from 2 to -2 must first undo the old turn around
// the old pivot. Turning the already tilted motor onward would leave it shifted.
TEST_F(MachineTrain, ATiltTheOtherWayFirstGoesBackAroundItsOwnPivot) {
    machine->SetHorizontalMotorPosition(2, 0, 100, 0, 0, 0);
    machine->SetHorizontalMotorPosition(-2, 0, 100, 0, 0, 0);
    // The expected pose is a fresh node at the motor's start position, turned once. A match shows
    // that nothing of the first tilt remains.
    platform::Node expected;
    expected.setLocalPosition({1.7f, 0, 0});
    expected.rotateAround(MachineModel::kHorizontalPivotPositive, {0, 1, 0}, 5);
    expectSameMatrix(motor->worldMatrix(), expected.worldMatrix());
    // Level 0 at full percentage must also bring the motor back to its start without accumulated
    // drift.
    machine->SetHorizontalMotorPosition(0, 0, 100, 100, 0, 0);
    expectSameMatrix(motor->worldMatrix(), straight);
}

// With a spacer shaft the pose comes from a classification of four levels together, not from angle
// and offset separately. Here the result is a pure negative-angle position: the motor tilts by 5
// degrees and the offset stays 0.
TEST_F(MachineTrain, TheSpacerShaftPosesByTheMotorPositionAlone) {
    model().SetSpacerShaft(true);
    machine->SetHorizontalMotorPosition(-2, 1, 100, 100, 2, 0);
    // The classifier takes the two extra levels first and then angle and offset, whereas the pose
    // call takes angle and offset first and the extra levels last.
    EXPECT_EQ(SpacerShaft::getMotorPosition(2, 0, -2, 1), SpacerShaft::NEGANGLE);
    EXPECT_FLOAT_EQ(machine->currentHorizontalRotation, 5.0f);
    EXPECT_FLOAT_EQ(machine->currentHorizontalOffset, 0.0f);
    platform::Node expected;
    expected.setLocalPosition({1.7f, 0, 0});
    expected.rotateAround(MachineModel::kHorizontalPivotPositive, {0, 1, 0}, 5);
    expectSameMatrix(motor->worldMatrix(), expected.worldMatrix());
}

TEST_F(MachineTrain, TheInterpolatedPoseBlendsUntilTheGoalIsFull) {
    const struct {
        float interpolation, percent, tilt;
    } cases[] = {{0.5f, 100, -5.0f}, {0.5f, 50, -1.25f}, {2.0f, 50, -2.5f}, {-1, 50, 0.0f}};
    for (const auto& c : cases) {
        machine->SetHorizontalInterpolatedMotorPosition(0, 0, 2, 0, c.interpolation, c.percent, 0,
                                                        0, 0);
        EXPECT_FLOAT_EQ(machine->currentHorizontalRotation, c.tilt)
            << c.interpolation << " " << c.percent;
    }
}

// A samplesLeft of -1 stands for no sampling under way. While sampling, the shafts stand at the
// point being taken: -90, 0 and 90 for indices 0, 1 and 2. Between samples they lead to the next
// position, so index 0 gives 0 and index 1 gives 90. After the last point they stay at 90, or go
// to 0 when the machine is vertical.
TEST_F(MachineTrain, WithoutGuidingTheShaftsFollowTheMeasuringPositions) {
    method("ClockBasic");
    const struct {
        int index, samplesLeft;
        bool vertical;
        float angle;
    } cases[] = {{0, -1, false, 0},  {0, 3, false, -90}, {1, -1, false, 90}, {1, 3, false, 0},
                 {2, -1, false, 90}, {2, -1, true, 0},   {2, 3, true, 90},   {-1, -1, false, 0}};
    for (const auto& c : cases) {
        model().SetCurrentMeasurementPointIndex(c.index);
        model().SetSamplesLeft(c.samplesLeft);
        model().isVertical = c.vertical;
        // A factor of 1 covers the whole way to the target in one call, so a case does not depend
        // on the angle the case before left behind.
        machine->UpdateGXUnitRotation(1.0f);
        EXPECT_NEAR(xAngle(machine->parts().rotatingShaftS), c.angle, 1e-3) << c.index;
    }
    // The M shaft faces the S shaft.
    const QVector3D e = machine->parts().rotatingShaftM->localEulerAngles();
    // 180 and -180 are the same turn, and the Euler conversion may give either, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(e.y()), 180, 1e-3);
}

TEST_F(MachineTrain, GuidingTurnsTheShaftsToTheFilteredRotationNanAsZero) {
    method("TriPoint");
    // The queue is shared static state, so it is replaced as a whole rather than appended to. Ten
    // equal readings make the filtered value 30 whatever was queued before.
    Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, 30);
    machine->UpdateGXUnitRotation(1.0f);
    EXPECT_NEAR(xAngle(machine->parts().rotatingShaftS), 30, 1e-3);
    Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, NAN);
    // NaN readings give a target of 0, and a factor of 0.5 goes half of the remaining way: from 30
    // to 15. Had the NaN reached the quaternion, the comparison would fail.
    machine->UpdateGXUnitRotation(0.5f);
    EXPECT_NEAR(xAngle(machine->parts().rotatingShaftS), 15, 1e-2);  // half way back to 0
    machine->UpdateGXUnitRotation(1.0f);
    EXPECT_NEAR(xAngle(machine->parts().rotatingShaftS), 0, 1e-3);
}

// Three conditions must hold together: the sampling scene is active, the sweep panel is down, and
// the method is one that guides to positions. The cases break one condition at a time.
TEST_F(MachineTrain, GhostsShowOnlyForGuidedPositionMethodsOnTheSamplingScene) {
    auto sample = std::make_shared<SampleScene>(platform::AnimationCurve{}, [] {});
    const struct {
        const char* method;
        bool sampling, sweepUp, shown;
    } cases[] = {
        {"TriPoint", true, false, true},
        {"TriPoint", false, false, false},
        {"TriPoint", true, true, false},
        {"Multipoint", true, false, false},
        {"MultipointXPress", true, false, false},
        {"ClockBasic", true, false, false},
        {"ClockWithInclinometers", true, false, true},
    };
    for (const auto& c : cases) {
        method(c.method);
        machine->parts().sweepPopup->setActive(c.sweepUp);
        // A null scene stands for any screen other than the sampling one.
        machine->EvaluateGhostUnits(c.sampling ? sample.get() : nullptr);
        EXPECT_EQ(machine->parts().ghostUnits->active(), c.shown) << c.method;
    }
    // Off the sampling scene the markers go too.
    machine->parts().PointStick1.node()->setActive(true);
    machine->EvaluateGhostUnits(nullptr);
    EXPECT_FALSE(machine->parts().PointStick1.node()->active());
    EXPECT_FALSE(machine->parts().LiveStick.node()->active());
}

TEST_F(MachineTrain, TheGhostsLeadToTheNextPositionOnTheFrameClock) {
    method("TriPoint");
    // Activating the scene is enough to show the ghosts and start their routine; the test makes no
    // call on the machine itself.
    model().SetActiveScene(std::make_shared<SampleScene>(platform::AnimationCurve{}, [] {}));
    platform::Node* ghost = machine->parts().ghostUnits;
    ASSERT_TRUE(ghost->active());
    // No point taken: first 10 degrees past -90, then back onto it.
    float lowest = 0;
    // Nine seconds at 60 frames per second, enough for the overshoot and the return. The lowest
    // angle is kept because the final one alone could not show that the ghosts went past -90.
    for (int i = 0; i < 60 * 9; ++i) {
        platform::FrameLoop::instance().tick(1.0 / 60);
        lowest = std::min(lowest, xAngle(ghost));
    }
    EXPECT_LT(lowest, -95);
    EXPECT_NEAR(xAngle(ghost), -90, 0.5);
    // The routine has ended: the ghosts rest.
    const float rest = xAngle(ghost);
    // An exact comparison after one more long tick: a routine still easing would move the angle at
    // least slightly.
    platform::FrameLoop::instance().tick(1.0);
    EXPECT_EQ(xAngle(ghost), rest);
}

// A marker shows once its point is finished, not while it is being sampled. Index 1 with no
// sampling means two finished points, so both show; index 1 with 3 samples left means the second
// is still being taken, so only the first shows.
TEST_F(MachineTrain, MarkersUsePiesWhenCalculatingWithInclinometersElseSticks) {
    SetMeasurementPoint(0, {0, 0, -80});
    SetMeasurementPoint(1, {0, 0, 10});
    const struct {
        const char* method;
        int index, samplesLeft;
        bool first, second, pies;
    } cases[] = {
        {"TriPoint", -1, -1, false, false, true},
        {"TriPoint", 0, -1, true, false, true},
        {"TriPoint", 0, 3, false, false, true},
        {"TriPoint", 1, -1, true, true, true},
        {"TriPoint", 1, 3, true, false, true},
        {"ClockWithInclinometers", 2, 3, true, true, false},
    };
    for (const auto& c : cases) {
        method(c.method);
        machine->RenderGuidePies(c.index, c.samplesLeft);
        const auto& p = machine->parts();
        EXPECT_EQ(p.GuidePie1->active(), c.pies && c.first) << c.index << " " << c.samplesLeft;
        EXPECT_EQ(p.GuidePie2->active(), c.pies && c.second) << c.index << " " << c.samplesLeft;
        EXPECT_EQ(p.PointStick1.node()->active(), !c.pies && c.first);
        EXPECT_EQ(p.PointStick2.node()->active(), !c.pies && c.second);
    }
    method("TriPoint");
    machine->RenderGuidePies(1, -1);
    // A pie stands 90 degrees below the rotation stored in its point's third component: -80
    // becomes -170 and 10 becomes -80.
    EXPECT_NEAR(xAngle(machine->parts().GuidePie1), -170, 1e-3);
    EXPECT_NEAR(xAngle(machine->parts().GuidePie2), -80, 1e-3);
}

TEST_F(MachineTrain, TheCouplingPartsSwapTogether) {
    const auto& p = machine->parts();
    // The spacer parts are negated, so five times true means the standard coupling alone and five
    // times false the spacer alone. A half-finished swap shows up as a mixture.
    const auto standard = [&] {
        return std::tuple(p.StandardShaftM->active(), p.StandardShaftS->active(),
                          !p.SpacerShaftM->active(), !p.SpacerShaftC->active(),
                          !p.SpacerShaftS->active());
    };
    EXPECT_EQ(standard(), std::tuple(true, true, true, true, true));
    // Changing the model is enough; the machine follows without being called.
    model().SetSpacerShaft(true);
    EXPECT_EQ(standard(), std::tuple(false, false, false, false, false));
    machine->ToggleCoupling();
    EXPECT_EQ(standard(), std::tuple(true, true, true, true, true));
}

TEST_F(MachineTrain, TheArrowOfTheEnteredDistanceShowsOnTheSideLookedAt) {
    platform::Node arrows;
    // The node tree owns the arrows and the controller gets guarded pointers, so the tree is
    // declared first and outlives the controller.
    const auto node = [&](const char* name) { return QPointer(arrows.addChild(name)); };
    ArrowController::Arrows a;
    a.S2MArrow = node("S2M");
    a.C2MArrow = node("C2M");
    // Nodes of the turned side carry a trailing F in their names, so the text of visible names
    // tells which side was lit as well as which arrow: M2FF is the turned M2F.
    for (const auto& [side, suffix] : {std::pair(&a.normal, ""), std::pair(&a.flipped, "F")}) {
        side->M2FArrow = node((QByteArray("M2F") + suffix).constData());
        side->MultiFoot1 = node((QByteArray("MF1") + suffix).constData());
        side->MultiFoot1b = node((QByteArray("MF1b") + suffix).constData());
        for (int i = 0; i < 3; ++i)
            side->FS2FSArrowVariants.append(
                node((QByteArray("FSFS") + char('0' + i) + suffix).constData()));
    }
    // The last argument is the machine type and picks the entry of the variant lists, which is why
    // the expected foot arrow is FSFS1 and not FSFS0.
    ArrowController controller(&model(), a, nullptr, 1);
    // Joins the names of all visible arrows, so a leftover from the previous case fails the
    // comparison just as a missing arrow does.
    const auto shown = [&] {
        QStringList out;
        for (platform::Node* n : arrows.childNodes())
            if (n->active())
                out << n->name();
        return out.join(u' ');
    };
    const struct {
        ViewId view;
        bool flipped;
        int feet;
        const char* shown;
    } cases[] = {
        {ViewId::S2_M, false, 2, "S2M"},       {ViewId::C2_M, true, 2, "C2M"},
        {ViewId::M2_F, false, 2, "M2F"},       {ViewId::M2_F, true, 2, "M2FF"},
        {ViewId::FS2_FS, false, 2, "FSFS1"},   {ViewId::FS2_FS, true, 2, "FSFS1F"},
        {ViewId::MultiFeet1, false, 3, "MF1"}, {ViewId::MultiFeet1, true, 4, "MF1bF"},
        {ViewId::REVIEW, false, 2, ""},
    };
    // One controller runs through all cases, so each also checks that the arrow before it was
    // hidden. The foot count picks between variants: 3 feet show MF1, 4 show MF1b.
    for (const auto& c : cases) {
        model().ScreenFlipped = c.flipped;
        model().MultiFeetAmount = c.feet;
        controller.EvalArrows(c.view);
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown)) << int(c.view);
    }
}

// The list holds one arrow and type 3 lies past its end. The lookup must neither fall back to the
// arrow it has nor read out of range, but hide everything and log the type.
TEST_F(MachineTrain, AMachineTypeWithoutItsArrowShowsNoneAndLogs) {
    platform::Node arrows;
    ArrowController::Arrows a;
    a.normal.FS2FArrowVariants = {arrows.addChild("only")};
    ArrowController controller(&model(), a, nullptr, 3);
    platform::LogCapture log;
    controller.EvalArrows(ViewId::FS2_F);
    EXPECT_FALSE(arrows.child(0)->active());
    EXPECT_TRUE(log.contains(QStringLiteral("No FS2F arrow for machine type 3")));
}

TEST(MachineScene, TheHorizontalSceneHoldsEveryPartAndArrow) {
    // Capturing starts before the load, so the final check for an empty log covers loading as well
    // as both bindings.
    platform::LogCapture log;
    const std::unique_ptr<platform::Node> root =
        platform::SceneLoader::load(QStringLiteral("vy_zev"));
    ASSERT_TRUE(root);
    const MachineModel::Parts p = MachinePresentation::BindParts(root.get());
    for (const platform::Node* n :
         {p.ghostUnits.data(), p.sweepPopup.data(), p.rotatingShaftS.data(),
          p.rotatingShaftM.data(), p.Motor.data(), p.LiveStick.node(), p.PointStick1.node(),
          p.PointStick2.node(), p.GuidePie1.data(), p.GuidePie2.data(), p.StandardShaftM.data(),
          p.SpacerShaftC.data(), p.ThreeOClockArrow.data(), p.RotationHintArrow.data()})
        EXPECT_TRUE(n);
    const ArrowController::Arrows a = MachinePresentation::BindArrows(root.get());
    EXPECT_TRUE(a.S2MArrow && a.C2MArrow && a.SSArrow && a.SS2MArrow);
    for (const ArrowController::Side* side : {&a.normal, &a.flipped}) {
        EXPECT_TRUE(side->M2FArrow && side->F2FArrow && side->MultiFoot5 && side->MultiFoot3b);
        // Eight variants on each side, one for each machine type, since the type is used as the
        // index into these lists.
        EXPECT_EQ(side->FS2FSArrowVariants.size(), 8);
        EXPECT_EQ(side->FS2FArrowVariants.size(), 8);
    }
    EXPECT_TRUE(log.entries().empty()) << log.lines().join(u'\n').toStdString();
}

// The live alignment screen's 3D view while both units stream: the shafts follow the M
// unit's filtered rotation, eased on the frame clock. Once they stand at the reading, a
// reading that does not move them asks the window for no frame; a turned unit does until
// the shafts have turned.
TEST_F(MachineTrain, TheStreamingLiveScreenAsksForFramesOnlyWhileTheShaftsTurn) {
    const std::unique_ptr<platform::Node> train =
        platform::SceneLoader::load(QStringLiteral("vy_zev"));
    ASSERT_TRUE(train);
    MachinePresentation presentation(&model(), train.get());
    presentation.Start();
    SceneMirror mirror;
    mirror.setRoot(train.get());
    method("TriPoint");
    model().SetUseInclinometerWithoutNotify(true, true);
    model().SetActiveScene(std::make_shared<ZEV::AlignmentScene>());
    // The spy attaches after the scene change, and its count is cleared at the start of each
    // stream, so requests caused by setting up are not counted.
    QSignalSpy frames(&mirror, &SceneMirror::frameNeeded);
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    // Seconds of frames, each with one reading of the M unit's rotation; the frames asked for.
    const auto stream = [&](double seconds, float rotation) {
        frames.clear();
        for (int i = 0; i < int(seconds * 60); ++i) {
            // The order within a frame matters: the reading goes in, the tick turns the shafts
            // towards it, and the sync then compares the moved nodes and asks for a frame if
            // something changed.
            Calculators::ScreenFilter::EnqueueData(Calculators::ScreenFilter::mrFilterQueue(),
                                                   rotation);
            loop.tick(1.0 / 60.0);
            mirror.sync();
        }
        return int(frames.count());
    };
    // The unit stands at 3 o'clock: the shafts turn there from 12 o'clock, easing in.
    EXPECT_GT(stream(15, 90), 240);
    EXPECT_NEAR(xAngle(presentation.machineModel()->parts().rotatingShaftS), 90, 1e-2);
    // 300 further frames with the same reading must not ask for a single one, although readings
    // keep arriving.
    EXPECT_EQ(stream(5, 90), 0);
    // Turned by a degree: the shafts follow, then rest again.
    EXPECT_GT(stream(1, 91), 30);
    // The count is ignored here: these six seconds only let the easing run out before the silent
    // stretch is measured.
    stream(6, 91);
    EXPECT_EQ(stream(5, 91), 0);
    EXPECT_NEAR(xAngle(presentation.machineModel()->parts().rotatingShaftS), 91, 1e-2);
}

// Setting a mark hides the others, but a stick that has no node for the requested mark must leave
// its present one showing rather than go blank.
TEST(StickMarks, OneMarkShowsAndAStickWithoutSemiOkKeepsItsMark) {
    platform::Node root(QStringLiteral("root"));
    platform::Node* full = root.addChild("Full");
    platform::Node* ok = full->addChild("Ok");
    platform::Node* nok = full->addChild("Nok");
    platform::Node* semi = full->addChild("SemiOk");
    Stick stick(full);
    stick.SetSemiOk();
    EXPECT_TRUE(!ok->active() && !nok->active() && semi->active());
    stick.SetNok();
    EXPECT_TRUE(!ok->active() && nok->active() && !semi->active());

    platform::Node* twoMarks = root.addChild("TwoMarks");
    platform::Node* ok2 = twoMarks->addChild("Ok");
    platform::Node* nok2 = twoMarks->addChild("Nok");
    Stick plain(twoMarks);
    plain.SetOk();
    plain.SetSemiOk();
    EXPECT_TRUE(ok2->active() && !nok2->active());
}
