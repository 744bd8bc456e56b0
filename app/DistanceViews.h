#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "core/ports/IInputScreen.h"
#include "core/ports/IViewController.h"
#include "view/AppScreen.h"
#include "view/entry/NumpadScreen.h"

class ZevMachineDimensionsModel;

// A stand-in view registry of the horizontal workflow that knows only the
// machine-distance views: their limits (10 to 9999 mm for the shaft distance,
// -9999 to 9999 mm for the others) and where a confirmed value is stored. It
// lets the keypad and its confirmation run in the app until the workflow's own
// screen registry is composed here, which replaces it.
class DistanceViews : public QObject, public IViewController {
    Q_OBJECT

public:
    DistanceViews(AppModel* model, ZevMachineDimensionsModel* dimensions,
                  QObject* parent = nullptr);
    ~DistanceViews() override;

    // The descriptor of a distance view; null for the other views.
    AppScreen* GetScreen(AppModel::ViewId view) override;
    AppScreen* GetActive() override;
    AppScreen* GetPrevious() override { return nullptr; }
    void changeToView(AppModel::ViewId) override {}
    IInputScreen* GetActiveInputScreen() override;

    // The active distance view as the keypad reads it.
    std::optional<ViewControllers::NumpadScreen> ActiveNumpadScreen() const;

private:
    class Screen;

    AppModel* model_;
    QHash<AppModel::ViewId, std::shared_ptr<Screen>> screens_;
};
