#include "diz/ResultPictures.h"

#include "view/Cameras.h"
#include "view/SceneObjects.h"

namespace DIZ {

namespace {

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

}  // namespace

ResultPictures::Objects ResultPictures::Objects::FromScene(platform::Node& root) {
    const auto at = [&root](const char* path) {
        return SceneObjects::Resolve(&root, QString::fromLatin1(path));
    };
    return {at("ResultCameras/FrontCamera"),
            at("ResultCameras/RightCamera"),
            at("MainCameraAnchor/MainCamera"),
            at("Flange/FrontBoltIcon"),
            at("Flange/RightBoltIcon"),
            at("Flange/Arrow1"),
            at("Flange/Arrow2")};
}

void ResultPictures::Render() {
    if (!cameras_)
        return;
    setActive(objects_.Arrow1, false);
    setActive(objects_.Arrow2, true);
    renderOne(objects_.FrontCamera, objects_.FrontBoltIcon);
    renderOne(objects_.RightCamera, objects_.RightBoltIcon);
    icon_->SetNewIcon(objects_.FrontBoltIcon);
    setActive(objects_.Arrow1, true);
    setActive(objects_.Arrow2, false);
}

void ResultPictures::renderOne(platform::Node* camera, platform::Node* icon) {
    icon_->SetNewIcon(icon);
    icon_->SetActive(true);
    icon_->SetNewTarget(camera);
    setActive(objects_.MainCamera, false);
    cameras_->RenderCameraToTexture(camera);
    setActive(objects_.MainCamera, true);
    icon_->SetDefaultTarget();
    icon_->SetActive(false);
}

}  // namespace DIZ
