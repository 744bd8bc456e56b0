#pragma once

#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "core/ports/IConnectionHandler.h"

class BluetoothQueue;

// Drives discovery and connection from the model's Bluetooth communication state:
// stops discovery once the chosen units are seen, marks units selected, selectable
// or redundant, connects the selected S and M units on sockets 1 and 2 and
// disconnects units that are no longer selected. In talkative-Bluetooth mode the
// connection operations go through the send queue.
class ConnectionController : public QObject, public IConnectionHandler {
    Q_OBJECT
public:
    using CommState = AppModel::CommState;

    explicit ConnectionController(QObject* parent = nullptr);

    QPointer<BluetoothQueue> BtQueue;

    // When the scene object starts: subscribes to the model's events.
    void Start();

    void EvalBTCommState(QObject* sender, CommState commState);
    void EvaluateDiscoveredSensors(const SensorPtrList& sensors, CommState commState);
    void HandleSampling(QObject* sender, bool settingsDrawerActive);

    void TryMakeSelectable(AppModel& model);
    void TryFilterUnits(AppModel& model);
    void TryConnect(int socket) override;
    void TryDisconnect(int socket) override;
    void ConnectSensor(const SensorPtr& sensor);
    void DisconnectSensor(const SensorPtr& sensor);
    void RefreshStatuses(AppModel& model);

    bool IsAutoDiscovery() const;
    static bool IsConnectedButNotTested(const ISensor& sensor);
    static bool IsTypeRedundant(const ISensor& sensor);
    static bool IsSelected(const ISensor& sensor);
    void RefreshDiscoveredSensors();
    void printDiscoveredSensors() const;

private:
    void SampleReadyStep(AppModel& model);
};
