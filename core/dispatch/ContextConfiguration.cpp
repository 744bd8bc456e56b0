/*
 * Holds the navigator factories and the active scene's name in one process-wide registry, and
 * makes navigators from it on request. ContextConfiguration objects carry no state of their own,
 * so replacing one loses nothing. The scene name and the factories must be set before
 * AppController::Create() asks for navigators.
 */
#include "core/dispatch/ContextConfiguration.h"

#include "platform/StaticValue.h"

namespace {

struct Registry {
    QString currentScene;
    ContextConfiguration::NavigatorFactory global;
    ContextConfiguration::NavigatorFactory zev;
    ContextConfiguration::NavigatorFactory diz;
};

Registry& registry() {
    static platform::StaticValue<Registry> r;
    return r.value;
}

// An empty std::function throws when called, so an unregistered factory gives null instead.
std::shared_ptr<INavigator> make(const ContextConfiguration::NavigatorFactory& factory) {
    return factory ? factory() : nullptr;
}

}  // namespace

std::shared_ptr<INavigator> ContextConfiguration::GetGlobalNavigator() const {
    return make(registry().global);
}

// Names are compared exactly, including case. With null the controller keeps just the shared
// table.
std::shared_ptr<INavigator> ContextConfiguration::GetApplicationNavigator() const {
    const QString scene = GetCurrentScene();
    if (scene == QLatin1String(ZEV_SCENE_NAME))
        return make(registry().zev);
    if (scene == QLatin1String(DIZ_SCENE_NAME))
        return make(registry().diz);
    return nullptr;
}

QString ContextConfiguration::GetCurrentScene() const {
    return registry().currentScene;
}

void ContextConfiguration::SetCurrentScene(const QString& sceneName) {
    registry().currentScene = sceneName;
}

void ContextConfiguration::RegisterGlobalNavigator(NavigatorFactory factory) {
    registry().global = std::move(factory);
}

// Registering again replaces the factory, but tables already built keep their handlers.
void ContextConfiguration::RegisterApplicationNavigator(const QString& sceneName,
                                                        NavigatorFactory factory) {
    if (sceneName == QLatin1String(ZEV_SCENE_NAME))
        registry().zev = std::move(factory);
    else if (sceneName == QLatin1String(DIZ_SCENE_NAME))
        registry().diz = std::move(factory);
}
