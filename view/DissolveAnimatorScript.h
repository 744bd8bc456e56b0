#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include "platform/Node.h"

// Drives the dissolve material of the sweep guide's progress disc: the disc fills as
// the sweep goes round.
class DissolveAnimatorScript {
public:
    static constexpr float kRangeAtFull = 0.75f;

    // discObject carries the dissolve material; discFlip turns the disc for the
    // direction of the sweep.
    DissolveAnimatorScript(platform::Node* discObject = nullptr,
                           platform::Node* discFlip = nullptr);

    // Sets the material up afresh (when it starts and every time it is enabled).
    void OnEnable();
    void ResetDissolveValue() { dissolveValue = minValue; }
    void UpdateDissolveValue(float progPercent);
    void SetDiscStartRotation(bool clockwise, float zRot);
    void setActive(bool active);

    platform::Node* discObject() const { return discObject_; }
    platform::Node* discFlip() const { return discFlip_; }
    // The material's dissolve range now (0 when there is no disc).
    float dissolveRange() const;

    float dissolveValue = 0;
    float minValue = 0;
    float maxValue = 1;
    QColor color = Qt::white;
    // The packaged texture the material draws with.
    QString texture;

private:
    QPointer<platform::Node> discObject_;
    QPointer<platform::Node> discFlip_;
};
