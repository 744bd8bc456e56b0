#pragma once

#include <QPointer>

#include "diz/AlignmentController.h"
#include "diz/ResultViewController.h"
#include "diz/widgets/BoltIcon.h"
#include "platform/Node.h"

class Cameras;

namespace DIZ {

// The result screen's two pictures of the flange, drawn by the rig's front and right
// cameras: each with its first-bolt icon shown and turned towards it, the main camera
// hidden, and the picture arrow in place of the live one while they are drawn.
class ResultPictures : public ResultViewController::Pictures {
public:
    struct Objects {
        QPointer<platform::Node> FrontCamera, RightCamera, MainCamera;
        QPointer<platform::Node> FrontBoltIcon, RightBoltIcon;
        QPointer<platform::Node> Arrow1, Arrow2;
        static Objects FromScene(platform::Node& root);
    };

    // cameras and icon must outlive this; cameras may be null (nothing drawn).
    ResultPictures(Cameras* cameras, ViewControllers::DIZ::Widgets::BoltIcon* icon, Objects objects)
        : cameras_(cameras), icon_(icon), objects_(objects) {}

    void Render() override;

private:
    void renderOne(platform::Node* camera, platform::Node* icon);

    Cameras* cameras_;
    ViewControllers::DIZ::Widgets::BoltIcon* icon_;
    Objects objects_;
};

// The live screen's picture of the machine: the front camera, then the camera of its
// arrows, with the front first-bolt icon turned towards it.
class LivePicture : public AlignmentController::Picture {
public:
    LivePicture(Cameras* cameras, ViewControllers::DIZ::Widgets::BoltIcon* icon,
                ResultPictures::Objects objects)
        : cameras_(cameras), icon_(icon), objects_(objects) {}

    void Render() override;

private:
    Cameras* cameras_;
    ViewControllers::DIZ::Widgets::BoltIcon* icon_;
    ResultPictures::Objects objects_;
};

}  // namespace DIZ
