#pragma once

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/Node.h"

// Colours one machine model: its body's material slots and its feet, from lists indexed
// by colour (an entry may be missing).
class MaterialSwitcherScript {
public:
    using Materials = std::vector<std::optional<platform::Material>>;

    Materials material1, material2, feetMaterial;
    // The body's parts take the slots in order; a part past the last slot takes the last.
    std::vector<QPointer<platform::Node>> engineRenderer;
    std::vector<QPointer<platform::Node>> FeetRenderers;
    bool useThreeMaterials = false;

    void setMaterials(int index);

    // The body's slots as the last setMaterials left them.
    const std::vector<platform::Material>& materialSlots() const { return slots_; }

private:
    static std::optional<platform::Material> at(const Materials& list, int index);

    std::vector<platform::Material> slots_;
};
