// The scene changes, re-measuring, feet locks and report trips of the two workflow
// tables.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Log.h"
#include "tests/core/NavigatorFixture.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Kind = IGUIScenes::Scene;

// Tests that loop over these names expect both tables to pass the same checks. Tests of behaviour
// checked for one table name it directly.
const char* const kWorkflows[] = {"vy_zev", "vy_diz"};

// A refused change has two effects to check: one log line, and an active scene that is the same as
// before the command.
TEST(WorkflowCommands, AChangeToSomethingThatIsNoSceneIsLoggedAndKeepsTheScene) {
    struct Case {
        QVariant data;
        const char* logged;
    };
    // The payload's text is placed inside the message, so the null scene and the empty QVariant
    // both leave two spaces in a row. The string "Review" matches the name of a real scene, yet it
    // is refused: a name is not looked up, the payload has to hold a scene.
    const Case cases[] = {
        {QStringLiteral("Review"), "Trying to go to scene Review that is not IScene."},
        {CommandData::FromScene(nullptr), "Trying to go to scene  that is not IScene."},
        {QVariant(), "Trying to go to scene  that is not IScene."},
    };
    for (const char* name : kWorkflows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.logged);
            Workflow workflow{QString::fromLatin1(name)};
            // Start from a known scene, so that keeping it can be told apart from having none.
            workflow.GoTo(Kind::Shims);
            platform::LogCapture log;
            workflow.Do(ID::GoToScene, c.data);
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged)));
            EXPECT_EQ(workflow.activeScene(), "Shims");
        }
    }
}

// The first entry into the report records the return scene, a later entry leaves that record
// alone, and going back uses it up.
TEST(WorkflowCommands, TheReportRemembersWhereItWasOpenedFromOnce) {
    for (const char* name : kWorkflows) {
        SCOPED_TRACE(name);
        const bool horizontal = QLatin1String(name) == QLatin1String("vy_zev");
        Workflow workflow{QString::fromLatin1(name)};
        workflow.GoTo(Kind::Shims);
        workflow.ChangeView(ViewId::SHIMS);
        workflow.Do(ID::NavigateToPdfCreator, QStringLiteral("Mdir_1"));
        EXPECT_EQ(workflow.activeScene(), "PdfReport");
        // Enter the report a second time, now from Alignment. If this overwrote the record, the
        // way back would end in Alignment instead of Shims.
        workflow.GoTo(Kind::Alignment);
        workflow.GoTo(Kind::PdfReport);
        // Move the view away from SHIMS, so that a restored view differs from one that was merely
        // left alone.
        workflow.ChangeView(ViewId::ALIGNMENT);
        workflow.Do(ID::NavigateFromPdfCreator);
        EXPECT_EQ(workflow.activeScene(), "Shims");
        EXPECT_EQ(workflow.model().pdfReturnScene, nullptr);
        // Only the horizontal report restores the view and takes a folder.
        EXPECT_EQ(workflow.model().activeView(), horizontal ? ViewId::SHIMS : ViewId::ALIGNMENT);
        EXPECT_EQ(workflow.model().PdfSearchFolder, horizontal ? "Mdir_1" : "");

        // Leaving again with no return scene recorded.
        platform::LogCapture log;
        // The record is null by now, so this takes the same path as a null scene given to
        // GoToScene: the message has an empty name and Shims stays active.
        workflow.Do(ID::NavigateFromPdfCreator);
        EXPECT_TRUE(log.contains("Trying to go to scene  that is not IScene."));
        EXPECT_EQ(workflow.activeScene(), "Shims");
    }
}

// Review is recorded on the first entry. The second entry comes from Result and must not replace
// it.
TEST(WorkflowCommands, TheMeasurementSceneRemembersWhereItWasEnteredFromOnce) {
    Workflow zev(QStringLiteral("vy_zev"));
    zev.GoTo(Kind::Review);
    zev.GoTo(Kind::Measurement);
    zev.GoTo(Kind::Result);
    zev.GoTo(Kind::Measurement);
    EXPECT_EQ(Workflow::sceneName(zev.model().measurementReturnScene), "Review");
}

// The same command is sent twice. The first only opens the confirmation popup and leaves the index
// at 2, the second does the work.
TEST(WorkflowCommands, ResampleAsksFirstThenClearsTheTakenPoints) {
    struct Case {
        const char* workflow;
        bool f2fKnown;
        const char* expected;
    };
    // The expected text is the view followed by the scene. In vy_zev a missing F2F distance
    // changes the view to START while the scene is still Review.
    const Case cases[] = {
        {"vy_zev", true, "REVIEW Review"},
        {"vy_zev", false, "START Review"},
        {"vy_diz", true, "REVIEW -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.workflow) + (c.f2fKnown ? "" : " without F2F"));
        Workflow workflow{QString::fromLatin1(c.workflow)};
        workflow.zev.SetS2M(400.0f);
        workflow.zev.SetC2M(200.0f);
        workflow.zev.SetM2F(100.0f);
        if (c.f2fKnown)
            workflow.zev.SetF2F(300.0f);
        workflow.GoTo(Kind::Shims);
        workflow.ChangeView(ViewId::DIALS3_OCLOCK);
        // Two of three points taken.
        auto first = std::make_shared<Measurement>();
        auto second = std::make_shared<Measurement>();
        first->MY = second->MY = 0.2f;
        // MX is set so the test can show that clearing a point resets MY and leaves its other
        // reading alone.
        first->MX = 0.1f;
        workflow.model().SetMeasurementPoints({first, second, nullptr});
        workflow.model().SetCurrentMeasurementPointIndex(2);
        // The samples left and the saved flag get values other than their reset ones, or the
        // checks for -1 and false would prove nothing.
        workflow.model().SetSamplesLeft(3);
        workflow.model().Saved = true;

        workflow.Do(ID::Resample);
        EXPECT_EQ(workflow.model().ConfirmRemeasurePopup(), AppModel::PopupState::ACTIVE);
        EXPECT_EQ(workflow.model().CurrentMeasurementPointIndex(), 2);

        workflow.Do(ID::Resample);
        EXPECT_EQ(workflow.state(), c.expected);
        // The list compares shared pointers, so this demands the very same point objects: they are
        // cleared in place, and the empty third slot has to be passed over.
        EXPECT_EQ(workflow.model().MeasurementPoints(),
                  (MeasurementPointList{first, second, nullptr}));
        // NaN is unequal to itself, so a cleared value has to be tested with isnan and not by
        // comparison.
        EXPECT_TRUE(std::isnan(first->MY));
        EXPECT_TRUE(std::isnan(second->MY));
        EXPECT_FLOAT_EQ(first->MX, 0.1f);
        EXPECT_EQ(workflow.model().CurrentMeasurementPointIndex(), -1);
        EXPECT_EQ(workflow.model().SamplesLeft(), -1);
        EXPECT_FALSE(workflow.model().Saved);
    }
}

// Unlike Resample, this drops the point objects from the list instead of clearing them, and one
// command is enough.
TEST(WorkflowCommands, RemeasureStartsWithThreeEmptySlots) {
    Workflow zev(QStringLiteral("vy_zev"));
    auto point = std::make_shared<Measurement>();
    zev.model().SetMeasurementPoints({point, point, point});
    zev.Do(ID::Remeasure);
    EXPECT_EQ(zev.model().MeasurementPoints(), (MeasurementPointList{nullptr, nullptr, nullptr}));
    EXPECT_EQ(zev.model().activeView(), ViewId::REVIEW);
}

TEST(WorkflowCommands, DiscardingSamplesGoesBackToAGivenPoint) {
    struct Case {
        QVariant data;
        int index;
    };
    // Only an int payload picks the point. The string "1" is not converted and ends at -1, just
    // like no payload.
    const Case cases[] = {{1, 1}, {QVariant(), -1}, {QStringLiteral("1"), -1}};
    for (const char* name : kWorkflows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.data.toString().toStdString());
            Workflow workflow{QString::fromLatin1(name)};
            workflow.model().SetSamplesLeft(4);
            workflow.Do(ID::DiscardSamples, c.data);
            EXPECT_EQ(workflow.model().CurrentMeasurementPointIndex(), c.index);
            EXPECT_EQ(workflow.model().SamplesLeft(), -1);
        }
    }
}

// The payload is a zero-based index, as an int or as a numeric string: "2" flips the third foot
// and 0 the first. "4" is past the last of the four and "x" is no number, so both change nothing.
TEST(WorkflowCommands, FeetAreLockedOneByOneAndUnlockedTogether) {
    Workflow zev(QStringLiteral("vy_zev"));
    for (const QVariant& foot : {QVariant(QStringLiteral("2")), QVariant(0),
                                 QVariant(QStringLiteral("4")), QVariant(QStringLiteral("x"))})
        zev.Do(ID::ToggleFootLock, foot);
    EXPECT_EQ(zev.model().FeetStatus(), (QList<bool>{true, false, true, false}));
    // A second toggle of the same foot releases it and leaves the first foot locked.
    zev.Do(ID::ToggleFootLock, QStringLiteral("2"));
    EXPECT_EQ(zev.model().FeetStatus(), (QList<bool>{true, false, false, false}));
    zev.Do(ID::UnlockFeet);
    EXPECT_EQ(zev.model().FeetStatus(), (QList<bool>{false, false, false, false}));
}

TEST(WorkflowCommands, TargetValueAbortsByKind) {
    struct Case {
        QVariant data;
        const char* logged;
        // True when the abort leads back to Result, where the trip began; false when the coupling
        // screen stays open.
        bool left;
    };
    // An unknown kind such as "other" is treated like an empty payload, down to the same message.
    const Case cases[] = {
        {QStringLiteral("coupling"), "Coupling aborted without resetting values.", true},
        {QStringLiteral("other"), "Target Values abort called without a payload.", false},
        {QVariant(), "Target Values abort called without a payload.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Workflow zev(QStringLiteral("vy_zev"));
        zev.GoTo(Kind::Result);
        zev.ChangeView(ViewId::RESULT);
        zev.Do(ID::NavigateToTargetValuesCoupling);
        zev.coupling.SetVerticalAngle(0.001f);
        platform::LogCapture log;
        zev.Do(ID::TargetValuesAbort, c.data);
        EXPECT_TRUE(log.contains(QString::fromLatin1(c.logged)));
        EXPECT_EQ(zev.state(), c.left ? "RESULT Result" : "TV_COUPLING TargetValuesCoupling");
        // The coupling values are kept, and with them the kind.
        EXPECT_FLOAT_EQ(zev.coupling.VerticalAngle(), 0.001f);
        EXPECT_EQ(zev.model().TargetValues, TargetValuesType::COUPLING);
    }
}

}  // namespace
