/*
 * Waits one frame in a routine, then paints the main camera's background, or does nothing if the
 * node was destroyed meanwhile, since QPointer then reads null.
 */
#include "view/utilities/SkyboxAdjuster.h"

#include "platform/FrameLoop.h"
#include "platform/Node.h"

SkyboxAdjuster::SkyboxAdjuster(platform::Node* mainCamera, QObject* parent)
    : QObject(parent), camera_(mainCamera) {
    routine_ = platform::FrameLoop::instance().start(FirstFrame(this), this);
}

platform::Routine SkyboxAdjuster::FirstFrame(SkyboxAdjuster* self) {
    co_await platform::nextFrame();
    if (self->camera_ && self->camera_->camera())
        self->camera_->camera()->backgroundColor = backdrop;
}
