#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

#include "core/dispatch/Actions.h"
#include "core/formats/UnitSystem.h"

class AppController;
class AppModel;
class ICameraRig;
class IConnectionHandler;
class IContextServices;
class IGUIController;
class IGUIScenes;
class IViewController;
class IWorkflowScreens;
class ModelResultInputs;

// The composition root of the running workflow scene and the static locator
// through which every other part reaches the scene's objects. There is one per
// scene. The layers above reach in through ports: the composition hands each one
// to its slot before the scene starts, and a slot goes with its Context (the
// statics reset forgets the running one).
class Context : public QObject {
    Q_OBJECT

public:
    explicit Context(QObject* parent = nullptr);
    ~Context() override;

    // The creation step: becomes the running Context (and its model the one the
    // calculations and unit helpers read), then brings up the once-per-process
    // services in their fixed order.
    void Create();
    // The start step: no screen sleep, 60 frames per second, InitApplication
    // through the merged table, and the scene orchestrator subscribed to scene
    // changes and handed the empty scene.
    void Start();

    // Null when no Context runs.
    static AppModel* GetModel();
    static IViewController* GetViews();
    static AppController* GetController();
    static ICameraRig* GetCameras();
    static IGUIController* GetGUIController();
    // The orchestrator's scenes, for the command handlers.
    static IGUIScenes* GetGUIScenes();
    static IConnectionHandler* GetConnectionHandler();
    // The horizontal workflow's screens the handlers call; null without them.
    static IWorkflowScreens* GetWorkflowScreens();
    // The model's unit system (metric when no scene runs).
    static ::UnitSystem UnitSystem();

    // The entry point of views, popups, scenes and services. Main thread only. A
    // failing handler is logged and ends this dispatch (and only this one).
    static void DoAction(Actions::ID actionID, const QVariant& data = {});

    static Context* instance;

    // Scene data of the core's own scene (AppScene).
    AppModel* Model = nullptr;
    AppController* Controller = nullptr;

    // The ports, set before Create(). Each may stay empty; its accessor then gives null.
    void SetCameras(ICameraRig* cameras) { cameras_ = cameras; }
    void SetGUIController(IGUIController* gui) { guiController_ = gui; }
    void SetGUIScenes(IGUIScenes* scenes) { guiScenes_ = scenes; }
    void SetConnectionHandler(IConnectionHandler* handler) { connectionHandler_ = handler; }
    void SetViews(IViewController* views) { viewController_ = views; }
    void SetWorkflowScreens(IWorkflowScreens* screens) { workflowScreens_ = screens; }
    // The services Create() brings up; the core's own ones without it.
    void SetServices(IContextServices* services) { services_ = services; }

private:
    ICameraRig* cameras_ = nullptr;
    IGUIController* guiController_ = nullptr;
    IGUIScenes* guiScenes_ = nullptr;
    IConnectionHandler* connectionHandler_ = nullptr;
    IViewController* viewController_ = nullptr;
    IWorkflowScreens* workflowScreens_ = nullptr;
    IContextServices* services_ = nullptr;
    std::unique_ptr<ModelResultInputs> resultInputs_;
};
