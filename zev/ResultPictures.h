#pragma once

#include <QPointer>

#include "platform/Node.h"
#include "zev/ResultViewController.h"

class Cameras;

namespace ZEV {

class MachineModel;

// The result screen's pictures of the 3D scene: the machine model poses the motor, the
// motor's foundation moves under it, and the camera rig's alignment cameras draw them.
class ResultPictures : public ResultViewController::MotorPictures {
public:
    // Without a rig nothing is drawn, without a machine model nothing posed; the scene may
    // give the motor no foundation of its own. All must outlive this.
    ResultPictures(Cameras* cameras, MachineModel* machine, platform::Node* foundation);

    void SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override;
    void SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override;
    void PlaceMotorFoundation(const QVector3D& localPosition) override;
    void GenerateSideAlignmentImages(bool flipped) override;
    void GenerateTopAlignmentImages(bool flipped) override;
    void GenerateDefaultRenderImages(bool flipped) override;

private:
    Cameras* cameras_;
    MachineModel* machine_;
    QPointer<platform::Node> foundation_;
};

}  // namespace ZEV
