#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "calc/MeasurementMethod.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/NullScene.h"
#include "core/ports/IGUIController.h"
#include "core/ports/IGUIScenes.h"
#include "core/ports/IViewController.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/FakeBluetoothPlugin.h"
#include "tests/support/QtPrinters.h"
#include "units/Bluetooth.h"

namespace testsupport {

// A started horizontal scene (the real model, dispatcher and navigators, so unit
// code's commands do what they do in the app), the fake plug-in, and the transport
// bound to a receiver named "MessageReceiver". The model starts on the review view
// with the three-point method and both lasers on their detectors.
class UnitsFixture : public ::testing::Test {
protected:
    using Kind = IGUIScenes::Scene;

    // An orchestrator with a sampling and a result scene and no camera moves.
    struct Scenes : IGUIController, IGUIScenes {
        ScenePtr sample = std::make_shared<NullScene>();
        ScenePtr result = std::make_shared<NullScene>();
        void HandleTransition(QObject*, ScenePtr) override {}
        ScenePtr GetScene(Kind kind) const override {
            return kind == Kind::Sample ? sample : kind == Kind::Result ? result : nullptr;
        }
        PerspectivePtr GetPerspective(Viewpoint) const override { return nullptr; }
        bool IsSceneOf(const IScene& scene, Kind kind) const override {
            const ScenePtr own = GetScene(kind);
            return own && own.get() == &scene;
        }
    };
    struct Views : QObject, IViewController {
        IAppScreen* GetScreen(AppModel::ViewId) override { return nullptr; }
        IAppScreen* GetActive() override { return nullptr; }
        IAppScreen* GetPrevious() override { return nullptr; }
        void changeToView(AppModel::ViewId) override {}
    };

    UnitsFixture()
        : plugin(FakeBluetoothPlugin::install()),
          scene((Navigators::RegisterAll(), QStringLiteral("vy_zev"))) {
        scene.context.SetGUIController(&scenes);
        scene.context.SetGUIScenes(&scenes);
        scene.context.SetViews(&views);
        scene.Start();
        model.SetActiveView(AppModel::ViewId::REVIEW);
        useMethod(MeasurementMethod::TRIPOINT);
        model.SetLaserHitM(true);
        model.SetLaserHitS(true);
        model.SetLaserHit(true);
        QObject::connect(&model, &AppModel::OnBluetoothCommStateChanged,
                         [this](AppModel::CommState state) { commStates << state; });
    }

    void bindTransport() {
        Bluetooth::service().CreateBTInstance(QStringLiteral("MessageReceiver"));
        plugin.calls.clear();
    }

    // Delivers the plug-in lines posted so far (and those they cause).
    static void deliver() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // Runs frames of dt seconds on the loop until `seconds` have passed.
    static void run(double seconds, double dt = 0.1) {
        for (double t = 0.0; t < seconds - 1e-9; t += dt)
            platform::FrameLoop::instance().tick(dt);
    }

    // A method of that type, as its description would give it.
    void useMethod(MeasurementMethod::MethodType type) {
        auto m = std::make_shared<MeasurementMethod>();
        m->Type = type;
        m->UseInclinometersForCalculations =
            type != MeasurementMethod::CLOCK_INCL && type != MeasurementMethod::CLOCK_NO_INCL;
        m->UseInclinometersForGuiding = type != MeasurementMethod::CLOCK_NO_INCL;
        model.SetMeasurementMethod(m);
    }

    // The unit as discovery reports it.
    SensorPtr addUnit(const QString& name, const QString& hardwareAddress = {}) {
        Context::DoAction(Actions::ID::AddDiscoveredSensor, name);
        SensorPtr s = sensor(name);
        s->SetHardwareAddress(hardwareAddress);
        return s;
    }

    SensorPtr sensor(const QString& name) const {
        for (const SensorPtr& s : model.DiscoveredSensors()) {
            if (s->GetName() == name)
                return s;
        }
        return nullptr;
    }

    FakeBluetoothPlugin& plugin;
    Scenes scenes;
    Views views;
    AppScene scene;
    AppModel& model = scene.model;
    // Every comm state the model was set to, in order.
    QList<AppModel::CommState> commStates;
};

}  // namespace testsupport
