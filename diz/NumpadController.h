#pragma once

#include <QPointer>

#include "view/entry/NumpadController.h"

class AppScreen;
class DizMachineDimensionsModel;
namespace platform {
class Node;
}

namespace DIZ {

class ViewController;

// What the vertical keypad needs of its scene: the registry's active entry screen and the
// distance-entry scene.
class NumpadScenes : public ViewControllers::NumpadController::SceneData {
public:
    // views may be null (no entry screens); it must outlive this.
    explicit NumpadScenes(ViewController* views) : views_(views) {}
    std::optional<ViewControllers::NumpadScreen> ActiveInputScreen() const override;
    std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
        const platform::AnimationCurve& curve, std::function<void()> onStateChange) const override;
    // The active view's descriptor; null without a registry.
    const AppScreen* ActiveDescriptor() const;

private:
    ViewController* views_;
};

// The vertical workflow's keypad for the flange's four entries (S2_M, C2_M,
// MOTOR_DIAMETER, BOLTS): it covers the point key where only whole numbers make sense,
// presets each entry (half of S2M for an unset C2M), names the dimension asked, hides
// the logo during the entries and puts the camera at the
// entries' viewpoint, and back at the start viewpoint afterwards.
class NumpadController : public ViewControllers::NumpadController {
    Q_OBJECT

public:
    // The scene objects it shows, hides and places the camera by; any may be null.
    struct SceneObjects {
        QPointer<platform::Node> TamrikIcon;
        QPointer<platform::Node> StartCamTarget;
        QPointer<platform::Node> StartCamPos;
        QPointer<platform::Node> CamTarget;
        QPointer<platform::Node> CamPos;

        // The objects as the scene description names them.
        static SceneObjects FromScene(platform::Node& root);
    };

    // model and dimensions must outlive this; sceneData may be null.
    NumpadController(AppModel* model, DizMachineDimensionsModel* dimensions,
                     const NumpadScenes* sceneData, SceneObjects objects = {},
                     QObject* parent = nullptr);

    void EvalActiveView(QObject* sender, AppModel::ViewId activeView) override;
    // The camera at the entries' viewpoint, or back at the start one.
    void setCam();
    void resetCam();

    // The proposal for C2M: half of S2M in the unit system's primary unit, rounded (ties
    // to even) to whole mm or to 0.01 inch; "NaN" without an S2M.
    static QString HalfS2MProposal(float s2mMm, ::UnitSystem system);

    DizMachineDimensionsModel* machineDimensionsModel;

protected:
    void OnActiveViewChanged(AppModel::ViewId viewId) override;
    bool CoversPoint(AppModel::ViewId view) const override;
    // The four entries share one viewpoint: the caption says which dimension is asked.
    QString Caption(AppModel::ViewId view) const override;

private:
    void GoToIfElsewhere(const QString& perspective);
    void place(platform::Node* target, platform::Node* position);

    SceneObjects objects_;
    const NumpadScenes* scenes_;
};

}  // namespace DIZ
