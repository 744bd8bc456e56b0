#pragma once

#include <cstdint>

#include "calc/ResultComponent.h"

// The corrections at the feet of the M machine (mm): the coupling result carried
// along the shaft to the front foot F1 (nearer the coupling), the rear foot F2 and
// the extra foot pairs.
class Feet : public ResultComponent {
    Q_OBJECT
public:
    enum Type : std::int32_t { LEFT = 0, RIGHT = 1 };

    explicit Feet(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr)
        : ResultComponent(machineDimensions, parent) {}

    // Copies of the dimension model (NaN until a model has been copied).
    static float F2F();
    static float C2MOffset();
    static float M2FOffset();
    static float MultiFeet(int k);  // k 1 to 5; NaN outside
    static void SetF2F(float mm);
    static void SetC2MOffset(float mm);
    static void SetM2FOffset(float mm);
    static void SetMultiFeet(int k, float mm);

    static float GetF1V();
    static float GetF2V();
    static float GetF1H();
    static float GetF2H();
    // Extra foot pair k (1 to 5): the spacings up to it added; any other k is the
    // front foot.
    static float GetFMultiV(int multiFeetIndex);

protected:
    void CopyDimensions(const ZevMachineDimensionsModel& model) override;
};
