#pragma once

#include <QObject>

// The generation of the connected M unit, as far as the calculations care (the
// rod offset of the dimension models). The unit registry sets it whenever the M
// unit connects or goes away; no unit counts as neither GX8 nor GX9.
class MUnitGeneration : public QObject {
    Q_OBJECT
public:
    static MUnitGeneration& instance();

    bool IsGX8() const { return isGX8_; }
    bool IsGX9() const { return isGX9_; }

    // Records the M unit now connected (both false: none or another generation)
    // and raises Changed every time, since even a unit of the same generation is
    // a new unit.
    void Set(bool isGX8, bool isGX9);

signals:
    void Changed();

private:
    MUnitGeneration() = default;
    bool isGX8_ = false;
    bool isGX9_ = false;
};
