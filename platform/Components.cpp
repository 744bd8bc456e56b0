/*
 * Builds a camera's perspective matrix and deep-copies a node's component slots, so a copy shares
 * no component object with its source.
 */
#include "platform/Components.h"

namespace platform {

QMatrix4x4 Camera::perspectiveMatrix() const {
    QMatrix4x4 m;
    m.perspective(fieldOfView, aspect, nearPlane, farPlane);
    return m;
}

ComponentSlots& ComponentSlots::operator=(const ComponentSlots& other) {
    if (this == &other)
        return *this;
    std::apply(
        [&](auto&... mine) {
            (
                [&](auto& slot) {
                    using C = typename std::decay_t<decltype(slot)>::element_type;
                    const auto& theirs = std::get<std::unique_ptr<C>>(other.slots_);
                    // An empty slot in other clears this one. Pointers taken earlier from this
                    // object's get() dangle afterwards.
                    slot = theirs ? std::make_unique<C>(*theirs) : nullptr;
                }(mine),
                ...);
        },
        slots_);
    return *this;
}

}  // namespace platform
