/*
 * Constructs view descriptors, describes them as text and gives entry views a setter that stores
 * nothing until it is replaced.
 */
#include "view/AppScreen.h"

#include <QMetaEnum>

#include "platform/Log.h"

AppScreen::AppScreen(AppModel::ViewId id, std::shared_ptr<CameraTarget> target,
                     int targetOffsetPercent)
    : id(id), target(std::move(target)), targetOffsetPercent(targetOffsetPercent) {}

QString AppScreen::ToString() const {
    // valueToKey returns null for an id the enum does not name; the text then shows its number.
    const char* name = QMetaEnum::fromType<AppModel::ViewId>().valueToKey(int(id));
    return QStringLiteral("[DisplayScreen: id=%1, Type=%2")
        .arg(name ? QString::fromLatin1(name) : QString::number(int(id)), TypeName());
}

// Starting with a callable means StoreInModel logs an unassigned setter rather than silently
// skipping it.
InputScreen::InputScreen(AppModel::ViewId id, std::shared_ptr<CameraTarget> target,
                         int targetOffsetPercent)
    : AppScreen(id, std::move(target), targetOffsetPercent), SetInModel([](float value) {
          platform::Log::debug(
              lcView(), QStringLiteral("No InputScreen.SetInModel method defined trying to set:") +
                            QString::number(value));
      }) {}
