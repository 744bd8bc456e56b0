#pragma once

#include "core/dispatch/ContextServices.h"

// The once-per-process services of a scene that measures with units: the core's,
// and the sample queues with the live filter that the unit readings feed.
class SceneServices : public ContextServices {
public:
    void Init(Service service) override;
};
