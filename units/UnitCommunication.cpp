/*
 * Wires the unit objects together by pointers between members, and starts the receiver last, after
 * everything it feeds.
 */
#include "units/UnitCommunication.h"

UnitCommunication::UnitCommunication() {
    receiver.setObjectName(QLatin1String(RECEIVER_NAME));
    receiver.connectionHandler = &connection;
    receiver.sampler = &sampler;
    receiver.BtQueue = &queue;
    connection.BtQueue = &queue;
}

void UnitCommunication::Start() {
    queue.Start();
    connection.Start();
    sampler.Start();
    receiver.Start();
}
