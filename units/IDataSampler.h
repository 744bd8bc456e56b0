#pragma once

#include <QString>

namespace Communication {

// The sampling loop as the plug-in receiver sees it: unit replies go to it, and a
// newly connected socket asks it for battery and firmware-version polls.
class IDataSampler {
public:
    virtual ~IDataSampler() = default;
    virtual void HandleMessage(const QString& message) = 0;
    virtual void EnqueueBatterySampling() = 0;
    virtual void EnqueueFirmwareVersionSampling() = 0;
};

}  // namespace Communication
