#include "app/Composition.h"

#include "app/DistanceViews.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/dispatch/ContextServices.h"
#include "core/navigators/Navigators.h"
#include "core/config/ProductVariant.h"
#include "core/live/ScreenFilter.h"
#include "units/sim/diz/DizDataSimulator.h"
#include "units/SampleEnquer.h"
#include "units/sim/Simulator.h"
#include "units/UnitCommunication.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "view/Overlay.h"
#include "view/entry/zev/NumpadController.h"
#include "view/scenes/MeasurementScene.h"

Composition::Composition(const QString& sceneName) : scene_(sceneName) {
    Navigators::RegisterAll();
    ContextServices::SetInit(ContextServices::Service::SampleQueues, &SampleEnquer::Init);
    ContextServices::SetInit(ContextServices::Service::LiveFilter,
                             &Calculators::ScreenFilter::Init);
    // One binary runs both workflows, so the running scene tells the product.
    const bool zev = sceneName != ContextConfiguration::DIZ_SCENE_NAME;
    ProductVariant::SetIsZEV([zev] { return zev; });
    AppModel& model = scene_.model;
    model.targetValuesFeet = &targetValuesFeet_;
    model.targetValuesCoupling = &targetValuesCoupling_;
    if (!zev) {
        dizDimensions_ = std::make_unique<DizMachineDimensionsModel>();
        scene_.controller.MachineDimensions = dizDimensions_.get();
    } else {
        zevDimensions_ = std::make_unique<ZevMachineDimensionsModel>();
        scene_.controller.MachineDimensions = zevDimensions_.get();
        coupling_ = std::make_unique<Coupling>(zevDimensions_.get());
        feet_ = std::make_unique<Feet>(zevDimensions_.get());
        spacerShaft_ = std::make_unique<SpacerShaft>(zevDimensions_.get());
        alignment_ = std::make_unique<Alignment>(zevDimensions_.get());
        feetLockShims_ = std::make_unique<DataHelpers::FeetLockShims>(zevDimensions_.get());
        softFoot_ = std::make_unique<SoftFootCalculator>(zevDimensions_.get());
        for (ResultComponent* c : {static_cast<ResultComponent*>(coupling_.get()),
                                   static_cast<ResultComponent*>(feet_.get()),
                                   static_cast<ResultComponent*>(alignment_.get())})
            QObject::connect(&model, &AppModel::OnSpacerSHaftToggled, c,
                             &ResultComponent::OnSpacerShaftToggled);
    }
    // On a desktop the units are simulated: the simulator is the Bluetooth service.
    if (zev)
        dataSimulator_ = std::make_unique<ZEV::ZevDataSimulator>();
    else
        dataSimulator_ = std::make_unique<DIZ::DizDataSimulator>();
    Simulator::InstallAsDefault(dataSimulator_.get());
    units_ = std::make_unique<UnitCommunication>();
    scene_.context.connectionHandler = &units_->connection;

    std::unique_ptr<ViewControllers::NumpadController> numpad;
    if (zev) {
        distanceViews_ = std::make_unique<DistanceViews>(&model, zevDimensions_.get());
        scene_.context.ViewController = distanceViews_.get();
        ViewControllers::NumpadController::SceneData numpadScenes;
        numpadScenes.activeInputScreen = [views = distanceViews_.get()] {
            return views->ActiveNumpadScreen();
        };
        numpadScenes.makeMeasurementScene = &MeasurementScene::Make;
        numpad = std::make_unique<ViewControllers::ZEV::NumpadController>(
            &model, zevDimensions_.get(), std::move(numpadScenes));
    }
    overlay_ = std::make_unique<Overlay>(&model, std::move(numpad));
}

Composition::~Composition() = default;

void Composition::Start() {
    scene_.Start();
    units_->Start();
    if (zevDimensions_) {
        coupling_->Start();
        feet_->Start();
        spacerShaft_->Start();
        alignment_->Start();
        feetLockShims_->Start();
        // After the sample queues, so the raw queues hold the newest reading first.
        softFoot_->Start();
    }
    // Once the model holds the stored preferences (the first-run unit choice).
    overlay_->Start();
}
