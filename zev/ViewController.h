#pragma once

#include <array>
#include <memory>

#include "view/ViewRegistry.h"

class ZevMachineDimensionsModel;
namespace platform {
class Node;
}

namespace ZEV {

// The horizontal workflow's view registry: one screen descriptor per view, with its
// camera target and, on the entry views, the limits and the setter that stores a
// confirmed value. The Context hands it out as the running view registry, and the
// keypad reads the active entry view's rules from it.
class ViewController : public ViewControllers::ViewRegistry {
    Q_OBJECT

public:
    // The camera targets the descriptors point at (scene references).
    struct Targets {
        std::shared_ptr<CameraTarget> startTarget;
        std::shared_ptr<CameraTarget> s2mTarget;
        std::shared_ptr<CameraTarget> c2mTarget;
        std::shared_ptr<CameraTarget> m2fTarget;
        std::shared_ptr<CameraTarget> f2fTarget;
        std::shared_ptr<CameraTarget> fs2fsTarget;
        std::shared_ptr<CameraTarget> fs2fTarget;
        std::array<std::shared_ptr<CameraTarget>, 5> MultiFootTarget;
        std::shared_ptr<CameraTarget> softFootMainTarget;
        std::array<std::shared_ptr<CameraTarget>, 4> softFootTarget;

        // The targets as the scene description places them.
        static Targets FromScene(platform::Node& root);
    };

    // machineDimensionsModel must outlive this.
    ViewController(ZevMachineDimensionsModel* machineDimensionsModel, Targets targets,
                   QObject* parent = nullptr);
    ~ViewController() override;

    // The first frame: makes every descriptor. Before it every lookup gives none.
    void Start();

private:
    void addMenu(AppModel::ViewId view, const std::shared_ptr<CameraTarget>& target);
    void addDistance(AppModel::ViewId view, const std::shared_ptr<CameraTarget>& target,
                     bool allowNegative, InputScreen::ValueSetter setter);
    void addValue(AppModel::ViewId view, InputScreen::ValueSetter setter);

    ZevMachineDimensionsModel* machineDimensionsModel_;
    Targets targets_;
};

}  // namespace ZEV
