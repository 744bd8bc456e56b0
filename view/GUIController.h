#pragma once

#include <QObject>
#include <QString>

#include "core/dispatch/IScene.h"
#include "core/ports/IGUIController.h"

namespace ViewControllers {

// The scene orchestrator of a workflow: turns a change of the model's active scene into
// the exit of the old scene and the entry of the new one.
class GUIController : public QObject, public IGUIController {
    Q_OBJECT

public:
    // Reference screen values (nothing reads them).
    static constexpr int DefaultScreenHeight = 720;
    static constexpr int BenchmarkWidth = 355;
    static constexpr int ExtraWidth = 2;

    // The platform's runtime permissions; a desktop grants them all.
    class Permissions {
    public:
        virtual ~Permissions() = default;
        virtual void RequestPermission(const QString& permission) = 0;
    };

    explicit GUIController(QObject* parent = nullptr);
    // permissions: where the start step asks; nowhere when null. It must outlive this.
    explicit GUIController(Permissions* permissions, QObject* parent = nullptr);

    // The creation step: the workflow's scenes. Runs once, before the first scene change
    // when not called before.
    virtual void Create();
    bool IsCreated() const { return created_; }
    // The start step: asks for the storage permissions (no answer is awaited).
    virtual void Start();

    virtual void InitializeScenes() {}
    void HandleTransition(QObject* sender, ScenePtr activeScene) override = 0;
    // "No known previous scene. Prev: {0}, Active {1}"
    void NoKnownPreviousScene();

    // The scene that was active before the current change; none at start.
    ScenePtr PreviousScene;

protected:
    // Creation and start, once each.
    void EnsureStarted();

private:
    Permissions* permissions_ = nullptr;
    bool created_ = false;
    bool started_ = false;
};

// A scene's name for the log: its type.
QString SceneName(const IScene* scene);

}  // namespace ViewControllers
