#include "view/DissolveAnimatorScript.h"

DissolveAnimatorScript::DissolveAnimatorScript(platform::Node* discObject, platform::Node* discFlip)
    : discObject_(discObject), discFlip_(discFlip) {}

void DissolveAnimatorScript::OnEnable() {
    dissolveValue = 0;
    if (!discObject_)
        return;
    platform::Material& m = discObject_->addMaterial();
    m.colors[QStringLiteral("_Color")] = color;
    discObject_->properties()[QStringLiteral("_Texture")] = texture;
    m.floats[QStringLiteral("_DissolveRange")] = 0;
    m.floats[QStringLiteral("_MinValue")] = minValue;
    m.floats[QStringLiteral("_MaxValue")] = maxValue;
}

void DissolveAnimatorScript::UpdateDissolveValue(float progPercent) {
    if (discObject_)
        discObject_->addMaterial().floats[QStringLiteral("_DissolveRange")] =
            progPercent * kRangeAtFull;
}

float DissolveAnimatorScript::dissolveRange() const {
    const platform::Material* m = discObject_ ? discObject_->material() : nullptr;
    return m ? m->floatValue(QStringLiteral("_DissolveRange")) : 0.0f;
}

void DissolveAnimatorScript::SetDiscStartRotation(bool clockwise, float zRot) {
    if (discFlip_)
        discFlip_->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, clockwise ? -90 : 90));
    if (discObject_)
        discObject_->setLocalRotation(
            QQuaternion::fromAxisAndAngle(0, 0, 1, clockwise ? -zRot : zRot));
}

void DissolveAnimatorScript::setActive(bool active) {
    platform::Node* shown = discFlip_ ? discFlip_.data() : discObject_.data();
    if (!shown)
        return;
    const bool enabling = active && !shown->active();
    shown->setActive(active);
    if (enabling)
        OnEnable();
}
