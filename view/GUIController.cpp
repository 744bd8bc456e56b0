/*
 * Runs a workflow's one-time setup and logs a scene change whose origin is unknown. EnsureStarted
 * reads the two flags set by Create and Start and runs whichever step is still due, creation
 * first. The log text comes from SceneName, which turns a scene's runtime type into a readable
 * name.
 */
#include "view/GUIController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"

namespace ViewControllers {

GUIController::GUIController(QObject* parent) : QObject(parent) {}

GUIController::GUIController(Permissions* permissions, QObject* parent)
    : QObject(parent), permissions_(permissions) {}

void GUIController::Create() {
    // The flag is private, so an override has to call this base step; otherwise EnsureStarted
    // would run creation again.
    created_ = true;
    InitializeScenes();
}

void GUIController::Start() {
    started_ = true;
    if (!permissions_)
        return;
    permissions_->RequestPermission(QStringLiteral("android.permission.READ_EXTERNAL_STORAGE"));
    permissions_->RequestPermission(QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE"));
}

void GUIController::EnsureStarted() {
    if (!created_)
        Create();
    if (!started_)
        Start();
}

void GUIController::NoKnownPreviousScene() {
    const AppModel* model = Context::GetModel();
    platform::Log::error(lcView(),
                         QStringLiteral("No known previous scene. Prev: %1, Active %2")
                             .arg(SceneName(PreviousScene.get()),
                                  SceneName(model ? model->activeScene().get() : nullptr)));
}

QString SceneName(const IScene* scene) {
    if (!scene)
        return QString();
    // Dereferencing makes typeid report the concrete scene class rather than IScene, which is why
    // null is answered above.
    const char* mangled = typeid(*scene).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is logged. A::B comes out as A.B.
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : mangled);
    return name.replace(QStringLiteral("::"), QStringLiteral("."));
}

}  // namespace ViewControllers
