#pragma once

// A horizontal workflow scene measuring against simulated units, headless: the
// real model, dispatcher, services (collector, sample queues, live filter,
// busy-angle watcher), unit sink, unit communication (plug-in receiver, connection
// manager, sampling loop, send queue) and desktop simulator, on the real frame loop. The global
// commands the sampling needs come from a small stand-in of the workflow's navigator. Header-only:
// used by the unit tests and the benchmark.

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "core/AppScene.h"
#include "core/ContextConfiguration.h"
#include "core/ContextServices.h"
#include "core/IGUIController.h"
#include "core/INavigator.h"
#include "core/IViewController.h"
#include "core/ProductVariant.h"
#include "core/ScreenFilter.h"
#include "core/SensorImpl.h"
#include "platform/FrameLoop.h"
#include "units/AppModelUnitSink.h"
#include "units/DesktopBluetoothService.h"
#include "units/SampleEnquer.h"
#include "units/SensorList.h"
#include "units/Simulator.h"
#include "units/SimulatorWalk.h"
#include "units/UnitCommunication.h"
#include "units/ZevDataSimulator.h"

namespace testsupport {

// The commands of the global navigator and the dial-view steps that sampling uses,
// as the navigators define them.
class SamplingNavigator : public INavigator {
public:
    using ID = Actions::ID;
    using ViewId = AppModel::ViewId;

    CommandTable GetNavigator() override {
        CommandTable table;
        const auto entry = [&table](ID id, std::function<void(AppModel&, const QVariant&)> f) {
            table[id] = Actions{[f](const QVariant& data) {
                                    if (AppModel* model = Context::GetModel())
                                        f(*model, data);
                                    return ActionResult::VOID;
                                },
                                nullptr};
        };
        entry(ID::changeView, [](AppModel& m, const QVariant& data) {
            m.SetPreviousView(m.activeView());
            m.SetActiveView(data.value<ViewId>());
        });
        entry(ID::NextView, [](AppModel& m, const QVariant&) {
            switch (m.activeView()) {
                case ViewId::DIALS9_OCLOCK:
                    m.SetActiveView(ViewId::DIALS12_OCLOCK);
                    break;
                case ViewId::DIALS12_OCLOCK:
                    m.SetActiveView(ViewId::DIALS3_OCLOCK);
                    break;
                case ViewId::DIALS3_OCLOCK:
                    m.SetActiveView(ViewId::RESULT);
                    break;
                default:
                    break;
            }
        });
        entry(ID::StartSampling, [](AppModel& m, const QVariant&) {
            m.SetCurrentSamplingState(AppModel::SamplingState::SAMPLING);
        });
        entry(ID::StopSampling, [](AppModel& m, const QVariant&) {
            m.SetCurrentSamplingState(AppModel::SamplingState::IDLE);
        });
        entry(ID::TryNextMeasurement, [](AppModel& m, const QVariant&) {
            m.SetSamplesLeft(m.NumberOfSamplesPerMeasurement());
            m.SetCurrentMeasurementPointIndex(m.CurrentMeasurementPointIndex() + 1);
        });
        entry(ID::RegisterMeasurementPoint, [](AppModel& m, const QVariant& data) {
            const int index = m.CurrentMeasurementPointIndex();
            MeasurementPointList points = m.MeasurementPoints();
            if (index < 0 || index >= points.size())
                return;
            points[index] = data.value<MeasurementPtr>();
            m.SetMeasurementPoints(points);
            Context::DoAction(ID::NextView);
        });
        entry(ID::AddDiscoveredSensor, [](AppModel& m, const QVariant& data) {
            const QString name = data.toString();
            SensorPtrList list = m.DiscoveredSensors();
            for (const SensorPtr& s : list) {
                if (s->GetName() == name)
                    return;
            }
            list << std::make_shared<SensorImpl>(name, -1, DeviceType::GetTypeFromDeviceName(name),
                                                 SensorStatus::BT_FOUND | SensorStatus::SELECTABLE);
            m.SetDiscoveredSensors(list);
        });
        entry(ID::ToggleSensorIndex, [](AppModel& m, const QVariant& data) {
            SensorPtr sensor;
            if (!SensorList::TryGetSensorFromIndex(data.toString().toInt(), sensor))
                return;
            sensor->TryToggleSelected();
            QStringList names;
            for (const SensorPtr& s : m.DiscoveredSensors()) {
                if (s->IsSelected())
                    names << s->GetName();
            }
            m.SetSelectedSensors(names);
            m.SetDiscoveredSensors(SensorPtrList(m.DiscoveredSensors()));
        });
        const auto inDiscovery = [](const AppModel& m) {
            return m.bluetoothCommState() == AppModel::CommState::DISCOVERY_ONGOING ||
                   m.bluetoothCommState() == AppModel::CommState::DISCOVERY_STARTING;
        };
        entry(ID::StartDiscovery, [inDiscovery](AppModel& m, const QVariant&) {
            if (!inDiscovery(m))
                m.SetBluetoothCommState(AppModel::CommState::DISCOVERY_QUERY_BONDED);
        });
        entry(ID::CancelDiscovery, [inDiscovery](AppModel& m, const QVariant&) {
            if (inDiscovery(m))
                m.SetBluetoothCommState(AppModel::CommState::DISCOVERY_CANCELLING);
        });
        return table;
    }
};

class SimulatedRig {
public:
    struct Orchestrator : IGUIController {
        void HandleTransition(QObject*, ScenePtr) override {}
    };
    struct Views : QObject, IViewController {
        AppScreen* GetScreen(AppModel::ViewId) override { return nullptr; }
        AppScreen* GetActive() override { return nullptr; }
        AppScreen* GetPrevious() override { return nullptr; }
        void changeToView(AppModel::ViewId) override {}
    };

    SimulatedRig() : scene((prepare(), QStringLiteral("vy_zev"))), sink(&scene.model) {
        Simulator::InstallAsDefault(&data);
        units.receiver.osDescription = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        scene.context.connectionHandler = &units.connection;
        scene.context.guiController = &orchestrator;
        scene.context.ViewController = &views;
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
        if (!SimulatorWalk::Run({QStringLiteral("connect"), m, s}).isEmpty())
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
    static void prepare() {
        ContextServices::SetInit(ContextServices::Service::SampleQueues, &SampleEnquer::Init);
        ContextServices::SetInit(ContextServices::Service::LiveFilter,
                                 &Calculators::ScreenFilter::Init);
        ContextConfiguration::RegisterGlobalNavigator(
            [] { return std::make_shared<SamplingNavigator>(); });
        ProductVariant::SetIsZEV([] { return true; });
    }

public:
    AppScene scene;
    AppModelUnitSink sink;
    ZEV::ZevDataSimulator data;
    Orchestrator orchestrator;
    Views views;
    UnitCommunication units;
    Communication::DataSampler& sampler = units.sampler;
    Communication::MessageReceiver& receiver = units.receiver;
};

}  // namespace testsupport
