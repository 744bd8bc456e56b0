#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QObject;

namespace walk {

// Commands and model values as text, for scripted runs of the app: a command by
// its Actions::ID name with one text argument, and a model property by name.
namespace TextCommands {

// The data a text argument stands for: nothing for an empty text, the inner text
// of a quoted one ("\"abc\""), an AppModel::ViewId by name ("REVIEW"), an integer,
// a decimal number, or else the text itself.
QVariant ParseArgument(const QString& text);

// Dispatches the named command through Context::DoAction. False when no command
// has that name.
bool DoAction(const QString& actionName, const QString& argument = {});

// The value of a property of the object as text, enumerations by name, NaN as
// "NaN". A dotted path reaches into records ("sensorDataM.currentY"); each name
// may also be written with a capital first letter ("SensorDataM.CurrentY").
// Empty when the path names no property.
std::optional<QString> ReadProperty(const QObject* root, const QString& path);

// ReadProperty on the running scene's model.
std::optional<QString> ReadModelProperty(const QString& path);

// Writes a property of the running scene's model from text (an enumeration by name, as
// ParseArgument reads the rest). False when there is no such writable property or the
// text is no value of it.
bool WriteModelProperty(const QString& name, const QString& value);

}  // namespace TextCommands

}  // namespace walk
