// The soft-foot check: the four feet in turn, the overview, a revisit, and the ways
// out of it.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "platform/Log.h"
#include "tests/core/NavigatorFixture.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;

// Each test begins on the Review scene and the REVIEW view of the vy_zev workflow. That is also
// where the exit and abort tests expect to land.
class SoftFootCheck : public ::testing::Test {
protected:
    void SetUp() override {
        zev.GoTo(Kind::Review);
        zev.ChangeView(ViewId::REVIEW);
        // Cleared last, so that the journal holds only what the test itself sets off and
        // whole-list comparisons work.
        zev.journal.clear();
    }

    AppModel& model() { return zev.model(); }

    // What the soft-foot screen measured on the active foot.
    void measure(float value) { model().SetSoftFootValue(model().ActiveFoot(), value); }

    // Runs a complete check up to the overview, without confirming it there. Each confirm moves
    // ActiveFoot on, so measure() writes 0.01 to foot 1, 0.02 to foot 2 and so on. After the
    // fourth confirm ActiveFoot is 0, so measure() must not be called again before a foot is
    // started or revisited.
    void measureAllFeet() {
        zev.Do(ID::SoftFootStart, 1);
        for (float value : {0.01f, 0.02f, 0.03f, 0.04f}) {
            measure(value);
            zev.Do(ID::SoftFootValueConfirm);
        }
    }

    QList<float> values() {
        return {model().SoftFoot1Value(), model().SoftFoot2Value(), model().SoftFoot3Value(),
                model().SoftFoot4Value()};
    }

    // NaN marks a foot without a value. It compares unequal even to itself, so the list cannot be
    // checked with EXPECT_EQ.
    static bool allNaN(const QList<float>& values) {
        return std::all_of(values.begin(), values.end(), [](float v) { return std::isnan(v); });
    }

    Workflow zev{QStringLiteral("vy_zev")};
};

TEST_F(SoftFootCheck, StartClearsTheFirstFootInTheSoftFootScene) {
    // Leftovers of an earlier check: a value, queued readings and the revisit flag. The start has
    // to clear them all, yet keeps the old 0.5 in RevisitedFootOldValue.
    model().SetSoftFoot1Value(0.5f);
    model().myQueue = {1.0f, 2.0f};
    model().syQueue = {3.0f};
    model().RevisitingFoot = true;
    zev.Do(ID::SoftFootStart, 1);
    EXPECT_EQ(zev.state(), "SOFT_FOOT1 Softfoot");
    EXPECT_EQ(model().ActiveFoot(), 1);
    EXPECT_EQ(model().ReturnToViewId, ViewId::REVIEW);
    EXPECT_FALSE(model().RevisitingFoot);
    EXPECT_TRUE(std::isnan(model().SoftFoot1Value()));
    EXPECT_FLOAT_EQ(model().RevisitedFootOldValue, 0.5f);
    EXPECT_TRUE(model().myQueue.isEmpty());
    EXPECT_TRUE(model().syQueue.isEmpty());
    // Empty extremes are written as maximum 0 and minimum 10000, so the minimum lies above the
    // maximum until readings come in.
    EXPECT_FLOAT_EQ(model().SoftFootMax(), 0.0f);
    EXPECT_FLOAT_EQ(model().SoftFootMin(), 10000.0f);

    // Started again from within the check: no scene change.
    QSignalSpy scenes(&model(), &AppModel::OnSceneChanged);
    // The spy is made after the first start, so it counts only what this second one emits.
    zev.Do(ID::SoftFootStart, 1);
    EXPECT_EQ(scenes.count(), 0);
}

TEST_F(SoftFootCheck, TheFourFeetInTurnEndOnTheOverview) {
    zev.Do(ID::SoftFootStart, 1);
    QStringList states;
    for (float value : {0.01f, 0.02f, 0.03f, 0.04f}) {
        measure(value);
        // Spoils the minimum by hand. Without this the 10000 left by the start would satisfy the
        // check below even if the confirm reset nothing.
        model().SetSoftFootMin(0.0f);
        zev.Do(ID::SoftFootValueConfirm);
        states.append(zev.state());
        // Every foot starts its extremes afresh.
        EXPECT_FLOAT_EQ(model().SoftFootMin(), 10000.0f);
    }
    EXPECT_EQ(states, (QStringList{"SOFT_FOOT2 Softfoot", "SOFT_FOOT3 Softfoot",
                                   "SOFT_FOOT4 Softfoot", "SOFTFOOT Softfoot"}));
    EXPECT_EQ(model().ActiveFoot(), 0);
    // The fourth confirm, which leads to the overview, moves the camera with "next" as well. Only
    // a revisit names its camera target.
    EXPECT_EQ(zev.journal, QStringList(4, QStringLiteral("Softfoot camera: next")));
    EXPECT_EQ(values(), (QList<float>{0.01f, 0.02f, 0.03f, 0.04f}));
}

TEST_F(SoftFootCheck, ARevisitedFootReturnsToTheOverviewAndExitKeepsTheValues) {
    measureAllFeet();
    zev.journal.clear();

    // The foot number arrives as text here, while the start command passes an int.
    zev.Do(ID::SoftFootRevisit, QStringLiteral("3"));
    EXPECT_EQ(zev.state(), "SOFT_FOOT3 Softfoot");
    EXPECT_TRUE(model().RevisitingFoot);
    EXPECT_EQ(model().ActiveFoot(), 3);
    EXPECT_TRUE(std::isnan(model().SoftFoot3Value()));
    EXPECT_FLOAT_EQ(model().RevisitedFootOldValue, 0.03f);

    // With RevisitingFoot set, the confirm goes straight back to the overview instead of on to
    // foot 4.
    measure(0.05f);
    zev.Do(ID::SoftFootValueConfirm);
    EXPECT_EQ(zev.state(), "SOFTFOOT Softfoot");
    EXPECT_EQ(model().ActiveFoot(), 0);
    EXPECT_EQ(zev.journal,
              (QStringList{"Softfoot camera: Softfoot3", "Softfoot camera: SoftfootOverView"}));

    zev.Do(ID::SoftFootExit);
    EXPECT_EQ(zev.state(), "REVIEW Review");
    // Only foot 3 differs from the first round, 0.05 in place of 0.03.
    EXPECT_EQ(values(), (QList<float>{0.01f, 0.02f, 0.05f, 0.04f}));
}

TEST_F(SoftFootCheck, AbortAndRemeasureClearEveryFoot) {
    struct Case {
        ID command;
        const char* expected;
    };
    for (const Case& c : {Case{ID::SoftfootAbort, "REVIEW Review"},
                          Case{ID::SoftFootRemeasure, "SOFTFOOT Softfoot"}}) {
        SCOPED_TRACE(Actions::NameOf(c.command).toStdString());
        measureAllFeet();
        // The command is given from inside a revisit, when ActiveFoot is 2 and RevisitingFoot is
        // set. From the overview ActiveFoot would already be 0 and its reset would go untested.
        zev.Do(ID::SoftFootRevisit, QStringLiteral("2"));
        zev.Do(c.command);
        EXPECT_EQ(zev.state(), c.expected);
        EXPECT_TRUE(allNaN(values()));
        EXPECT_EQ(model().ActiveFoot(), 0);
        EXPECT_FLOAT_EQ(model().SoftFootMax(), 0.0f);
        EXPECT_FLOAT_EQ(model().SoftFootMin(), 10000.0f);
        // Remeasure ends in the Softfoot scene and abort in Review, so every case is brought back
        // to the same starting point.
        zev.GoTo(Kind::Review);
        zev.ChangeView(ViewId::REVIEW);
    }
}

// The review views' badge reads it: done once a check of all four feet is confirmed on
// the overview, not done again when a check starts or is measured again.
TEST_F(SoftFootCheck, TheCheckIsDoneOnceAllFourFeetAreConfirmed) {
    measureAllFeet();
    EXPECT_FALSE(model().SoftFootDone()) << "on the overview, not yet confirmed";
    zev.Do(ID::SoftFootExit);
    EXPECT_TRUE(model().SoftFootDone());

    zev.Do(ID::SoftFootStart, 1);
    // The start alone withdraws the finished state, before any foot is measured again.
    EXPECT_FALSE(model().SoftFootDone());
    measureAllFeet();
    zev.Do(ID::SoftFootRemeasure);
    EXPECT_FALSE(model().SoftFootDone());
    // Confirmed with a foot left unmeasured.
    zev.Do(ID::SoftFootStart, 1);
    // Foot 2 gets NaN. The confirm still moves on to foot 3 and the exit still works, but the
    // check does not count as done.
    for (float value : {0.01f, NAN, 0.03f, 0.04f}) {
        measure(value);
        zev.Do(ID::SoftFootValueConfirm);
    }
    zev.Do(ID::SoftFootExit);
    EXPECT_FALSE(model().SoftFootDone());
}

TEST_F(SoftFootCheck, ARevisitOfNoFootChangesNothing) {
    measureAllFeet();
    zev.journal.clear();
    // One below and one above the range 1 to 4, a text that is no number, and an empty variant.
    for (const QVariant& foot : {QVariant(QStringLiteral("0")), QVariant(QStringLiteral("5")),
                                 QVariant(QStringLiteral("two")), QVariant()}) {
        zev.Do(ID::SoftFootRevisit, foot);
        EXPECT_EQ(zev.state(), "SOFTFOOT Softfoot");
        EXPECT_FALSE(model().RevisitingFoot);
    }
    EXPECT_TRUE(zev.journal.isEmpty());
}

TEST_F(SoftFootCheck, AConfirmOutsideTheSoftFootSceneIsLoggedAndStillTaken) {
    zev.Do(ID::SoftFootStart, 1);
    // Changes the scene while foot 1 is still active, so the confirm finds a running check but the
    // wrong scene.
    zev.GoTo(Kind::Review);
    platform::LogCapture log;
    zev.Do(ID::SoftFootValueConfirm);
    EXPECT_TRUE(log.contains("Trying to use softfoot button when softfoot is not active."));
    // The message does not stop the command: the view has moved on from foot 1 to foot 2.
    EXPECT_EQ(model().activeView(), ViewId::SOFT_FOOT2);
}

TEST(SoftFootCheckVertical, TheCommandsBelongToTheHorizontalWorkflowOnly) {
    Workflow diz(QStringLiteral("vy_diz"));
    diz.Do(ID::SoftFootStart, 1);
    // The vertical workflow has no answer to the start command, so view and foot keep their
    // initial values.
    EXPECT_EQ(diz.model().activeView(), ViewId::START);
    EXPECT_EQ(diz.model().ActiveFoot(), 0);
}

}  // namespace
