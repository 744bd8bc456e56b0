/*
 * Drives a Scene through its perspectives, transitions and states, and checks what each move
 * leaves in the scene, the camera rig and the log. The fixture's callback appends the new state to
 * a list at each change, so a test can compare the whole course of a move. A move without a path
 * arrives within the call, while one with a path goes on over frames, which the tests advance with
 * run. Such a transition reports its start and end through OnStart and OnComplete, which have to
 * be tied to the scene before the move for Transitioning and Active to follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ViewFixtures.h"
#include "core/dispatch/Transition.h"
#include "platform/Log.h"
#include "view/Cameras.h"
#include "view/Scene.h"

using viewtest::points;
using viewtest::run;
using S = SceneState;

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace,
// beside SceneState. The names are indexed by the enum's value: a state added or moved there needs
// the same change here.
void PrintTo(SceneState s, std::ostream* os) {
    static const char* names[] = {"Inactive", "Active",        "Idle",
                                  "Entering", "Transitioning", "Exiting"};
    *os << names[int(s)];
}

namespace {

// graph and rig are declared before the scene and so outlive it; the scene keeps working with the
// rig whose address it is given in SetUp.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        A = graph.perspective(QStringLiteral("A"), {0, 0, 0});
        B = graph.perspective(QStringLiteral("B"), {10, 0, 0});
        C = graph.perspective(QStringLiteral("C"), {20, 0, 0});
        scene = std::make_shared<Scene>();
        // Starts with an empty list of perspectives. The callback reads the state back through the
        // fixture's scene pointer, so it needs that pointer to be set whenever a state changes.
        scene->Initialize({}, &rig, [this] { states.push_back(scene->GetSceneState()); });
    }

    // Leaves A, the first one added, as the current perspective, and records no state.
    void addABC() {
        for (const auto& p : {A, B, C})
            scene->AddPerspective(p);
    }

    viewtest::SceneGraph graph;
    Cameras rig;
    PerspectivePtr A, B, C;
    std::shared_ptr<Scene> scene;
    std::vector<SceneState> states;
};

TEST_F(SceneTest, NextStopsAtTheLastPerspectiveAndWarnsOfTheMoveOntoItself) {
    addABC();
    scene->AddTransition(
        graph.transition(QStringLiteral("T/AB"), QStringLiteral("A"), QStringLiteral("B")));
    scene->AddTransition(
        graph.transition(QStringLiteral("T/BC"), QStringLiteral("B"), QStringLiteral("C")));
    EXPECT_EQ(scene->GetCurrentPerspective(), A);

    platform::LogCapture log;
    // The moves are A to B, B to C and C to C. At the end of the list the next perspective is the
    // last one itself, so the third move looks for a transition that is not in the list, warns,
    // and makes C its own previous.
    for (int i = 0; i < 3; ++i)
        scene->GoToNextPerspective();
    EXPECT_EQ(scene->GetCurrentPerspective(), C);
    EXPECT_EQ(scene->GetPreviousPerspective(), C);
    EXPECT_TRUE(log.contains(QStringLiteral("Transition from C to C not found.")));
    // Each move is a jump: through Transitioning to Active at once; a repeated Active
    // is no change.
    EXPECT_EQ(states, (std::vector{S::Transitioning, S::Active, S::Transitioning, S::Active,
                                   S::Transitioning, S::Active}));
}

TEST_F(SceneTest, PreviousTogglesBetweenTheLastTwoPerspectives) {
    addABC();
    // Current and previous swap at each step back: B with A behind it, then A with B behind it,
    // then B again.
    scene->GoToPerspective(B);
    scene->GoToPreviousPerspective();
    EXPECT_EQ(scene->GetCurrentPerspective(), A);
    scene->GoToPreviousPerspective();
    EXPECT_EQ(scene->GetCurrentPerspective(), B);
}

TEST_F(SceneTest, LookupsCountDuplicatesAndFindFirstPlaces) {
    addABC();
    scene->AddPerspective(A);
    // The list is now A, B, C, A, so the valid indices run from 0 to 3, and one step outside at
    // either end gives null.
    EXPECT_EQ(scene->GetPerspectiveAtIndex(-1), nullptr);
    EXPECT_EQ(scene->GetPerspectiveAtIndex(4), nullptr);
    EXPECT_EQ(scene->GetPerspectiveAtIndex(3), A);
    EXPECT_EQ(scene->GetPerspectives().size(), 4);
    // A's first place is current, so the next one is B, not the end of the list.
    scene->SetCurrentPerspective(A);
    EXPECT_EQ(scene->GetNextPerspective(), B);
    // Not in the list: no current perspective.
    scene->SetNewPerspective(std::make_shared<Perspective>());
    EXPECT_EQ(scene->GetCurrentPerspective(), nullptr);
    EXPECT_EQ(scene->GetNextPerspective(), nullptr);
    // Losing the current perspective still moves the old one, A, to previous.
    EXPECT_EQ(scene->GetPreviousPerspective(), A);
}

TEST_F(SceneTest, FindingInAnEmptyTransitionListIsSilent) {
    addABC();
    platform::LogCapture log;
    // With no transitions at all the search gives null without the "not found" warning that a
    // filled list gives in the first test.
    EXPECT_EQ(scene->FindTransition(A, B), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SceneTest, GoToPerspectiveLogsMissingArgumentsAndStillMoves) {
    platform::LogCapture log;
    scene->GoToPerspective(nullptr);  // no current either: both are missing, nothing moves
    EXPECT_TRUE(log.contains(QStringLiteral("Perspective not found.")));
    EXPECT_TRUE(log.contains(QStringLiteral("CurrentPerspective not found.")));
    EXPECT_TRUE(states.empty());

    addABC();
    // A became current in addABC, so there is no move and no state is told.
    scene->GoToPerspective(A);  // already current
    EXPECT_TRUE(states.empty());
    // The transition list is empty, yet the move is made as a jump.
    scene->GoToPerspective(C);
    EXPECT_EQ(scene->GetCurrentPerspective(), C);
    EXPECT_EQ(states, (std::vector{S::Transitioning, S::Active}));
}

TEST_F(SceneTest, EnterWithoutTransitionArrivesWithinTheCall) {
    addABC();
    // Without a path there is nothing to wait for: all three states are passed before the call
    // returns, with no frame run.
    scene->EnterScene(nullptr);
    EXPECT_EQ(states, (std::vector{S::Entering, S::Transitioning, S::Active}));
    EXPECT_TRUE(scene->IsReady());
    // No destination: no current perspective, the old one is previous.
    EXPECT_EQ(scene->GetCurrentPerspective(), nullptr);
    EXPECT_EQ(scene->GetPreviousPerspective(), A);
}

TEST_F(SceneTest, ExitRunsTheCallbackOncePerRealChange) {
    addABC();
    scene->GoToPerspective(B);
    // The jump to B ended in Active. Idle is set and the list cleared so that what follows comes
    // from ExitScene alone.
    scene->SetSceneState(S::Idle);
    states.clear();
    scene->ExitScene();
    EXPECT_EQ(states, (std::vector{S::Exiting, S::Idle}));
    EXPECT_EQ(scene->GetCurrentPerspective(), A);
    EXPECT_EQ(scene->GetPreviousPerspective(), B);

    // Already Exiting, so ExitScene's own step to that state is no change and Idle is the one
    // state told.
    scene->SetSceneState(S::Exiting);
    states.clear();
    scene->ExitScene();
    EXPECT_EQ(states, (std::vector{S::Idle}));
    EXPECT_EQ(scene->SetSceneState(S::Idle), S::Idle);
}

TEST_F(SceneTest, TransitionMovesTheRigsAnchorAndReportsItsStartAndEnd) {
    addABC();
    platform::Node* anchor = graph.make(QStringLiteral("Anchor"));
    rig.MainCameraAnchor = anchor;
    rig.CurrentCameraAnchor = anchor;
    const TransitionPtr t =
        graph.transition(QStringLiteral("T/AC"), QStringLiteral("A"), QStringLiteral("C"),
                         points({{0, 0, 10}, {20, 0, 10}}), 2.0);
    // Ties the transition's start and end to the scene. It has to come before EnterScene, or the
    // states after Entering would not be reported.
    scene->BindTransition(*t);

    scene->EnterScene(t);
    // The current perspective, the rig's target and its rotation time are set within the call;
    // Transitioning waits for the first frame.
    EXPECT_EQ(states, (std::vector{S::Entering}));
    EXPECT_EQ(scene->GetCurrentPerspective(), C);
    EXPECT_EQ(rig.CurrentCameraTarget, C->CameraTarget);
    EXPECT_EQ(rig.totalRotationTime, 2.0);

    run(0.02);
    EXPECT_EQ(states.back(), S::Transitioning);
    run(1.0);
    // After 1.02 s of 2 s on a path 20 long, even speed would put the anchor at 10.2, within the
    // 0.5 allowed.
    EXPECT_NEAR(anchor->position().x(), 10.0, 0.5);
    EXPECT_TRUE(scene->IsInTransition());
    run(1.0);
    EXPECT_EQ(states, (std::vector{S::Entering, S::Transitioning, S::Active}));
    EXPECT_EQ(anchor->position(), QVector3D(20, 0, 10));
}

TEST_F(SceneTest, TargetPathRunsTheActionsTwiceAndEachStateOnce) {
    addABC();
    // A second path, for the target, runs beside the camera's own, and each of the two calls the
    // actions.
    const TransitionPtr t =
        graph.transition(QStringLiteral("T/AB"), QStringLiteral("A"), QStringLiteral("B"),
                         points({{0, 0, 5}, {10, 0, 5}}), 0.5,
                         {{QStringLiteral("targetPath"), points({{0, 0, 0}, {10, 0, 0}})}});
    int starts = 0, completes = 0;
    // Set by hand in place of BindTransition, to count the calls and still pass them on. The scene
    // hears each report twice, but setting a state it already has tells nothing, so states holds
    // each one once.
    t->OnStart = [&] {
        ++starts;
        scene->OnTransitionStart();
    };
    t->OnComplete = [&] {
        ++completes;
        scene->OnTransitionComplete();
    };
    scene->AddTransition(t);
    scene->GoToPerspective(B);
    EXPECT_EQ(B->CameraTarget->position(), QVector3D(0, 0, 0));  // placed at the path's start
    run(0.6);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(states, (std::vector{S::Transitioning, S::Active}));
    EXPECT_EQ(B->CameraTarget->position(), QVector3D(10, 0, 0));
}

TEST_F(SceneTest, StartsChooseTheirFractionsAndTimes) {
    struct Case {
        const char* name;
        bool reversed;
        double startPercent;  // < 0: a plain start
        double duration;      // < 0: the transition's own
        double from, to, rigTime;
    };
    // A swipe that left off at 0.55 goes on to 1 and still takes the full second: the time is not
    // cut to the part left. With a duration given, the way back from 0.3 to 0 takes 0.65 s.
    const Case cases[] = {
        {"forward", false, -1, -1, 0, 1, 1.0},
        {"reversed", true, -1, -1, 1, 0, 1.0},
        {"from a swipe", false, 0.55, -1, 0.55, 1, 1.0},
        {"back from a swipe", true, 0.3, 0.65, 0.3, 0, 0.65},
    };
    addABC();
    const TransitionPtr t = graph.transition(QStringLiteral("T/AB"), QStringLiteral("A"),
                                             QStringLiteral("B"), points({{0, 0, 0}, {10, 0, 0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, which picks the fractions by it, and set in each case because all
        // of them share one transition.
        t->ReverseTransition = c.reversed;
        if (c.startPercent < 0)
            scene->StartTransition(t);
        else if (c.duration < 0)
            scene->StartTransitionSpecialTime(t, float(c.startPercent));
        else
            scene->StartTransitionSpecialTimeAndDuration(t, float(c.startPercent),
                                                         float(c.duration));
        EXPECT_FLOAT_EQ(t->StartPercentage, c.from);
        EXPECT_FLOAT_EQ(t->EndPercentage, c.to);
        EXPECT_NEAR(rig.totalRotationTime, c.rigTime, 1e-6);
        EXPECT_NEAR(t->anchorTween()->duration(), c.rigTime, 1e-6);
        // Outlasts the longest case, 1 s, so that no tween is still running when the next case
        // starts.
        run(1.2);
    }
}

TEST_F(SceneTest, AMoveWithoutDestinationJumps) {
    addABC();
    auto t = std::make_shared<Transition>(A, nullptr, platform::Spline({{0, 0, 0}, {1, 0, 0}}));
    // Given a value beforehand so that the check below can tell a target left alone from one never
    // set.
    rig.CurrentCameraTarget = A->CameraTarget;
    scene->StartTransition(t);
    EXPECT_EQ(states, (std::vector{S::Transitioning, S::Active}));
    EXPECT_EQ(rig.CurrentCameraTarget, A->CameraTarget);
    EXPECT_EQ(t->anchorTween(), nullptr);
}

TEST_F(SceneTest, ACompletionAfterTheSceneIsGoneChangesNothing) {
    addABC();
    const TransitionPtr t =
        graph.transition(QStringLiteral("T/AB"), QStringLiteral("A"), QStringLiteral("B"),
                         points({{0, 0, 0}, {1, 0, 0}}), 0.1);
    // The scene's actions stay on the transition, which the test still holds when the scene is
    // gone.
    scene->BindTransition(*t);
    scene->AddTransition(t);
    scene->GoToPerspective(B);
    // Dropped before the first frame, so even the start is reported too late. The 0.2 s run then
    // goes past the end of the 0.1 s move; a state told now would make the callback read through
    // the empty pointer.
    scene.reset();
    run(0.2);
    EXPECT_TRUE(states.empty());
}

}  // namespace
