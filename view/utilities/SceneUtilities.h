#pragma once

#include <memory>
#include <vector>

class Billboard;
class LightController1;
class SkyboxAdjuster;
namespace platform {
class Node;
}

// The small scene components the scene description attaches to its objects, made when the
// scene is composed and kept as long as it. An object carries one by a key of its
// properties:
//   "billboard":       { "target": "<path>" }   turned as the target is turned
//   "lightController": { "yRotationOffset": 0 }  its heading follows the main camera's
//   "skyboxAdjuster":  true                      the main camera's backdrop light grey
class SceneUtilities {
public:
    // Reads every object below root once; mainCamera may be null (the light controllers
    // and the backdrop then do nothing).
    SceneUtilities(platform::Node* root, platform::Node* mainCamera);
    ~SceneUtilities();
    SceneUtilities(const SceneUtilities&) = delete;
    SceneUtilities& operator=(const SceneUtilities&) = delete;

    const std::vector<std::unique_ptr<Billboard>>& billboards() const { return billboards_; }
    const std::vector<std::unique_ptr<LightController1>>& lights() const { return lights_; }
    // The billboard that turns object, or null.
    Billboard* BillboardOf(const platform::Node* object) const;

private:
    std::vector<std::unique_ptr<Billboard>> billboards_;
    std::vector<std::unique_ptr<LightController1>> lights_;
    std::unique_ptr<SkyboxAdjuster> skybox_;
};
