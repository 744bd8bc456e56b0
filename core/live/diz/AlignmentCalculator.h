#pragma once

#include <QObject>
#include <QPointer>

#include "calc/diz/DizMachineDimensionsModel.h"

namespace DataHelpers::DIZ {

// The live flange angle (slope) and offset (mm) while a vertically mounted machine
// is adjusted: the running model's current M and S Y readings, unfiltered, against
// the mean of points 1 and 3 (9 and 3 o'clock). Raw s2M and c2M, no targets; NaN
// without a model, points or distances.
class AlignmentCalculator : public QObject {
    Q_OBJECT
public:
    explicit AlignmentCalculator(DizMachineDimensionsModel* machineDimensions = nullptr,
                                 QObject* parent = nullptr)
        : QObject(parent), machineDimensions(machineDimensions) {}

    float GetLiveAngle() const;
    float GetLiveOffset() const;

    QPointer<DizMachineDimensionsModel> machineDimensions;
};

}  // namespace DataHelpers::DIZ
