/*
 * Draws the flange pictures through the camera rig, changing the scene only while it draws. Both
 * Render methods go through renderWithIcon, which shows the bolt icon, hides the main camera,
 * draws and then undoes this. The result pictures also swap the two arrows around their drawing.
 */
#include "diz/ResultPictures.h"

#include "view/Cameras.h"
#include "view/SceneObjects.h"

namespace DIZ {

namespace {

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

// Draws the cameras once with the icon shown and turned towards the first of them, the
// main camera hidden meanwhile.
void renderWithIcon(Cameras& cameras, ViewControllers::DIZ::Widgets::BoltIcon& boltIcon,
                    std::initializer_list<platform::Node*> rendered, platform::Node* icon,
                    platform::Node* mainCamera) {
    // The list needs at least one camera, because its first element is the one the icon turns to.
    boltIcon.SetNewIcon(icon);
    boltIcon.SetActive(true);
    boltIcon.SetNewTarget(*rendered.begin());
    setActive(mainCamera, false);
    for (platform::Node* camera : rendered)
        cameras.RenderCameraToTexture(camera);
    setActive(mainCamera, true);
    boltIcon.SetDefaultTarget();
    boltIcon.SetActive(false);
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
    // Drawing the right picture left its icon selected; the front one is selected again, the same
    // icon that the live picture uses.
    icon_->SetNewIcon(objects_.FrontBoltIcon);
    setActive(objects_.Arrow1, true);
    setActive(objects_.Arrow2, false);
}

void ResultPictures::renderOne(platform::Node* camera, platform::Node* icon) {
    renderWithIcon(*cameras_, *icon_, {camera}, icon, objects_.MainCamera);
}

void LivePicture::Render() {
    // The front camera is checked here because its child camera is looked up through it below.
    if (!cameras_ || !objects_.FrontCamera)
        return;
    renderWithIcon(*cameras_, *icon_,
                   {objects_.FrontCamera, objects_.FrontCamera->find(u"3DArrows")},
                   objects_.FrontBoltIcon, objects_.MainCamera);
}

}  // namespace DIZ
