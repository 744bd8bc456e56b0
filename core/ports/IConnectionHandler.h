#pragma once

// The unit connection manager as the scene's other parts reach it: it connects and
// disconnects the unit of a socket (1 for S, 2 for M).
class IConnectionHandler {
public:
    virtual ~IConnectionHandler() = default;
    virtual void TryConnect(int socket) = 0;
    virtual void TryDisconnect(int socket) = 0;
};
