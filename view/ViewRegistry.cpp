/*
 * Keeps screen descriptors by view id and answers lookups for the active and previous views. Which
 * view is active is not stored here: it is read from the model on each call, and a change of view
 * is sent out as an action. Without a model or an entry the lookups give null or no value.
 */
#include "view/ViewRegistry.h"

#include "core/dispatch/AppController.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "platform/Node.h"

namespace ViewControllers {

using V = AppModel::ViewId;

std::shared_ptr<CameraTarget> ViewRegistry::TargetAt(platform::Node& root, const QString& path) {
    platform::Node* node = root.find(path);
    return node ? std::make_shared<CameraTarget>(node) : nullptr;
}

void ViewRegistry::store(std::shared_ptr<AppScreen> screen, InputScreen* input, bool distance) {
    if (!screen)
        return;
    // The id is copied first because screen is moved from in the next statement. Storing a second
    // screen with the same id replaces the first entry.
    const V view = screen->id;
    screenDictionary_.insert(view, Entry{std::move(screen), input, distance});
}

// The pointer leads into the hash, so use it before the next store(), which may move the entries.
const ViewRegistry::Entry* ViewRegistry::entryOf(V view) const {
    const auto it = screenDictionary_.constFind(view);
    return it == screenDictionary_.constEnd() ? nullptr : &*it;
}

V ViewRegistry::activeView() {
    const AppModel* model = Context::GetModel();
    return model ? model->activeView() : V::UNDEFINED;
}

AppScreen* ViewRegistry::GetScreen(V view) {
    const Entry* entry = entryOf(view);
    return entry ? entry->screen.get() : nullptr;
}

AppScreen* ViewRegistry::GetActive() {
    return GetScreen(activeView());
}

AppScreen* ViewRegistry::GetPrevious() {
    const AppModel* model = Context::GetModel();
    return model ? GetScreen(model->previousView()) : nullptr;
}

void ViewRegistry::changeToView(V view) {
    if (AppController* controller = Context::GetController())
        controller->DoAction(Actions::ID::changeView, CommandData::FromView(view));
}

void ViewRegistry::ReturnToStart() {
    Context::DoAction(Actions::ID::changeView, CommandData::FromView(V::START));
}

IInputScreen* ViewRegistry::GetActiveInputScreen() {
    const Entry* entry = entryOf(activeView());
    return entry ? entry->input : nullptr;
}

std::optional<NumpadScreen> ViewRegistry::ActiveNumpadScreen() const {
    const Entry* entry = entryOf(activeView());
    // A view can be registered without input rules, so both the entry and its input are checked.
    if (!entry || !entry->input)
        return std::nullopt;
    return entry->input->AsNumpadScreen(entry->distance);
}

}  // namespace ViewControllers
