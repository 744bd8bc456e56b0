#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "view/effects/MaterialFader.h"

// The faders the scene description attaches: one MaterialFader for every node whose
// properties hold "materialFader"; with "pulse": [MAX, MIN] it pulses between those
// percentages while its node is shown, and rests at MAX while hidden.
class Faders : public QObject {
    Q_OBJECT

public:
    explicit Faders(platform::Node& root, QObject* parent = nullptr);
    ~Faders() override;

    // The fader attached to node; null for none.
    MaterialFader* FaderOf(const platform::Node* node) const;
    // node came into view or left it.
    void Shown(const platform::Node* node, bool shown);

private:
    struct Attached {
        QPointer<platform::Node> node;
        std::unique_ptr<MaterialFader> fader;
        bool pulses = false;
        int max = 100, min = 10;
    };
    void attach(platform::Node& node);

    std::vector<Attached> faders_;
};
