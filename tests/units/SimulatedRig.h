#pragma once

// A horizontal workflow scene measuring against simulated units, headless: the
// real model, dispatcher and navigators, services (collector, sample queues, live
// filter, busy-angle watcher), unit communication (plug-in receiver,
// connection manager, sampling loop, send queue) and desktop simulator, on the real
// frame loop. Header-only: used by the unit tests, the benchmark and the fuzz target.

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "core/config/ProductVariant.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/dispatch/ContextServices.h"
#include "core/live/ScreenFilter.h"
#include "core/ports/IGUIController.h"
#include "core/ports/IViewController.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "units/Bluetooth.h"
#include "units/SampleEnquer.h"
#include "units/SceneServices.h"
#include "units/SensorList.h"
#include "units/UnitCommunication.h"
#include "units/UnitSelection.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/Simulator.h"
#include "units/sim/zev/ZevDataSimulator.h"

namespace testsupport {

class SimulatedRig {
public:
    struct Orchestrator : IGUIController {
        void HandleTransition(QObject*, ScenePtr) override {}
    };
    struct Views : QObject, IViewController {
        IAppScreen* GetScreen(AppModel::ViewId) override { return nullptr; }
        IAppScreen* GetActive() override { return nullptr; }
        IAppScreen* GetPrevious() override { return nullptr; }
        void changeToView(AppModel::ViewId) override {}
    };

    SimulatedRig() : SimulatedRig(nullptr) {}
    // With a transport, the units talk through it instead of the simulator.
    explicit SimulatedRig(std::unique_ptr<BluetoothService> transport)
        : scene((prepare(), QStringLiteral("vy_zev"))) {
        if (transport)
            Bluetooth::setService(std::move(transport));
        else
            Simulator::InstallAsDefault(&data);
        units.receiver.osDescription = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        scene.context.SetServices(&services);
        scene.context.SetConnectionHandler(&units.connection);
        scene.context.SetGUIController(&orchestrator);
        scene.context.SetViews(&views);
        scene.Start();
        units.Start();
    }

    AppModel& model() { return scene.model; }

    // One frame of the app: the loop's tick, then the plug-in lines it posted.
    static void frame(double dt = 1.0 / 60.0) {
        platform::FrameLoop::instance().tick(dt);
        QCoreApplication::processEvents();
    }

    // Frames until the condition holds or the time is up; whether it holds.
    static bool runUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (condition())
                return true;
            frame();
        }
        return condition();
    }

    // Selects and connects the two simulated units and waits until both sample.
    bool connectPair(const QString& m, const QString& s) {
        if (!units::SelectOnly({m, s}).isEmpty())
            return false;
        return runUntil(
            [this] {
                return SensorList::GetCurrentActive().size() == 2 &&
                       model().CurrentSamplingState() == AppModel::SamplingState::SAMPLING &&
                       model().bluetoothCommState() == AppModel::CommState::SAMPLE_READY;
            },
            30.0);
    }

private:
    static void prepare() { Navigators::RegisterAll(); }

public:
    // The scene services as the app has them.
    SceneServices services;
    AppScene scene;
    ZEV::ZevDataSimulator data;
    Orchestrator orchestrator;
    Views views;
    UnitCommunication units;
    Communication::DataSampler& sampler = units.sampler;
    Communication::MessageReceiver& receiver = units.receiver;
};

}  // namespace testsupport
