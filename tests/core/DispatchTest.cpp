// Commands through the merged table: which handler serves an identifier in each
// workflow, the nested chain, re-entrant dispatch and failing handlers.
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "core/dispatch/AppScene.h"
#include "platform/Log.h"
#include "tests/core/CoreFakes.h"

namespace {

using ID = Actions::ID;

// Each handler writes the name of its table and command into the journal, so a journal line tells
// which table served a command. Handlers are registered here, but no scene runs until a test
// starts one.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::RegisterGlobalNavigator({
            {ID::NextView, fakes::noting(&journal, QStringLiteral("global NextView"))},
            {ID::setMM, fakes::noting(&journal, QStringLiteral("global setMM"))},
            {ID::changeView, fakes::noting(&journal, QStringLiteral("global changeView"))},
        });
        // The horizontal table reaches NextView only through its nested tables.
        auto nested = std::make_shared<CommandTable>();
        (*nested)[ID::NextView] =
            Actions{fakes::noting(&journal, QStringLiteral("nested NextView")), nullptr};
        // NextView is left out at the top level on purpose of the merge: the shared entry then
        // stays in force, and the nested one is reached only as the follow-up of ConfirmNumpad.
        fakes::RegisterApplicationNavigator(
            QStringLiteral("vy_zev"),
            {
                {ID::ConfirmNumpad,
                 fakes::chaining(&journal, QStringLiteral("zev ConfirmNumpad"), ID::NextView,
                                 QStringLiteral("from numpad")),
                 nested},
                {ID::SoftFootStart, fakes::noting(&journal, QStringLiteral("zev SoftFootStart"))},
                {ID::Resample,
                 fakes::chaining(&journal, QStringLiteral("zev Resample"), ID::setMM)},
            });
        // ConfirmNumpad names the same follow-up as in the horizontal table but has no nested
        // table, so the two workflows differ in whether the chain goes on.
        fakes::RegisterApplicationNavigator(
            QStringLiteral("vy_diz"),
            {
                {ID::NextView, fakes::noting(&journal, QStringLiteral("diz NextView"))},
                {ID::ConfirmNumpad,
                 fakes::chaining(&journal, QStringLiteral("diz ConfirmNumpad"), ID::NextView)},
                {ID::setMM, fakes::noting(&journal, QStringLiteral("diz setMM"))},
            });
    }

    // The journal lines of one dispatch in a freshly started scene.
    QStringList dispatch(const QString& sceneName, ID id, const QVariant& data = {}) {
        // The scene is local: it takes the navigators registered up to this moment and is gone on
        // return, so each call begins with new tables.
        AppScene scene(sceneName);
        scene.Start();
        // Drops the lines of earlier calls, since one test may dispatch many times with the same
        // journal.
        journal.clear();
        Context::DoAction(id, data);
        return journal;
    }

    QStringList journal;
    fakes::Methods methods;
};

TEST_F(Dispatch, TheWorkflowTableIsMergedOverTheSharedOneByTheSceneName) {
    struct Case {
        const char* scene;
        ID id;
        QStringList expected;
    };
    const Case cases[] = {
        // The vertical entry replaces the shared one; the horizontal keeps it.
        {"vy_diz", ID::NextView, {"diz NextView"}},
        {"vy_zev", ID::NextView, {"global NextView"}},
        {"vy_diz", ID::setMM, {"diz setMM"}},
        {"vy_zev", ID::setMM, {"global setMM"}},
        // Only the horizontal workflow has the soft-foot commands.
        {"vy_zev", ID::SoftFootStart, {"zev SoftFootStart"}},
        {"vy_diz", ID::SoftFootStart, {}},
        // A chain through a nested table: the handler's result runs there.
        {"vy_zev", ID::ConfirmNumpad, {"zev ConfirmNumpad", "nested NextView from numpad"}},
        // Without a nested table the result is not followed.
        {"vy_diz", ID::ConfirmNumpad, {"diz ConfirmNumpad"}},
        {"vy_zev", ID::Resample, {"zev Resample"}},
        // Identifiers without an entry change nothing.
        {"vy_zev", ID::GoToPreviousScene, {}},
        {"vy_diz", ID::QueryBonded, {}},
        {"vy_zev", ID::noAction, {}},
        // Any other scene has only the shared table.
        {"vy_other", ID::NextView, {"global NextView"}},
        {"vy_other", ID::SoftFootStart, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + Actions::NameOf(c.id).toStdString());
        // An empty expected list means that no handler ran at all, neither from the workflow table
        // nor from the shared one.
        EXPECT_EQ(dispatch(QString::fromLatin1(c.scene), c.id), c.expected);
    }
}

TEST_F(Dispatch, AddNavigatorOverwritesAddsAndIgnoresANullSource) {
    CommandTable target;
    target[ID::NextView] = Actions{fakes::noting(&journal, QStringLiteral("old")), nullptr};
    CommandTable source;
    source[ID::NextView] = Actions{fakes::noting(&journal, QStringLiteral("new")), nullptr};
    source[ID::setInch] = Actions{fakes::noting(&journal, QStringLiteral("added")), nullptr};

    // A null source must leave the target as it is, so the size is still 1.
    AppController::AddNavigator(target, nullptr);
    EXPECT_EQ(target.size(), 1u);
    AppController::AddNavigator(target, &source);
    // Two entries and not three: NextView was replaced in place and setInch added. The assertion
    // comes first because at() throws for a missing key.
    ASSERT_EQ(target.size(), 2u);
    // Handlers cannot be compared with each other, so each is run and its journal line shows which
    // one the table holds. The empty argument is an invalid QVariant, for which the line is the
    // bare name.
    target.at(ID::NextView).actionExecutor({});
    target.at(ID::setInch).actionExecutor({});
    EXPECT_EQ(journal, (QStringList{"new", "added"}));
}

TEST_F(Dispatch, AHandlerDispatchingAgainRunsThatChainToItsEndFirst) {
    // Has to come before dispatch(), which starts the scene that takes this handler into its
    // table.
    fakes::RegisterApplicationNavigator(
        QStringLiteral("vy_zev"), {{ID::RegisterMeasurementPoint, [this](const QVariant&) {
                                        journal.append(QStringLiteral("register begins"));
                                        // The inner command is run at once and not queued, so its
                                        // line lands between the two of the outer handler. This
                                        // table has no NextView of its own, which is why the
                                        // shared one answers.
                                        Context::DoAction(ID::NextView, QStringLiteral("inner"));
                                        journal.append(QStringLiteral("register ends"));
                                        return ActionResult::VOID;
                                    }}});
    EXPECT_EQ(dispatch(QStringLiteral("vy_zev"), ID::RegisterMeasurementPoint),
              (QStringList{"register begins", "global NextView inner", "register ends"}));
}

TEST_F(Dispatch, AFailingHandlerIsLoggedAndEndsOnlyItsOwnDispatch) {
    fakes::RegisterApplicationNavigator(
        QStringLiteral("vy_zev"),
        {
            {ID::Remeasure,
             [](const QVariant&) -> ActionResult { throw std::runtime_error("no points"); }},
            {ID::Resample,
             [this](const QVariant&) {
                 journal.append(QStringLiteral("resample begins"));
                 // The exception thrown by Remeasure stops inside this inner call. It does not
                 // reach the calling handler, which carries on and gets no sign of the failure
                 // except in the log.
                 Context::DoAction(ID::Remeasure);
                 journal.append(QStringLiteral("resample goes on"));
                 return ActionResult::VOID;
             }},
        });
    platform::LogCapture log;
    EXPECT_EQ(dispatch(QStringLiteral("vy_zev"), ID::Resample),
              (QStringList{"resample begins", "resample goes on"}));
    EXPECT_TRUE(log.contains("Command Remeasure failed: no points"));
}

TEST_F(Dispatch, WithoutARunningSceneACommandIsLoggedAndDropped) {
    platform::LogCapture log;
    // SetUp only registers navigators and dispatch() is not used here, so no scene is running. The
    // call must return normally, with the log line as its only trace.
    Context::DoAction(ID::NextView);
    EXPECT_TRUE(log.contains("Command NextView without a running scene"));
}

TEST(ActionsNames, NamesAndIdentifiersRoundTrip) {
    EXPECT_EQ(Actions::NameOf(ID::ConfirmNumpadAndReturn), "ConfirmNumpadAndReturn");
    // Pins the number as well as the name: an identifier inserted ahead of this one would shift it
    // and fail here.
    EXPECT_EQ(static_cast<int>(ID::ConfirmNumpadAndReturn), 61);
    EXPECT_EQ(Actions::FromName("changeView"), ID::changeView);
    // The lookup is case-sensitive, so a capital C already makes the name unknown.
    EXPECT_EQ(Actions::FromName("ChangeView"), std::nullopt);
    EXPECT_EQ(Actions::FromName(""), std::nullopt);
    // A number without an identifier gives an empty text, and as FromName finds nothing for an
    // empty text, the two cannot be turned into a valid command by a round trip.
    EXPECT_EQ(Actions::NameOf(static_cast<ID>(62)), "");
}

}  // namespace
