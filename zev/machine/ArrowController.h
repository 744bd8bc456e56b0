#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "platform/Node.h"

namespace ZEV {

// Shows the 3D dimension arrow of the distance being entered, on the side of the
// machine the (possibly turned) screen looks at.
class ArrowController : public QObject {
    Q_OBJECT
public:
    using NodePtr = QPointer<platform::Node>;
    // The arrows of one side of the machine.
    struct Side {
        NodePtr M2FArrow, F2FArrow;
        // One arrow per stationary machine type, in the type selector's order.
        QList<NodePtr> FS2FSArrowVariants, FS2FArrowVariants;
        NodePtr MultiFoot1, MultiFoot2, MultiFoot3, MultiFoot4, MultiFoot5;
        NodePtr MultiFoot1b, MultiFoot2b, MultiFoot3b;
    };
    struct Arrows {
        NodePtr S2MArrow, C2MArrow, SSArrow, SS2MArrow;
        Side normal;
        Side flipped;
    };

    // The stationary machine type whose foot arrows show; the scene's default type
    // until a selector is there.
    class MachineType {
    public:
        virtual ~MachineType() = default;
        virtual int CurrentMachine() const = 0;
    };

    // machineType may be null: defaultMachine is then used.
    ArrowController(AppModel* model, Arrows arrows, const MachineType* machineType,
                    int defaultMachine, QObject* parent = nullptr);

    void Start();
    void EvalArrows(AppModel::ViewId viewId);
    const Arrows& arrows() const { return arrows_; }

private:
    AppModel* model_;
    Arrows arrows_;
    const MachineType* machineType_;
    int defaultMachine_;
};

}  // namespace ZEV
