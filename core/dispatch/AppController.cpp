/*
 * Builds the merged command table and runs commands through it. Create() merges the shared table
 * with the workflow's, and DoAction() then looks a command up there and follows the chain of
 * nested tables. The navigators are kept next to the table because its handlers are bound to them.
 * A dispatch runs inside RunGuarded(), so an exception from a handler ends in the log.
 */
#include "core/dispatch/AppController.h"

#include <exception>

#include "core/dispatch/Context.h"
#include "platform/Log.h"

void AppController::Create() {
    contextConfiguration = ContextConfiguration();
    navigator.clear();
    navigators_.clear();

    if (auto global = contextConfiguration.GetGlobalNavigator()) {
        // The table is read before the pointer is moved into the list, which leaves global null.
        navigator = global->GetNavigator();
        navigators_.push_back(std::move(global));
    }
    auto workflow = contextConfiguration.GetApplicationNavigator();
    if (!workflow) {
        AddNavigator(navigator, nullptr);
        return;
    }
    const CommandTable workflowTable = workflow->GetNavigator();
    // Merged second so that the workflow's entry replaces a shared one with the same identifier.
    AddNavigator(navigator, &workflowTable);
    // The handlers read the dimension model only when they run, so handing it over
    // after the merge is fine.
    workflow->SetMachineDimensions(MachineDimensions);
    navigators_.push_back(std::move(workflow));
}

void AppController::Start() {
    Model = Context::GetModel();
}

void AppController::DoAction(Actions::ID action, const QVariant& data) {
    RunGuarded(action, [&] { executeIfActionIsInNavigator(action, data, &navigator); });
}

void AppController::executeIfActionIsInNavigator(Actions::ID action, QVariant data,
                                                 const CommandTable* table) {
    while (table) {
        const auto it = table->find(action);
        if (it == table->end())
            return;
        // Copied: the handler may dispatch again before this step is done with it.
        const Actions entry = it->second;
        // An entry without a handler yields noAction and no data, so the chain goes on only if the
        // nested table has an entry for noAction.
        const ActionResult result =
            entry.actionExecutor ? entry.actionExecutor(data) : ActionResult::VOID;
        // A null nested table ends the loop, whatever the handler returned.
        table = entry.nestedNavigator.get();
        action = result.actionID;
        data = result.data;
    }
}

void AppController::AddNavigator(CommandTable& target, const CommandTable* source) {
    if (!source)
        return;
    for (const auto& [id, entry] : *source)
        target[id] = entry;
}

void AppController::RunGuarded(Actions::ID action, const std::function<void()>& dispatch) {
    try {
        dispatch();
    } catch (const std::exception& e) {
        platform::Log::error(lcCore(),
                             QStringLiteral("Command %1 failed: %2")
                                 .arg(Actions::NameOf(action), QString::fromUtf8(e.what())));
    } catch (...) {
        platform::Log::error(lcCore(),
                             QStringLiteral("Command %1 failed").arg(Actions::NameOf(action)));
    }
}
