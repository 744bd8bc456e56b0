#pragma once

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"

namespace ViewControllers {

// What a screen draws over the 3D view: its controller, its QML file (the full address,
// QmlFile) and the controller's bool property that says the screen is needed now, whose
// notify signal tells when that changes (none for a constant). Empty for a screen that
// draws nothing of its own.
struct ScreenPanel {
    QObject* screen = nullptr;
    QString component;
    QMetaProperty needed;

    // needed: the name of screen's bool property; a name screen has no readable bool
    // property under is logged and leaves the panel empty.
    static ScreenPanel Of(QObject* screen, QString component, const char* needed);
    bool Draws() const { return screen && !component.isEmpty() && needed.isValid(); }
};

// One screen of a workflow. The name is what the scene-to-scene moves refer to; the kind
// is what the command handlers ask for (none for a screen they never go to by itself);
// the views are the model's views the screen shows; the factory builds its scene when
// the orchestrator builds its scenes; the panel is what the screens layer draws of it (empty
// while the screen draws nothing of its own).
struct ScreenRow {
    QString name;
    std::optional<IGUIScenes::Scene> kind;
    QList<AppModel::ViewId> views;
    std::function<ScenePtr()> makeScene;
    // Whether a scene is of this screen's scene type (or derives from it).
    bool (*isOf)(const IScene&) = nullptr;
    ScreenPanel panel;

    template <class S>
    static ScreenRow Of(QString name, std::optional<IGUIScenes::Scene> kind,
                        std::function<ScenePtr()> makeScene, QList<AppModel::ViewId> views = {},
                        ScreenPanel panel = {}) {
        return {std::move(name),
                kind,
                std::move(views),
                std::move(makeScene),
                [](const IScene& scene) { return dynamic_cast<const S*>(&scene) != nullptr; },
                std::move(panel)};
    }
};

// A workflow's screens, one row each. Each workflow folder adds its own rows; the
// orchestrator builds the scenes in row order and finds them here by name, kind or type.
class ScreenTable {
public:
    void Add(ScreenRow row);
    // Builds every row's scene, in row order (once; a later call builds them again).
    void Build();

    const std::vector<ScreenRow>& Rows() const { return rows_; }
    // The built scene of the row with that name, or of that kind; null when none.
    ScenePtr SceneNamed(QStringView name) const;
    ScenePtr SceneOf(IGUIScenes::Scene kind) const;
    // Whether scene is of the scene type of the row of that kind; false without a row.
    bool IsSceneOf(const IScene& scene, IGUIScenes::Scene kind) const;

    // The first built scene of type S; null when none.
    template <class S>
    std::shared_ptr<S> SceneAs() const {
        for (const ScenePtr& scene : scenes_) {
            if (auto typed = std::dynamic_pointer_cast<S>(scene))
                return typed;
        }
        return nullptr;
    }

private:
    const ScreenRow* rowOf(IGUIScenes::Scene kind, ScenePtr* scene = nullptr) const;

    std::vector<ScreenRow> rows_;
    // The scene of each row, by index.
    std::vector<ScenePtr> scenes_;
};

}  // namespace ViewControllers
