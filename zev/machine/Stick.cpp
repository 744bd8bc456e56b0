/*
 * Finds a marker's three looks under its node once, then switches them so that at most one is
 * active.
 */
#include "zev/machine/Stick.h"

Stick::Stick(platform::Node* node) : node_(node) {
    if (!node)
        return;
    ok_ = node->find(u"Ok");
    nok_ = node->find(u"Nok");
    semiOk_ = node->find(u"SemiOk");
    multiPointPosX =
        node->properties().value(QStringLiteral("multiPointPosX"), kMultiPointPosX).toFloat();
}

void Stick::setActive(bool active) {
    if (node_)
        node_->setActive(active);
}

void Stick::SetPosition(bool isMultiPoint) {
    if (!node_)
        return;
    // Only x changes; y and z keep the values read here.
    QVector3D p = node_->localPosition();
    p.setX(isMultiPoint ? multiPointPosX : 0.0f);
    node_->setLocalPosition(p);
}

// A missing look is skipped, and the others still go dark.
void Stick::show(platform::Node* which) {
    for (platform::Node* look : {ok_.data(), nok_.data(), semiOk_.data()}) {
        if (look)
            look->setActive(look == which);
    }
}
