#include "units/AutoConnectBT.h"

#include "units/SensorList.h"

namespace Widgets {

using CommState = UnitModelSink::CommState;

AutoConnectBT::AutoConnectBT(QObject* parent) : QObject(parent) {}

void AutoConnectBT::Start() {
    UnitModelSink* model = UnitModelSink::instance();
    if (!model)
        return;
    connect(
        model, &UnitModelSink::OnBluetoothCommStateChanged, this,
        [this, model](CommState state) { EvaluateVisibility(state, model->DiscoveredSensors()); });
    connect(model, &UnitModelSink::OnDiscoveredSensorsChanged, this,
            [this, model](const SensorPtrList& sensors) {
                EvaluateVisibility(model->bluetoothCommState(), sensors);
            });
    connect(model, &UnitModelSink::OnSensorStatusesChanged, this, [this, model] {
        EvaluateVisibility(model->bluetoothCommState(), SensorList::GetCurrentSelected());
    });
}

void AutoConnectBT::EvaluateVisibility(CommState state, const SensorPtrList& sensors) {
    const UnitModelSink* model = UnitModelSink::instance();
    bool shown = false;
    bool searching = false;
    bool connecting = false;
    if (model && model->BluetoothConnectionState() == UnitModelSink::ConnectionState::BT_ON &&
        model->IsReviewOrSampleViewActive()) {
        searching = state == CommState::DISCOVERY_STARTING || state == CommState::DISCOVERY_ONGOING;
        if (state == CommState::SAMPLE_READY) {
            for (const SensorPtr& sensor : sensors) {
                if (sensor->HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::DISCONNECTING))
                    connecting = true;
            }
        }
        connecting = connecting || model->bluetoothCommState() == CommState::DISCOVERY_CANCELLING;
        shown = searching || connecting;
    }
    autoConnect_ = shown;
    searchSymbol_ = shown && searching;
    btSymbol_ = shown && connecting;
    leftArrow_ = shown && SensorList::GetSensorFromDeviceType(DeviceType::S) != nullptr;
    rightArrow_ = shown && SensorList::GetSensorFromDeviceType(DeviceType::M) != nullptr;
    emit changed();
}

}  // namespace Widgets
