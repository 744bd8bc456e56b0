/*
 * Walks the scene tree once at construction and keeps a fader for each node whose properties ask
 * for one. Shown then switches the pulsing ones between moving and resting, and FaderOf hands out
 * a pointer that remains owned here.
 */
#include "view/effects/Faders.h"

#include <QVariantList>

Faders::Faders(platform::Node& root, QObject* parent) : QObject(parent) {
    attach(root);
}

Faders::~Faders() = default;

void Faders::attach(platform::Node& node) {
    const QVariant description = node.properties().value(QStringLiteral("materialFader"));
    if (description.isValid()) {
        Attached a;
        a.node = &node;
        a.fader = std::make_unique<MaterialFader>(&node);
        const QVariantList pulse = description.toMap().value(QStringLiteral("pulse")).toList();
        // A list of any other length means no pulse, and Shown then passes this fader over.
        if (pulse.size() == 2) {
            a.pulses = true;
            a.max = pulse[0].toInt();
            a.min = pulse[1].toInt();
            // Starts at rest, as if hidden, until Shown reports the node in view.
            a.fader->SetFaded(a.max);
        }
        faders_.push_back(std::move(a));
    }
    for (platform::Node* child : node.childNodes())
        attach(*child);
}

MaterialFader* Faders::FaderOf(const platform::Node* node) const {
    for (const Attached& a : faders_)
        if (a.node == node)
            return a.fader.get();
    return nullptr;
}

void Faders::Shown(const platform::Node* node, bool shown) {
    for (Attached& a : faders_) {
        if (a.node != node || !a.pulses)
            continue;
        if (shown)
            a.fader->SetPulsing(a.max, a.min);
        else
            a.fader->SetFaded(a.max);
    }
}
