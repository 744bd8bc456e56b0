#pragma once

#include "core/ports/IContextServices.h"

// The services the core owns: the collector, the busy-angle watcher and the
// preference observer. The sample queues and the live filter belong to the layers
// that own them; their composition derives from this and adds them.
class ContextServices : public IContextServices {
public:
    void Init(Service service) override;

    // Runs every service's Init() in the binding order.
    static void InitAll(IContextServices& services);
};
