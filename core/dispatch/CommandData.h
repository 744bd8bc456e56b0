#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"

// Reading and making the data objects of commands. A command's data is a QVariant
// whose type each command fixes; these readers give nothing for any other type.
namespace CommandData {

QVariant FromView(AppModel::ViewId view);
QVariant FromScene(ScenePtr scene);

// An AppModel::ViewId value.
std::optional<AppModel::ViewId> View(const QVariant& data);
// A scene (a ScenePtr value that is not null).
ScenePtr Scene(const QVariant& data);
// Text.
std::optional<QString> Text(const QVariant& data);
// A whole number given as a number or as decimal text (surrounding white space and
// a leading sign allowed, nothing else).
std::optional<int> Integer(const QVariant& data);
// A whole number given as a number; text does not count.
std::optional<int> IntegerValue(const QVariant& data);

// The data as a log line shows it: its text when it has one, else its type's name,
// and "" for no data.
QString Describe(const QVariant& data);

}  // namespace CommandData
