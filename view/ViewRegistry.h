#pragma once

#include <QHash>
#include <QObject>
#include <memory>
#include <optional>

#include "core/ports/IViewController.h"
#include "view/AppScreen.h"
#include "view/CameraTarget.h"
#include "view/entry/NumpadScreen.h"

namespace platform {
class Node;
}

namespace ViewControllers {

// A workflow's view registry: one screen descriptor per view, the entry views with the
// input rules the keypad reads. Each workflow's registry makes its descriptors; the
// lookups by view are the same for both.
class ViewRegistry : public QObject, public IViewController {
public:
    AppScreen* GetScreen(AppModel::ViewId view) override;
    AppScreen* GetActive() override;
    AppScreen* GetPrevious() override;
    void changeToView(AppModel::ViewId view) override;
    IInputScreen* GetActiveInputScreen() override;

    void ReturnToStart();
    // The number of descriptors made.
    int Count() const { return int(screenDictionary_.size()); }

    // The active entry view as the keypad reads it; none off the entry views.
    std::optional<NumpadScreen> ActiveNumpadScreen() const;

protected:
    explicit ViewRegistry(QObject* parent = nullptr) : QObject(parent) {}

    // The object a perspective's camera looks at; none where the scene has no such object.
    static std::shared_ptr<CameraTarget> TargetAt(platform::Node& root, const QString& path);

    // Adds the descriptor under its own view id; input is set on entry views only, and
    // distance when their limits are mm.
    void store(std::shared_ptr<AppScreen> screen, InputScreen* input = nullptr,
               bool distance = false);
    bool empty() const { return screenDictionary_.isEmpty(); }

private:
    struct Entry {
        std::shared_ptr<AppScreen> screen;
        InputScreen* input = nullptr;
        bool distance = false;
    };
    const Entry* entryOf(AppModel::ViewId view) const;
    static AppModel::ViewId activeView();

    QHash<AppModel::ViewId, Entry> screenDictionary_;
};

}  // namespace ViewControllers
