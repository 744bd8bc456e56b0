#pragma once

#include <QString>
#include <memory>

#include "calc/Coupling.h"
#include "calc/diz/DizMachineDimensionsModel.h"
#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/live/Alignment.h"
#include "core/dispatch/AppScene.h"
#include "core/live/FeetLock.h"
#include "core/live/SoftFootCalculator.h"

class DataSimulator;
class DistanceViews;
class UnitCommunication;
class Overlay;

// The objects of the one workflow scene this process runs, made and wired in the
// order the start-up needs. Later subsystems add their parts here.
class Composition {
public:
    explicit Composition(const QString& sceneName);
    ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    // Runs the scene's fixed start order once every reference is set.
    void Start();

    bool isZev() const { return zevDimensions_ != nullptr; }
    AppScene& scene() { return scene_; }
    AppModel& model() { return scene_.model; }
    // The horizontal dimension model, or null in the vertical workflow.
    ZevMachineDimensionsModel* zevDimensions() { return zevDimensions_.get(); }
    DizMachineDimensionsModel* dizDimensions() { return dizDimensions_.get(); }
    // The simulated units this desktop build measures with.
    DataSimulator* dataSimulator() { return dataSimulator_.get(); }

private:
    AppScene scene_;
    Models::TargetValuesFeet targetValuesFeet_;
    Models::TargetValuesCoupling targetValuesCoupling_;
    std::unique_ptr<ZevMachineDimensionsModel> zevDimensions_;
    std::unique_ptr<DizMachineDimensionsModel> dizDimensions_;
    std::unique_ptr<Coupling> coupling_;
    std::unique_ptr<Feet> feet_;
    std::unique_ptr<SpacerShaft> spacerShaft_;
    std::unique_ptr<Alignment> alignment_;
    std::unique_ptr<DataHelpers::FeetLockShims> feetLockShims_;
    std::unique_ptr<SoftFootCalculator> softFoot_;
    std::unique_ptr<DataSimulator> dataSimulator_;
    std::unique_ptr<UnitCommunication> units_;
    std::unique_ptr<DistanceViews> distanceViews_;
    // Popups, keypad and keyboards over the 3D view.
    std::unique_ptr<Overlay> overlay_;
};
