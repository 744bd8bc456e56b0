/*
 * Passes each request on to the machine model, the foundation node or the camera rig, and skips it
 * when that one is null. No pose is kept here, so a caller must pose the motor before asking for
 * its images.
 */
#include "zev/ResultPictures.h"

#include "view/Cameras.h"
#include "zev/machine/MachineModel.h"

namespace ZEV {

// foundation_ is a tracked pointer that turns null with its node; the other two are plain
// pointers.
ResultPictures::ResultPictures(Cameras* cameras, MachineModel* machine, platform::Node* foundation)
    : cameras_(cameras), machine_(machine), foundation_(foundation) {}

void ResultPictures::SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) {
    if (machine_)
        machine_->SetVerticalMotorPosition(a, o, ap, op, a1, a2);
}

void ResultPictures::SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) {
    if (machine_)
        machine_->SetHorizontalMotorPosition(a, o, ap, op, a1, a2);
}

void ResultPictures::PlaceMotorFoundation(const QVector3D& localPosition) {
    if (foundation_)
        foundation_->setLocalPosition(localPosition);
}

void ResultPictures::GenerateSideAlignmentImages(bool flipped) {
    if (cameras_)
        cameras_->GenerateSideAlignmentImages(flipped);
}

void ResultPictures::GenerateTopAlignmentImages(bool flipped) {
    if (cameras_)
        cameras_->GenerateTopAlignmentImages(flipped);
}

void ResultPictures::GenerateDefaultRenderImages(bool flipped) {
    if (cameras_)
        cameras_->GenerateDefaultRenderImages(flipped);
}

}  // namespace ZEV
