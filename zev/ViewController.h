#pragma once

#include <QHash>
#include <QObject>
#include <array>
#include <memory>
#include <optional>

#include "core/ports/IViewController.h"
#include "view/AppScreen.h"
#include "view/CameraTarget.h"
#include "view/entry/NumpadScreen.h"

class ZevMachineDimensionsModel;
namespace platform {
class Node;
}

namespace ZEV {

// The horizontal workflow's view registry: one screen descriptor per view, with its
// camera target and, on the entry views, the limits and the setter that stores a
// confirmed value. The Context hands it out as the running view registry, and the
// keypad reads the active entry view's rules from it.
class ViewController : public QObject, public IViewController {
    Q_OBJECT

public:
    // The camera targets the descriptors point at (scene references).
    struct Targets {
        std::shared_ptr<CameraTarget> startTarget;
        std::shared_ptr<CameraTarget> s2mTarget;
        std::shared_ptr<CameraTarget> c2mTarget;
        std::shared_ptr<CameraTarget> m2fTarget;
        std::shared_ptr<CameraTarget> f2fTarget;
        std::shared_ptr<CameraTarget> fs2fsTarget;
        std::shared_ptr<CameraTarget> fs2fTarget;
        std::array<std::shared_ptr<CameraTarget>, 5> MultiFootTarget;
        std::shared_ptr<CameraTarget> softFootMainTarget;
        std::array<std::shared_ptr<CameraTarget>, 4> softFootTarget;

        // The targets as the scene description places them.
        static Targets FromScene(platform::Node& root);
    };

    // machineDimensionsModel must outlive this.
    ViewController(ZevMachineDimensionsModel* machineDimensionsModel, Targets targets,
                   QObject* parent = nullptr);
    ~ViewController() override;

    // The first frame: makes every descriptor. Before it every lookup gives none.
    void Start();

    AppScreen* GetScreen(AppModel::ViewId view) override;
    AppScreen* GetActive() override;
    AppScreen* GetPrevious() override;
    void changeToView(AppModel::ViewId view) override;
    IInputScreen* GetActiveInputScreen() override;

    void ReturnToStart();
    // Adds the descriptor under its own view id.
    void storeScreen(std::shared_ptr<AppScreen> screen);
    // The number of descriptors made.
    int Count() const { return int(screenDictionary_.size()); }

    // The active entry view as the keypad reads it; none off the entry views.
    std::optional<ViewControllers::NumpadScreen> ActiveNumpadScreen() const;

private:
    struct Entry {
        std::shared_ptr<AppScreen> screen;
        // Set on entry views only.
        InputScreen* input = nullptr;
        bool distance = false;
    };
    void addMenu(AppModel::ViewId view, const std::shared_ptr<CameraTarget>& target);
    void addDistance(AppModel::ViewId view, const std::shared_ptr<CameraTarget>& target,
                     bool allowNegative, InputScreen::ValueSetter setter);
    void addValue(AppModel::ViewId view, InputScreen::ValueSetter setter);
    const Entry* entryOf(AppModel::ViewId view) const;
    static AppModel::ViewId activeView();

    ZevMachineDimensionsModel* machineDimensionsModel_;
    Targets targets_;
    QHash<AppModel::ViewId, Entry> screenDictionary_;
};

}  // namespace ZEV
