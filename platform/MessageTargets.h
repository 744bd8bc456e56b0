#pragma once

#include <QString>

class QObject;

namespace platform {

// Scene objects that platform plug-ins address by name: a plug-in posts a text to
// a method of the object with that objectName, and the text arrives later on the
// main thread, never inside the call that posted it.
namespace MessageTargets {

// Makes the object reachable by its objectName (the latest one added wins a name).
// A destroyed object drops out by itself.
void add(QObject* target);
void remove(QObject* target);

// Queues text for target's invokable method (one QString argument). The target is
// looked up when the text is delivered; a text for a name nobody holds is logged and
// dropped.
void post(const QString& targetName, const QString& method, const QString& text);

}  // namespace MessageTargets

}  // namespace platform
