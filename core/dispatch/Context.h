#pragma once

#include <QObject>
#include <QVariant>
#include <memory>

#include "core/dispatch/Actions.h"
#include "core/formats/UnitSystem.h"

class AppController;
class AppModel;
class Cameras;
class ConnectionController;
class IGUIController;
class IViewController;
class ModelResultInputs;

// The composition root of the running workflow scene and the static locator
// through which every other part reaches the scene's objects. There is one per
// scene; the references are set when the scene is composed.
class Context : public QObject {
    Q_OBJECT

public:
    explicit Context(QObject* parent = nullptr);
    ~Context() override;

    // The creation step: becomes the running Context (and its model the one the
    // calculations and unit helpers read), then brings up the once-per-process
    // services in their fixed order.
    void Create();
    // The start step: no screen sleep, 60 frames per second, the view registry,
    // InitApplication through the merged table, and the scene orchestrator
    // subscribed to scene changes and handed the empty scene.
    void Start();

    // Null when no Context runs.
    static AppModel* GetModel();
    static IViewController* GetViews();
    static AppController* GetController();
    static ::Cameras* GetCameras();
    static IGUIController* GetGUIController();
    static ConnectionController* GetConnectionHandler();
    // The model's unit system (metric when no scene runs).
    static ::UnitSystem UnitSystem();

    // The entry point of views, popups, scenes and services. Main thread only. A
    // failing handler is logged and ends this dispatch (and only this one).
    static void DoAction(Actions::ID actionID, const QVariant& data = {});

    static Context* instance;

    // Scene data.
    AppModel* Model = nullptr;
    AppController* Controller = nullptr;
    ::Cameras* Cameras = nullptr;
    IGUIController* guiController = nullptr;
    ConnectionController* connectionHandler = nullptr;
    // The view registry as placed in the scene, and the same seen through its
    // interface (filled at start).
    QObject* ViewController = nullptr;
    IViewController* viewController = nullptr;

private:
    std::unique_ptr<ModelResultInputs> resultInputs_;
};
