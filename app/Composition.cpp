#include "app/Composition.h"

#include "core/ContextConfiguration.h"
#include "core/ContextServices.h"
#include "core/ProductVariant.h"
#include "core/ScreenFilter.h"
#include "units/SampleEnquer.h"

Composition::Composition(const QString& sceneName) : scene_(sceneName) {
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
    unitSink_ = std::make_unique<AppModelUnitSink>(&model);
}

Composition::~Composition() = default;

void Composition::Start() {
    scene_.Start();
    if (zevDimensions_) {
        coupling_->Start();
        feet_->Start();
        spacerShaft_->Start();
        alignment_->Start();
        feetLockShims_->Start();
        // After the sample queues, so the raw queues hold the newest reading first.
        softFoot_->Start();
    }
}
