#pragma once

#include <QObject>
#include <limits>

// The distances the user enters for a machine train, in mm (NaN until entered),
// and the distances derived from them. Every setter stores and then raises
// ValuesChanged, also when the value is unchanged.
//
// ROD_OFFSET (mounting rod to measuring plane) follows the M unit that is
// connected: it is taken when the model is built and again whenever the M unit
// changes, which also raises ValuesChanged, so a unit connected after the scene
// loaded gives the same results as one connected before.
class MachineDimensionsModel : public QObject {
    Q_OBJECT
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    static constexpr float RodOffsetGX9 = 23.62f;
    static constexpr float RodOffsetGX8 = 12.68f;
    static constexpr float RodOffsetOther = 10.3f;

    ~MachineDimensionsModel() override = default;

    float S2M() const { return s2M_; }
    float C2M() const { return c2M_; }
    void SetS2M(float mm);
    void SetC2M(float mm);
    float ROD_OFFSET() const { return rodOffset_; }

    float S2MOffset() const { return s2M_ - 2.0f * rodOffset_; }
    float C2MOffset() const { return c2M_ - rodOffset_; }

    // The rod offset of the M unit generation now connected.
    static float RodOffsetForConnectedUnit();

signals:
    void ValuesChanged(MachineDimensionsModel* sender);

protected:
    explicit MachineDimensionsModel(QObject* parent);
    // Stores a value and raises ValuesChanged.
    void store(float& field, float mm);
    void raiseValuesChanged() { emit ValuesChanged(this); }

private:
    void takeRodOffset();

    float s2M_ = NaN;
    float c2M_ = NaN;
    float rodOffset_ = RodOffsetOther;
};
