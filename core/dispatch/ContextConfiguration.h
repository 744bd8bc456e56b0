#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/navigators/INavigator.h"

// Picks the command tables of the running workflow by the active scene's name.
// The navigators themselves are registered by name of their workflow scene when
// the app is composed; a scene without a registered navigator has no table.
class ContextConfiguration {
public:
    static constexpr const char* ZEV_SCENE_NAME = "vy_zev";
    static constexpr const char* DIZ_SCENE_NAME = "vy_diz";

    using NavigatorFactory = std::function<std::shared_ptr<INavigator>()>;

    // A new navigator of the commands both workflows share, or null when none is
    // registered. The caller keeps it alive while it uses its table.
    std::shared_ptr<INavigator> GetGlobalNavigator() const;
    // A new navigator of the active scene's workflow ("vy_zev" or "vy_diz"); null
    // for any other scene name.
    std::shared_ptr<INavigator> GetApplicationNavigator() const;
    // The active scene's name.
    QString GetCurrentScene() const;

    static void SetCurrentScene(const QString& sceneName);
    static void RegisterGlobalNavigator(NavigatorFactory factory);
    // Only "vy_zev" and "vy_diz" are workflow scenes; other names are ignored.
    static void RegisterApplicationNavigator(const QString& sceneName, NavigatorFactory factory);
};
