/*
 * Looks up the materials for one colour index and copies them onto the feet and the body parts.
 * The feet are handled first and independently, so they can change even when the body has no
 * material for that index.
 */
#include "view/effects/MaterialSwitcherScript.h"

std::optional<platform::Material> MaterialSwitcherScript::at(const Materials& list, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || size_t(index) >= list.size())
        return std::nullopt;
    return list[size_t(index)];
}

void MaterialSwitcherScript::setMaterials(int index) {
    const std::optional<platform::Material> m1 = at(material1, index);
    const std::optional<platform::Material> m2 = at(material2, index);
    if (const std::optional<platform::Material> f = at(feetMaterial, index)) {
        for (const QPointer<platform::Node>& foot : FeetRenderers)
            if (foot)
                foot->addMaterial() = *f;
    }
    // A body without its first material keeps what it has.
    if (!m1)
        return;
    if (useThreeMaterials)
        slots_ = {*m1, *m1, m2.value_or(*m1)};
    else if (m2)
        slots_ = {*m1, *m2};
    else
        slots_ = {*m1};
    // With two slots and four parts the slots used are 0, 1, 1, 1. Every branch above leaves at
    // least one slot, so size() - 1 cannot wrap. A null part is skipped but still counts in the
    // numbering.
    for (size_t i = 0; i < engineRenderer.size(); ++i)
        if (engineRenderer[i])
            engineRenderer[i]->addMaterial() = slots_[std::min(i, slots_.size() - 1)];
}
