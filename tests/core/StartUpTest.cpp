// The start of a workflow scene: the fixed order of creation and start steps,
// the command tables chosen by the scene's name, and the preferences it leaves.
#include <gtest/gtest.h>

#include <QMap>
#include <QSignalSpy>
#include <QStringList>

#include "core/dispatch/AppScene.h"
#include "core/dispatch/ContextServices.h"
#include "core/formats/InputContext.h"
#include "core/model/PersistanceObserver.h"
#include "core/model/PersistentUserPreferences.h"
#include "platform/Preferences.h"
#include "platform/ScreenSettings.h"
#include "tests/core/CoreFakes.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;

// One composed scene with journaling neighbours.
class StartUp : public ::testing::Test {
protected:
    // Preferences, screen settings, navigators, services and GUI controller all write to the one
    // journal. That is what lets a test check their order against each other and not just within
    // each part.
    void SetUp() override {
        // The plain pointer is taken before ownership moves to platform::Preferences, since the
        // unique_ptr is empty afterwards.
        auto store = std::make_unique<fakes::JournalPreferences>(&journal);
        prefs = store.get();
        platform::Preferences::setInstance(std::move(store));

        // Notes both settings whenever one of them changes. Setting the timeout and then the frame
        // rate therefore gives two lines, "-1, -1" and "-1, 60".
        ScreenSettings::SetChangeHandler([this] {
            journal.append(QStringLiteral("screen sleep %1, frame rate %2")
                               .arg(ScreenSettings::SleepTimeout())
                               .arg(ScreenSettings::TargetFrameRate()));
        });

        fakes::RegisterGlobalNavigator(
            {
                {ID::changeView,
                 [this](const QVariant& data) {
                     journal.append(QStringLiteral("changeView"));
                     // Needs a running scene, because Context::GetModel() is null without one.
                     Context::GetModel()->SetActiveView(data.value<ViewId>());
                     return ActionResult::VOID;
                 }},
                {ID::NextView, fakes::noting(&journal, QStringLiteral("global NextView"))},
            },
            &journal);
        fakes::RegisterApplicationNavigator(
            QStringLiteral("vy_zev"),
            {{ID::InitApplication, fakes::noting(&journal, QStringLiteral("zev init"))}}, &journal);
        fakes::RegisterApplicationNavigator(
            QStringLiteral("vy_diz"),
            {
                {ID::InitApplication,
                 [this](const QVariant&) {
                     // Noted before the nested dispatch, so the journal shows "diz init" ahead of
                     // "changeView".
                     journal.append(QStringLiteral("diz init"));
                     Context::DoAction(ID::changeView, QVariant::fromValue(ViewId::START));
                     return ActionResult::VOID;
                 }},
                {ID::NextView, fakes::noting(&journal, QStringLiteral("diz NextView"))},
            },
            &journal);
    }

    // Wires a scene to the fixture's neighbours but does not start it, so a test can still change
    // it or fill the preferences first. The neighbours must be set before Start(), which already
    // uses the services while it creates the context. The scene keeps pointers to fixture members
    // and must be gone before the fixture is; a local in the test body is.
    std::unique_ptr<AppScene> compose(const QString& sceneName) {
        auto scene = std::make_unique<AppScene>(sceneName);
        scene->context.SetServices(&services);
        scene->context.SetGUIController(&gui);
        scene->context.SetViews(&views);
        return scene;
    }

    // Each service notes its start; the preference observer is the real one.
    struct JournalServices : ContextServices {
        explicit JournalServices(QStringList* journal) : journal(journal) {}
        // The four named services are only noted and never started. Any other request goes on to
        // the base class, which is how the real preference observer comes to life and its writes
        // reach the journal.
        void Init(Service service) override {
            static const QMap<Service, QString> names = {
                {Service::MeasurementCollector, QStringLiteral("collector")},
                {Service::SampleQueues, QStringLiteral("sample queues")},
                {Service::LiveFilter, QStringLiteral("live filter")},
                {Service::BusyAngleCalculator, QStringLiteral("busy-angle watcher")},
            };
            if (names.contains(service))
                journal->append(names[service]);
            else
                ContextServices::Init(service);
        }
        QStringList* journal;
    };

    // Declared ahead of services and gui, which take its address on construction. Members are
    // destroyed in reverse order, so it also outlives them.
    QStringList journal;
    JournalServices services{&journal};
    // Not owned; the store belongs to platform::Preferences and is valid while it stays installed
    // there.
    fakes::JournalPreferences* prefs = nullptr;
    fakes::Methods methods;
    fakes::GuiController gui{&journal};
    fakes::ViewRegistry views;
};

// One workflow and the journal lines its InitApplication step adds. Everything else in the
// expected order is shared or follows from the scene's name.
struct SceneStart {
    const char* scene;
    QStringList initApplication;
};

class StartOrder : public StartUp, public ::testing::WithParamInterface<SceneStart> {};

TEST_P(StartOrder, SceneComesUpInTheFixedOrder) {
    auto scene = compose(QString::fromLatin1(GetParam().scene));
    scene->Start();

    // Cuts off the three characters "vy_", so "vy_zev" gives "zev", the prefix its navigator uses
    // in the journal.
    const QString workflow = QString::fromLatin1(GetParam().scene).mid(3);
    const QStringList expected =
        QStringList{// Context creation: the services, the observer last (it shows in the
                    // write-back of every loaded preference).
                    "collector", "sample queues", "live filter", "busy-angle watcher",
                    // Model creation: the loaded preferences, written back.
                    "pref key_length_unit=1", "pref key_tolerance=1", "pref key_serialno=\"\"",
                    // The vertical product starts on its clock method (type 3).
                    "pref key_measurement_method=" + QString(workflow == "diz" ? "3" : "1"),
                    "pref key_customcouplingdiameter_active=0", "pref key_spacershaft_active=0",
                    // Controller creation: the merged table, then the dimension model.
                    "global table", workflow + " table", workflow + " no dimensions",
                    // Context start.
                    "screen sleep -1, frame rate -1", "screen sleep -1, frame rate 60"} +
        GetParam().initApplication + QStringList{"HandleTransition from Context with NullScene"};
    // Compares the whole list, so an extra, missing or swapped step fails as well. A new start
    // step has to be added to the expected list at its exact place.
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Context::GetViews(), &views);
    EXPECT_EQ(Context::GetGUIController(), &gui);
    EXPECT_EQ(scene->controller.Model, &scene->model);
    // The horizontal start leaves the view alone (the orchestrator's answer to the
    // empty scene makes the first change); the vertical one sets START itself.
    EXPECT_EQ(scene->model.activeView(), ViewId::START);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, StartOrder,
                         ::testing::Values(SceneStart{"vy_zev", {"zev init"}},
                                           // A nested dispatch from InitApplication.
                                           SceneStart{"vy_diz", {"diz init", "changeView"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(StartUp, TheControllerHandsTheDimensionModelToTheWorkflowNavigator) {
    auto scene = compose(QStringLiteral("vy_zev"));
    // Any non-null address will do, since the test only asks whether one is handed on. There is no
    // dimension model behind it, so nothing may read through it. It has to be set before Start(),
    // because the hand-over is part of creating the controller.
    scene->controller.MachineDimensions = reinterpret_cast<MachineDimensionsModel*>(&views);
    scene->Start();
    // With the pointer left null the same step writes "zev no dimensions", as the start order test
    // expects.
    EXPECT_TRUE(journal.contains("zev dimensions"));
}

TEST_F(StartUp, SceneChangesReachTheOrchestratorOnlyAfterInitApplication) {
    // Registered under the name used in SetUp, this time with a start step that changes the scene
    // itself.
    fakes::RegisterApplicationNavigator(
        QStringLiteral("vy_zev"),
        {{ID::InitApplication, [](const QVariant&) {
              Context::GetModel()->SetActiveScene(std::make_shared<NullScene>());
              return ActionResult::VOID;
          }}});
    auto scene = compose(QStringLiteral("vy_zev"));
    scene->Start();
    // Just the one transition that the context makes at its start. Had the model's change during
    // InitApplication been passed on too, there would be two.
    ASSERT_EQ(gui.scenes.size(), 1u);

    auto next = std::make_shared<NullScene>();
    scene->model.SetActiveScene(next);
    // From now on a change in the model is passed on, with the same scene object and with AppModel
    // named as its source.
    ASSERT_EQ(gui.scenes.size(), 2u);
    EXPECT_EQ(gui.scenes.back(), next);
    EXPECT_EQ(journal.last(), "HandleTransition from AppModel with NullScene");
}

TEST_F(StartUp, AccessorsAreNullWithoutAContext) {
    // SetUp has registered navigators and preferences but composed no scene, so there is no
    // context to ask yet.
    EXPECT_EQ(Context::GetModel(), nullptr);
    EXPECT_EQ(Context::GetViews(), nullptr);
    EXPECT_EQ(Context::GetController(), nullptr);
    EXPECT_EQ(Context::GetCameras(), nullptr);
    EXPECT_EQ(Context::GetGUIController(), nullptr);
    EXPECT_EQ(Context::GetConnectionHandler(), nullptr);
    {
        auto scene = compose(QStringLiteral("vy_zev"));
        scene->Start();
        EXPECT_EQ(Context::GetModel(), &scene->model);
    }
    // The scene was destroyed at the end of the block, and the accessor has to forget it rather
    // than keep a dangling pointer.
    EXPECT_EQ(Context::GetModel(), nullptr);
}

TEST_F(StartUp, TheRunningModelAnswersForTheCalculationsAndUnitHelpers) {
    {
        auto scene = compose(QStringLiteral("vy_zev"));
        scene->Start();
        AppModel& model = scene->model;
        // These three values all differ from what the helpers answer without a scene, so a helper
        // that missed the running model would show up.
        model.SetUnitSystem(UnitSystem::IMPERIAL);
        model.SetActiveView(ViewId::TOVA);
        model.TargetValues = AppModel::TargetValuesType::FEET;
        EXPECT_FALSE(AppModel::IsMetric());
        EXPECT_FALSE(InputContext::IsMetric());
        EXPECT_EQ(Context::UnitSystem(), UnitSystem::IMPERIAL);
        EXPECT_EQ(InputContext::ActiveView(), static_cast<int>(ViewId::TOVA));

        // While a scene runs this is backed by its model: reads come from the model, and writes go
        // through its setters and raise its signals.
        ResultInputs& inputs = ResultInputs::current();
        EXPECT_FALSE(inputs.IsMetric());
        EXPECT_EQ(inputs.TargetValues(), TargetValuesType::FEET);
        QSignalSpy tolerance(&model, &AppModel::OnToleranceLevelChanged);
        inputs.SetToleranceLevel(3);
        EXPECT_EQ(model.ToleranceLevel(), 3);
        EXPECT_EQ(tolerance.count(), 1);
        auto point = std::make_shared<Measurement>();
        // Two empty places before the point show that null entries keep their position, so the
        // point is found at index 2.
        inputs.SetMeasurementPoints({nullptr, nullptr, point});
        EXPECT_EQ(model.MeasurementPoints().at(2), point);
    }
    // Without a scene the helpers fall back to metric and view 0, and the calculations go back to
    // their own store. The IMPERIAL set above must not linger.
    EXPECT_TRUE(AppModel::IsMetric());
    EXPECT_TRUE(InputContext::IsMetric());
    EXPECT_EQ(InputContext::ActiveView(), 0);
    EXPECT_EQ(&ResultInputs::current(), &ResultInputs::store());
}

TEST_F(StartUp, EmptyStoreGivesTheDefaultsAndStoresExactlyTheLoadedSettings) {
    auto scene = compose(QStringLiteral("vy_zev"));
    scene->Start();

    const AppModel& model = scene->model;
    EXPECT_EQ(model.UnitSystem(), UnitSystem::METRIC);
    EXPECT_EQ(model.ToleranceLevel(), 1);
    EXPECT_EQ(model.MeasurementMethod(), methods.get("TriPoint"));
    EXPECT_FALSE(model.CustomCouplingDiameter());
    EXPECT_FALSE(model.SpacerShaft());
    EXPECT_TRUE(model.autoSave);
    // An empty serial setting gives a list with one empty name, not an empty list. Code that
    // counts the entries has to allow for that.
    EXPECT_EQ(model.SelectedSensors(), QStringList{QString()});
    EXPECT_EQ(model.activeView(), ViewId::START);
    EXPECT_TRUE(PersistentUserPreferences::FirstActivation());

    // The dump is sorted by key, unlike the journal, which keeps the order of writing. Auto-save
    // is loaded with its default of true but is not written back, so its key is absent.
    EXPECT_EQ(prefs->dump(),
              (QStringList{"key_customcouplingdiameter_active=0", "key_length_unit=1",
                           "key_measurement_method=1", "key_serialno=", "key_spacershaft_active=0",
                           "key_tolerance=1"}));
    // One save for each of the six keys; loading must not write a setting twice.
    EXPECT_EQ(prefs->saveCount(), 6);
}

TEST_F(StartUp, StoredSettingsAreLoadedAndAnUnknownMethodFallsBackToTriPoint) {
    // Stored before Start(), because the settings are read while the model is created.
    prefs->SetInt("key_length_unit", 0);
    prefs->SetInt("key_tolerance", 3);
    // No method has the number 9. The start falls back to TriPoint, whose number is 1.
    prefs->SetInt("key_measurement_method", 9);
    prefs->SetInt("key_customcouplingdiameter_active", 1);
    prefs->SetInt("key_spacershaft_active", 1);
    prefs->SetInt("key_autosave", 0);
    // Two names in one setting, separated by a semicolon; they come back as two list entries.
    prefs->SetString("key_serialno", "QX-M7-10007;QX-S7-10008");
    auto scene = compose(QStringLiteral("vy_zev"));
    scene->Start();

    const AppModel& model = scene->model;
    EXPECT_EQ(model.UnitSystem(), UnitSystem::IMPERIAL);
    EXPECT_EQ(model.ToleranceLevel(), 3);
    EXPECT_EQ(model.MeasurementMethod(), methods.get("TriPoint"));
    EXPECT_TRUE(model.CustomCouplingDiameter());
    EXPECT_FALSE(model.SpacerShaft());  // a start always begins without the spacer shaft
    EXPECT_FALSE(model.autoSave);
    EXPECT_EQ(model.SelectedSensors(), (QStringList{"QX-M7-10007", "QX-S7-10008"}));
    // The corrected values are written back as well: the unknown 9 becomes 1, and the spacer
    // shaft's 1 becomes 0.
    EXPECT_EQ(prefs->GetInt("key_measurement_method"), 1);
    EXPECT_EQ(prefs->GetInt("key_spacershaft_active"), 0);
}

TEST_F(StartUp, ObserverIsMadeOncePerProcess) {
    auto scene = compose(QStringLiteral("vy_zev"));
    scene->Start();
    PersistanceObserver* first = PersistanceObserver::instance();
    ASSERT_NE(first, nullptr);
    // Tries both ways to a second observer, a direct Init() and a second creation of the context.
    PersistanceObserver::Init();
    scene->context.Create();
    EXPECT_EQ(PersistanceObserver::instance(), first);

    // One observer, so one write per change.
    const int saves = prefs->saveCount();
    // The default level is 1, so 2 is a real change. A second observer would raise the save count
    // by two.
    scene->model.SetToleranceLevel(2);
    EXPECT_EQ(prefs->saveCount(), saves + 1);
}

}  // namespace
