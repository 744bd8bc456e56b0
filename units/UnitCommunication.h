#pragma once

#include "units/BluetoothQueue.h"
#include "units/ConnectionController.h"
#include "units/DataSampler.h"
#include "units/MessageReceiver.h"

// The unit-communication objects of one workflow scene, wired to each other: the
// plug-in receiver (the scene object named "MessageReceiver" that the transport
// posts its lines to), the connection manager, the sampling loop and the send
// queue. The composition makes it once the model's sink exists, points the
// Context's connection handler at `connection`, and starts it after the scene.
class UnitCommunication {
public:
    static constexpr const char* RECEIVER_NAME = "MessageReceiver";

    UnitCommunication();
    UnitCommunication(const UnitCommunication&) = delete;
    UnitCommunication& operator=(const UnitCommunication&) = delete;

    // The scene objects start: the send queue, the connection manager and the
    // sampling loop subscribe to the model; last the receiver binds the transport,
    // whose first lines then find them all.
    void Start();

    BluetoothQueue queue;
    ConnectionController connection;
    Communication::DataSampler sampler;
    Communication::MessageReceiver receiver;
};
