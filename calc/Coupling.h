#pragma once

#include "calc/Measurement.h"
#include "calc/ResultComponent.h"

// The measured misalignment at the coupling: the vertical and horizontal angle
// (slopes) and offset (mm), fitted through three measurement points at three
// distinct rotation angles, with the coupling targets subtracted (0 means the
// machine stands at its target). A missing or unusable measurement gives NaN,
// never a value that could look aligned.
class Coupling : public ResultComponent {
    Q_OBJECT
public:
    explicit Coupling(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr)
        : ResultComponent(machineDimensions, parent) {}

    // Copies of the dimension model (NaN until a model has been copied).
    static float S2MOffset();
    static float C2MOffset();
    static void SetS2MOffset(float mm);
    static void SetC2MOffset(float mm);
    // The model's measurement points as the coupling calculation sees them.
    static MeasurementPointList Measurepoints();

    static float getVAResult();
    static float getHAResult();
    static float getVOResult();
    static float getHOResult();

    static float getVAResult(float s2MOffset, const MeasurementPointList& points, float tova);
    static float getHAResult(float s2MOffset, const MeasurementPointList& points, float toha);
    static float getVOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                             float tova, float tovo);
    static float getHOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                             float toha, float toho);

protected:
    void CopyDimensions(const ZevMachineDimensionsModel& model) override;
};
