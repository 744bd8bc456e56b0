#pragma once

#include <QPointer>

#include "platform/Node.h"

// A marker on a shaft (the live rotation or a measured position) with three looks:
// ok, not ok and nearly ok.
class Stick {
public:
    static constexpr float kMultiPointPosX = 0.028f;

    explicit Stick(platform::Node* node = nullptr);

    platform::Node* node() const { return node_; }
    void setActive(bool active);

    // Multipoint methods measure off the clock positions: the marker moves aside
    // along its local x.
    void SetPosition(bool isMultiPoint);
    void SetOk() { show(ok_); }
    void SetNok() { show(nok_); }
    // A stick without a semi-OK mark only knows OK and not-OK: it keeps the mark it shows.
    void SetSemiOk() {
        if (semiOk_)
            show(semiOk_);
    }

    float multiPointPosX = kMultiPointPosX;

private:
    void show(platform::Node* which);

    QPointer<platform::Node> node_;
    QPointer<platform::Node> ok_;
    QPointer<platform::Node> nok_;
    QPointer<platform::Node> semiOk_;
};
