#pragma once

// The vertical scene without a window: the core scene with its navigators, the view
// registry, the keypad, the orchestrator with its screens' scenes, and the start,
// review and sampling screens, started as the composition starts them.
#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/ports/ICameraRig.h"
#include "diz/DizScreens.h"
#include "diz/GUIController.h"
#include "diz/NumpadController.h"
#include "diz/ViewController.h"
#include "diz/widgets/BoltIcon.h"
#include "platform/Node.h"
#include "tests/support/AllNavigators.h"

namespace testsupport {

// The camera rig as the keypad places it.
struct RecordingRig : ICameraRig {
    platform::Node anchor{QStringLiteral("MainCameraAnchor")};
    platform::Node* target = nullptr;
    void SetCameraTarget(platform::Node* t) override { target = t; }
    void SetTransitionTime(double) override {}
    platform::Node* GetCameraAnchor() const override {
        return const_cast<platform::Node*>(&anchor);
    }
};

struct DizRig {
    // guides: the sampling screen's guide objects, which must outlive this.
    explicit DizRig(DIZ::SampleViewController::Guides guides = {})
        : screens(parts(std::move(guides))) {
        Navigators::RegisterAll();
        scene.context.SetViews(&views);
        scene.context.SetCameras(&rig);
        startPos.setPosition({12, 20, 38});
        camPos.setPosition({9, 17, 20});
        screens.Register(gui.Screens(), &numpad);
        scene.context.SetGUIController(&gui);
        scene.context.SetGUIScenes(&gui);
    }
    DizScreens::Parts parts(DIZ::SampleViewController::Guides guides) {
        DizScreens::Parts p;
        p.model = &scene.model;
        p.dimensions = &dims;
        p.guides = std::move(guides);
        return p;
    }
    // The start order of the composition.
    void Start() {
        scene.Start();
        views.Start();
        numpad.Start();
        screens.Start();
        boltIcon.Start(&scene.model);
    }
    AppModel& model() { return scene.model; }

    DizMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_diz"), &dims};
    RecordingRig rig;
    platform::Node firstBolt{QStringLiteral("FirstBoltIcon")};
    platform::Node logo{QStringLiteral("TamrikIcon")};
    platform::Node startTarget{QStringLiteral("StartCamTarget")};
    platform::Node startPos{QStringLiteral("StartCamPos")};
    platform::Node camTarget{QStringLiteral("CamTarget")};
    platform::Node camPos{QStringLiteral("CamPos")};
    DIZ::ViewController views{{}};
    DIZ::NumpadScenes numpadScenes{&views};
    DIZ::NumpadController numpad{
        &scene.model, &dims, &numpadScenes,
        DIZ::NumpadController::SceneObjects{&logo, &startTarget, &startPos, &camTarget, &camPos}};
    // The first bolt's marker has one owner for every view.
    ViewControllers::DIZ::Widgets::BoltIcon boltIcon{nullptr, &firstBolt};
    DIZ::GUIController gui;
    DizScreens screens;
};

}  // namespace testsupport
