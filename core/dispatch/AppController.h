#pragma once

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "core/dispatch/ActionResult.h"
#include "core/dispatch/Actions.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/INavigator.h"

class AppModel;
class MachineDimensionsModel;

// The command dispatcher of a workflow scene. Its table is the shared table
// merged with the workflow's own, the workflow's entry winning; it is built once,
// when the controller is created, and never changes.
class AppController {
public:
    using ActionExecutor = Actions::ActionExecutor;

    AppController() = default;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // Builds the merged table from the active scene's navigators and hands the
    // workflow navigator the scene's dimension model.
    void Create();
    // Takes the running scene's model.
    void Start();

    // Dispatches from the merged table. A handler that fails is logged and the
    // dispatch ends there; the failure goes no further than this call.
    void DoAction(Actions::ID action, const QVariant& data);

    // The dispatch rule: run the entry's handler, then look its result up in the
    // entry's nested table, until a table lacks the identifier.
    void executeIfActionIsInNavigator(Actions::ID action, QVariant data, const CommandTable* table);

    // Copies every entry of source into target, overwriting the same identifier.
    static void AddNavigator(CommandTable& target, const CommandTable* source);

    // Runs a dispatch so that a failing handler is logged, not thrown on.
    static void RunGuarded(Actions::ID action, const std::function<void()>& dispatch);

    AppModel* Model = nullptr;
    // The scene's dimension model (scene data).
    MachineDimensionsModel* MachineDimensions = nullptr;
    ContextConfiguration contextConfiguration;
    CommandTable navigator;

private:
    // The navigators the table's handlers are bound to.
    std::vector<std::shared_ptr<INavigator>> navigators_;
};
