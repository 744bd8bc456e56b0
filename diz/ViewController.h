#pragma once

#include <memory>

#include "view/ViewRegistry.h"

namespace platform {
class Node;
}

namespace DIZ {

// The vertical workflow's view registry: one screen descriptor per view of the flange
// workflow, with its camera target and, on the four entry views, the limits and unit
// rules the keypad reads. The Context hands it out as the running view registry.
class ViewController : public ViewControllers::ViewRegistry {
    Q_OBJECT

public:
    // The camera targets the descriptors point at (scene references; any may be null).
    struct Targets {
        std::shared_ptr<CameraTarget> StartTarget;
        std::shared_ptr<CameraTarget> SamplingTarget;
        std::shared_ptr<CameraTarget> BoltsTarget;
        std::shared_ptr<CameraTarget> S2MTarget;
        std::shared_ptr<CameraTarget> C2MTarget;
        std::shared_ptr<CameraTarget> MotorDiameterTarget;
        std::shared_ptr<CameraTarget> BlankTarget;

        // The targets as the scene description places them.
        static Targets FromScene(platform::Node& root);
    };

    explicit ViewController(Targets targets, QObject* parent = nullptr);

    // The first frame: makes the thirteen descriptors. Before it every lookup gives none.
    void Start();

    // "changeToView:" and the view's name, then changeView through the dispatcher.
    void changeToView(AppModel::ViewId view) override;

private:
    Targets targets_;
};

}  // namespace DIZ
