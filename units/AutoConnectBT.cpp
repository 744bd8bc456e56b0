/*
 * Turns the model's Bluetooth state into the indicator's five flags. Start makes three
 * subscriptions; each takes the half its signal does not carry, comm state or units, from the
 * model or the sensor list and passes both to EvaluateVisibility. That method recomputes every
 * flag from scratch and emits one shared signal.
 */
#include "units/AutoConnectBT.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "units/SensorList.h"

namespace Widgets {

using CommState = AppModel::CommState;

AutoConnectBT::AutoConnectBT(QObject* parent) : QObject(parent) {}

void AutoConnectBT::Start() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    connect(model, &AppModel::OnBluetoothCommStateChanged, this, [this, model](CommState state) {
        EvaluateVisibility(state, model->DiscoveredSensors());
    });
    connect(model, &AppModel::OnDiscoveredSensorsChanged, this,
            [this, model](const SensorPtrList& sensors) {
                EvaluateVisibility(model->bluetoothCommState(), sensors);
            });
    // A status change is judged over the selected units, while the other two subscriptions pass
    // the discovered list.
    connect(model, &AppModel::OnSensorStatusesChanged, this, [this, model] {
        EvaluateVisibility(model->bluetoothCommState(), SensorList::GetCurrentSelected());
    });
}

bool AutoConnectBT::ShownOnView(AppModel::ViewId view) {
    using ViewId = AppModel::ViewId;
    // The review views (START, REVIEW) and the three dial views.
    return view == ViewId::START || view == ViewId::REVIEW || view == ViewId::DIALS9_OCLOCK ||
           view == ViewId::DIALS12_OCLOCK || view == ViewId::DIALS3_OCLOCK;
}

void AutoConnectBT::EvaluateVisibility(CommState state, const SensorPtrList& sensors) {
    const AppModel* model = Context::GetModel();
    bool shown = false;
    bool searching = false;
    bool connecting = false;
    if (model && model->BluetoothConnectionState == AppModel::ConnectionState::BT_ON &&
        ShownOnView(model->activeView())) {
        searching = state == CommState::DISCOVERY_STARTING || state == CommState::DISCOVERY_ONGOING;
        // Unit statuses count as connecting only in SAMPLE_READY; during discovery the search
        // symbol stands for the activity.
        if (state == CommState::SAMPLE_READY) {
            for (const SensorPtr& sensor : sensors) {
                if (sensor->HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::DISCONNECTING))
                    connecting = true;
            }
        }
        connecting = connecting || model->bluetoothCommState() == CommState::DISCOVERY_CANCELLING;
        shown = searching || connecting;
    }
    // All flags hang on shown. With SAMPLE_READY and one unit CONNECTING, autoConnect and btSymbol
    // become true and searchSymbol stays false.
    autoConnect_ = shown;
    searchSymbol_ = shown && searching;
    btSymbol_ = shown && connecting;
    leftArrow_ = shown && SensorList::GetSensorFromDeviceType(DeviceType::S) != nullptr;
    rightArrow_ = shown && SensorList::GetSensorFromDeviceType(DeviceType::M) != nullptr;
    // Emitted on each evaluation, even when no flag has changed.
    emit changed();
}

}  // namespace Widgets
