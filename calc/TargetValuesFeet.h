#pragma once

#include <QObject>
#include <limits>

namespace Models {

// The wanted misalignment at the feet (mm, NaN when not set): front (1) and rear
// (2) foot of the M machine, inner (1) and outer (2) foot of the S machine, in
// the vertical and horizontal plane. Every setter stores and raises the value's
// change event, also with an unchanged value.
class TargetValuesFeet : public QObject {
    Q_OBJECT
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    explicit TargetValuesFeet(QObject* parent = nullptr) : QObject(parent) {}

#define SHAFTALIGN_TARGET_FOOT(Name, field) \
    float Name() const {                    \
        return field;                       \
    }                                       \
    void Set##Name(float v) {               \
        field = v;                          \
        emit On##Name##ChangedEvent(v);     \
    }
    SHAFTALIGN_TARGET_FOOT(VerticalFootM1, verticalFootM1)
    SHAFTALIGN_TARGET_FOOT(VerticalFootM2, verticalFootM2)
    SHAFTALIGN_TARGET_FOOT(VerticalFootS1, verticalFootS1)
    SHAFTALIGN_TARGET_FOOT(VerticalFootS2, verticalFootS2)
    SHAFTALIGN_TARGET_FOOT(HorizontalFootM1, horizontalFootM1)
    SHAFTALIGN_TARGET_FOOT(HorizontalFootM2, horizontalFootM2)
    SHAFTALIGN_TARGET_FOOT(HorizontalFootS1, horizontalFootS1)
    SHAFTALIGN_TARGET_FOOT(HorizontalFootS2, horizontalFootS2)
#undef SHAFTALIGN_TARGET_FOOT

    // Every value unset by direct writes, without events (an aborted feet form,
    // and the asset's load).
    void Reset() {
        verticalFootM1 = verticalFootM2 = verticalFootS1 = verticalFootS2 = NaN;
        horizontalFootM1 = horizontalFootM2 = horizontalFootS1 = horizontalFootS2 = NaN;
    }
    void OnEnable() {
        Reset();
    }

    float verticalFootM1 = NaN;
    float verticalFootM2 = NaN;
    float verticalFootS1 = NaN;
    float verticalFootS2 = NaN;
    float horizontalFootM1 = NaN;
    float horizontalFootM2 = NaN;
    float horizontalFootS1 = NaN;
    float horizontalFootS2 = NaN;

signals:
    void OnVerticalFootM1ChangedEvent(float value);
    void OnVerticalFootM2ChangedEvent(float value);
    void OnVerticalFootS1ChangedEvent(float value);
    void OnVerticalFootS2ChangedEvent(float value);
    void OnHorizontalFootM1ChangedEvent(float value);
    void OnHorizontalFootM2ChangedEvent(float value);
    void OnHorizontalFootS1ChangedEvent(float value);
    void OnHorizontalFootS2ChangedEvent(float value);
};

}  // namespace Models
