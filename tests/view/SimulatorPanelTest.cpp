// The simulator panels of both workflows: distances, measurement sets, points and
// "Set result" against a running scene; the overlay loads.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/NullScene.h"
#include "tests/core/CoreFakes.h"
#include "units/sim/diz/DizDataSimulator.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "view/sim/SimulatorPanels.h"
#include "view/sim/diz/DIZDataSimulatorControllerScript.h"
#include "view/sim/zev/ZevDataSimulatorController.h"

// Calls the panel controllers directly, mostly without a user interface, and reads the effects
// back from the running scene's model, the data simulators and the dimension models. The fixture's
// global navigator turns a dispatched changeView into a change of the model's active view and
// collects the scenes asked for through GoToScene. Each test makes its simulator and dimensions
// before the panel that gets pointers to them, so the panel is destroyed first. The last test
// creates the real QML overlay, for which the static QML plugin is imported here.
Q_IMPORT_QML_PLUGIN(ShaftAlign_ViewPlugin)

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Reading = DataSimulator::Reading;

class SimulatorPanelTest : public ::testing::Test {
protected:
    // The navigator factory is registered before the running scene is built, so it is in place
    // when the scene needs it. The model then starts in REVIEW, the view the tests compare
    // against.
    void SetUp() override {
        ContextConfiguration::RegisterGlobalNavigator([this] {
            auto nav = std::make_shared<fakes::Navigator>(QStringLiteral("global"));
            nav->on(ID::changeView, [](const QVariant& data) {
                Context::GetModel()->SetActiveView(data.value<ViewId>());
                return ActionResult::VOID;
            });
            // The scene is noted but not entered, so the fixture's running scene stays current.
            nav->on(ID::GoToScene, [this](const QVariant& data) {
                scenes.push_back(data.value<ScenePtr>());
                return ActionResult::VOID;
            });
            return nav;
        });
        running = std::make_unique<fakes::RunningScene>();
        model().SetActiveView(ViewId::REVIEW);
    }

    AppModel& model() { return running->scene.model; }

    // The three points' values, in the order given.
    QList<QList<float>> points(std::initializer_list<float Measurement::*> fields) {
        QList<QList<float>> values;
        for (const MeasurementPtr& p : model().MeasurementPoints()) {
            QList<float> row;
            // A point not yet measured gives a row of NaN. NaN equals nothing, not even itself, so
            // a missing point cannot pass a comparison with a table.
            for (float Measurement::*f : fields)
                row << (p ? (*p).*f : NAN);
            values << row;
        }
        return values;
    }

    std::unique_ptr<fakes::RunningScene> running;
    std::vector<ScenePtr> scenes;
};

TEST_F(SimulatorPanelTest, HorizontalSetResultFillsThePointsAndGoesToTheResult) {
    ZEV::ZevDataSimulator data;
    ZevMachineDimensionsModel dims;
    // The orchestrator with only its result scene.
    struct ResultOnly : IGUIScenes {
        // Null for the other kinds, so a request for the wrong scene cannot match the expected
        // result.
        ScenePtr GetScene(Scene kind) const override {
            return kind == Scene::Result ? result : nullptr;
        }
        PerspectivePtr GetPerspective(Viewpoint) const override { return nullptr; }
        bool IsSceneOf(const IScene&, Scene) const override { return false; }
        ScenePtr result = std::make_shared<NullScene>();
    } orchestrator;
    const ScenePtr result = orchestrator.result;
    ZevDataSimulatorController panel(&data, &dims, &model(), &orchestrator);
    panel.SetResult();
    // No set was chosen, so set 0 applies. Each row is one point, with its fields in the order
    // listed here.
    EXPECT_EQ(points({&Measurement::MY, &Measurement::MX, &Measurement::MR, &Measurement::SY,
                      &Measurement::SX, &Measurement::SR}),
              ZEV::ZevDataSimulator::Table()[0]);
    // The model's list counts from 0 while the panel counts points from 1, with 0 for none held:
    // index 0 is the panel's point 1, at -90 degrees.
    EXPECT_FLOAT_EQ(model().MeasurementPoints()[0]->MRG, -90.0f);
    EXPECT_EQ(model().activeView(), ViewId::RESULT);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0], result);
    EXPECT_FLOAT_EQ(dims.S2M(), 220.0f);
    EXPECT_FLOAT_EQ(dims.F2F(), 320.0f);
    // The point held before is held again.
    EXPECT_EQ(panel.point(), 0);
}

TEST_F(SimulatorPanelTest, HorizontalSetButtonLoadsTheSetIntoEveryPointOnly) {
    ZEV::ZevDataSimulator data;
    ZevMachineDimensionsModel dims;
    ZevDataSimulatorController panel(&data, &dims, &model());
    // Holding point 1 first shows that the load below reaches the other two points as well and
    // leaves the held point alone.
    panel.nextPoint();
    panel.UpdateChosenTolerance(1);
    EXPECT_EQ(points({&Measurement::MY, &Measurement::MX, &Measurement::MR, &Measurement::SY,
                      &Measurement::SX, &Measurement::SR}),
              ZEV::ZevDataSimulator::Table()[1]);
    EXPECT_EQ(panel.point(), 1);
    EXPECT_EQ(panel.toleranceLabel(), "Tolerance set: 1");
    EXPECT_EQ(model().activeView(), ViewId::REVIEW);
    // Still NaN, the unset value: choosing a set stores no distances.
    EXPECT_TRUE(std::isnan(dims.S2M()));
    EXPECT_TRUE(scenes.empty());
}

TEST_F(SimulatorPanelTest, VerticalSetButtonLoadsOnlyTheCurrentPoint) {
    DIZ::DizDataSimulator data;
    DizMachineDimensionsModel dims;
    DIZDataSimulatorControllerScript panel(&data, &dims, &model());
    panel.nextPoint();
    panel.nextPoint();  // 2, the 12 o'clock position
    panel.UpdateChosenTolerance(1);
    // The held point 2 takes the second row of set 1, with MY 2.0 and rotation 0. The model's
    // first slot exists but stays null.
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::MY), 2.0f);
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::MR), 0.0f);
    EXPECT_FALSE(model().MeasurementPoints()[0]);

    // Fills the remaining points too, from the set chosen above rather than from set 0.
    panel.SetResult();
    EXPECT_EQ(points({&Measurement::MY, &Measurement::MR, &Measurement::SY, &Measurement::SR}),
              DIZ::DizDataSimulator::Table()[1]);
    EXPECT_EQ(model().activeView(), ViewId::RESULT);
    EXPECT_FLOAT_EQ(dims.MachineDiameter(), 250.0f);
    EXPECT_EQ(dims.NumberOfBolts(), 5);
    // Unlike the horizontal panel, this one does not return to the point held before, 2, but ends
    // on the last.
    EXPECT_EQ(panel.point(), 3);
}

TEST_F(SimulatorPanelTest, SetStoresTheDistancesAndLeavesTheStartOnly) {
    ZEV::ZevDataSimulator data;
    ZevMachineDimensionsModel dims;
    ZevDataSimulatorController panel(&data, &dims, &model());
    EXPECT_EQ(panel.distanceLabels(), (QStringList{"A: 220", "B: 140", "D: 270", "C: 320"}));
    panel.SetMeasurements();
    EXPECT_EQ(model().activeView(), ViewId::REVIEW);
    EXPECT_FLOAT_EQ(dims.C2M(), 140.0f);
    EXPECT_FLOAT_EQ(dims.M2F(), 270.0f);
    // From REVIEW the call above left the view as it was; from START the same call moves on to
    // REVIEW.
    model().SetActiveView(ViewId::START);
    panel.SetMeasurements();
    EXPECT_EQ(model().activeView(), ViewId::REVIEW);
}

TEST_F(SimulatorPanelTest, CustomReadingsAreNeverReplacedByTheTable) {
    ZEV::ZevDataSimulator data;
    ZevMachineDimensionsModel dims;
    ZevDataSimulatorController panel(&data, &dims, &model());
    panel.setCustomInputToggle(true);
    // The index follows the order MY, MX, MR, SY, SX, SR, so 0 is MY and 4 is SX.
    EXPECT_TRUE(panel.setReadingText(0, QStringLiteral("0.25")));
    EXPECT_TRUE(panel.setReadingText(4, QStringLiteral("nan")));
    EXPECT_FALSE(panel.setReadingText(3, QStringLiteral("abc")));
    // Beyond the detector: refused; a rotation may be anything.
    EXPECT_FALSE(panel.setReadingText(3, QStringLiteral("-8.2")));
    EXPECT_TRUE(panel.setReadingText(5, QStringLiteral("370")));
    EXPECT_TRUE(panel.setReadingText(5, QStringLiteral("0")));
    // Refused entries leave slot 3 at its old value, and the later 0 has replaced 370 in slot 5.
    EXPECT_EQ(panel.readingTexts(),
              (QStringList{"0.250", "0.000", "0.000", "0.000", "NaN", "0.000"}));
    panel.UpdateChosenTolerance(2);
    panel.SetResult();
    for (const MeasurementPtr& p : model().MeasurementPoints()) {
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->MY, 0.25f);
        EXPECT_TRUE(std::isnan(p->SX));
    }
    // -1 stands for no active table set, even though set 2 was picked while custom input was on.
    EXPECT_EQ(data.ActiveDataSet(), -1);
}

TEST_F(SimulatorPanelTest, PointsCycleAndKeysFlipTheOverlay) {
    ZEV::ZevDataSimulator data;
    ZevDataSimulatorController panel(&data, nullptr, &model());
    // Forward runs 0, 1, 2, 3 and wraps to 1; backward from 1 wraps to 3. Once a point is held,
    // stepping does not come back to 0.
    const struct {
        bool next;
        int point;
        const char* angle;
    } steps[] = {{true, 1, "-90"}, {true, 2, "0"},   {true, 3, "90"},
                 {true, 1, "-90"}, {false, 3, "90"}, {false, 2, "0"}};
    for (const auto& s : steps) {
        s.next ? panel.nextPoint() : panel.previousPoint();
        EXPECT_EQ(panel.point(), s.point);
        EXPECT_EQ(panel.sensorAngleLabel(), QLatin1String(s.angle));
    }
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::MR), 0.0f);
    // A dial view selects its point, here 3; a view without one, such as RESULT, leaves the held
    // point unchanged.
    panel.GoToNextPoint(ViewId::DIALS3_OCLOCK);
    EXPECT_EQ(panel.point(), 3);
    panel.GoToNextPoint(ViewId::RESULT);
    EXPECT_EQ(panel.point(), 3);

    EXPECT_TRUE(panel.isVisible());
    panel.keyReleased(QStringLiteral("S"));
    EXPECT_FALSE(panel.isVisible());
    panel.keyReleased(QStringLiteral("a"));
    EXPECT_TRUE(panel.advanced());
    model().SetSamplesLeft(3);
    EXPECT_EQ(panel.samplesLeftLabel(), "Samples Left: 3");
}

TEST_F(SimulatorPanelTest, TheOverlayLoadsAndShowsOnlyWhenAskedFor) {
    ZEV::ZevDataSimulator data;
    ZevDataSimulatorController panel(&data, nullptr, &model());
    SimulatorPanels panels(nullptr);
    panels.setController(&panel);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport ShaftAlign.View\n"
        "SimulatorPanel { width: 1280; height: 800 }",
        QUrl());
    // Declared after the engine and the panels, so the QML object is destroyed before both.
    std::unique_ptr<QObject> overlay(component.create());
    ASSERT_TRUE(overlay) << component.errorString().toStdString();
    QObject* pane = overlay->findChild<QObject*>(QStringLiteral("simulatorPanel"));
    ASSERT_TRUE(pane);
    // Hidden although the controller's own flag starts out true: the pane also needs
    // setActive(true).
    EXPECT_FALSE(pane->property("visible").toBool());
    panels.setActive(true);
    EXPECT_TRUE(pane->property("visible").toBool());
    EXPECT_DOUBLE_EQ(pane->property("y").toDouble(), 300.0);
    panel.keyReleased(QStringLiteral("A"));
    // The advanced part moves the pane's top up by 50, from 300 to 250.
    EXPECT_DOUBLE_EQ(pane->property("y").toDouble(), 250.0);
    // Clears the controller's flag, which hides the pane while the panels are still active.
    panel.keyReleased(QStringLiteral("S"));
    EXPECT_FALSE(pane->property("visible").toBool());
}

}  // namespace
