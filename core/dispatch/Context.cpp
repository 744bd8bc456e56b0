/*
 * Brings up the running workflow scene and gives other code static access to its objects. Create()
 * publishes this object through the shared instance pointer and then initialises the services;
 * Start() runs InitApplication and then connects the orchestrator to scene changes. The pointer
 * accessors give null while no instance is set. Commands enter through DoAction(), which passes
 * them to the running scene's controller.
 */
#include "core/dispatch/Context.h"

#include <QCoreApplication>
#include <QThread>

#include "core/dispatch/AppController.h"
#include "core/dispatch/ContextServices.h"
#include "core/dispatch/NullScene.h"
#include "core/live/ModelResultInputs.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIController.h"
#include "platform/Log.h"
#include "platform/ScreenSettings.h"
#include "platform/Statics.h"

Context* Context::instance = nullptr;

namespace {

constexpr int kTargetFrameRate = 60;

// Initialised at load time only for its side effect: it registers the reset that forgets the
// running Context.
const bool registered = [] {
    platform::registerStaticReset([] { Context::instance = nullptr; });
    return true;
}();

}  // namespace

Context::Context(QObject* parent) : QObject(parent) {}

Context::~Context() {
    // Another Context may have taken over since; its registration must survive the end of this
    // one.
    if (instance != this)
        return;
    instance = nullptr;
    // Cleared only if the current inputs are this object's own. This happens before the members
    // are destroyed, so the global never points at freed inputs.
    if (resultInputs_ && &ResultInputs::current() == resultInputs_.get())
        ResultInputs::setCurrent(nullptr);
}

void Context::Create() {
    instance = this;
    if (Model) {
        // Set before the services come up, so that their Init() can already read the model's
        // inputs.
        resultInputs_ = std::make_unique<ModelResultInputs>(*Model);
        ResultInputs::setCurrent(resultInputs_.get());
    }
    if (services_) {
        ContextServices::InitAll(*services_);
    } else {
        // A temporary is enough, because ContextServices has no state and its Init() only calls
        // static functions.
        ContextServices own;
        ContextServices::InitAll(own);
    }
}

void Context::Start() {
    ScreenSettings::SetSleepTimeout(ScreenSettings::NeverSleep);
    ScreenSettings::SetTargetFrameRate(kTargetFrameRate);

    if (Controller) {
        const auto id = Actions::ID::InitApplication;
        // A failing InitApplication is logged, and the start goes on to the subscription below.
        AppController::RunGuarded(id, [this] {
            Controller->executeIfActionIsInNavigator(id, QVariant(), &Controller->navigator);
        });
    }

    // InitApplication ran before this subscription: a scene change made there
    // would not reach the orchestrator.
    if (!guiController_ || !Model)
        return;
    // Passing this as the context object makes Qt drop the connection when the Context is
    // destroyed, so the lambda cannot outlive it.
    connect(Model, &AppModel::OnSceneChanged, this,
            [this](const ScenePtr& scene) { guiController_->HandleTransition(Model, scene); });
    guiController_->HandleTransition(this, std::make_shared<NullScene>());
}

AppModel* Context::GetModel() {
    return instance ? instance->Model : nullptr;
}

IViewController* Context::GetViews() {
    return instance ? instance->viewController_ : nullptr;
}

AppController* Context::GetController() {
    return instance ? instance->Controller : nullptr;
}

ICameraRig* Context::GetCameras() {
    return instance ? instance->cameras_ : nullptr;
}

IGUIController* Context::GetGUIController() {
    return instance ? instance->guiController_ : nullptr;
}

IGUIScenes* Context::GetGUIScenes() {
    return instance ? instance->guiScenes_ : nullptr;
}

IConnectionHandler* Context::GetConnectionHandler() {
    return instance ? instance->connectionHandler_ : nullptr;
}

IWorkflowScreens* Context::GetWorkflowScreens() {
    return instance ? instance->workflowScreens_ : nullptr;
}

UnitSystem Context::UnitSystem() {
    const AppModel* model = GetModel();
    // The leading :: is needed because UnitSystem alone names the member function here.
    return model ? model->UnitSystem() : ::UnitSystem::METRIC;
}

void Context::DoAction(Actions::ID actionID, const QVariant& data) {
    // Checked only in builds with assertions, and skipped when there is no application object to
    // compare threads with.
    Q_ASSERT_X(!QCoreApplication::instance() ||
                   QThread::currentThread() == QCoreApplication::instance()->thread(),
               "Context::DoAction", "commands run on the main thread only");
    AppController* controller = GetController();
    if (!controller) {
        platform::Log::warning(
            lcCore(),
            QStringLiteral("Command %1 without a running scene").arg(Actions::NameOf(actionID)));
        return;
    }
    controller->DoAction(actionID, data);
}
