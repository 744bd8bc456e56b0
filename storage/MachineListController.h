#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

#include "core/ports/ICloudSession.h"
#include "storage/LocalWorkOrder.h"
#include "storage/MachineList.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "view/scenes/WorkflowScenes.h"

class AppModel;
class SettingsButtonRequests;
class ZevMachineDimensionsModel;
namespace platform {
class ScreenshotToolkit;
}

// The machine list: the user's downloaded work orders and the local machines as one
// list, rebuilt from their folders whenever it shows or changes. Confirming a row loads
// its distances, target values, tolerance and look into the model, makes its folder the
// save folder and goes back where the list was opened from. Rows open to their reports,
// can be marked done or deleted. QML reaches it as the singleton MachineListScreen.
class MachineListController : public QObject,
                              public EnterExitSceneOwner<::MachineListScene>,
                              public QmlSingleton<MachineListController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MachineListScreen)
    QML_SINGLETON
    Q_PROPERTY(bool machineListPanel READ machineListPanel NOTIFY changed)
    Q_PROPERTY(bool workOrderSymbol READ workOrderSymbol NOTIFY changed)
    // What the user must know of the last change that failed; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* confirmButton READ confirmButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* syncButton READ syncButton CONSTANT)
    Q_PROPERTY(MachineList* machineList READ machineList CONSTANT)

public:
    // The review screen, refreshed as the list comes and goes.
    class Review {
    public:
        virtual ~Review() = default;
        virtual void UpdateUI() = 0;
    };
    // The stationary machine type selector and the motor colour switcher, which take a
    // confirmed machine's look.
    class MachineLook {
    public:
        virtual ~MachineLook() = default;
        virtual void SelectMachine(int type) = 0;
        virtual void setColor(int index) = 0;
    };

    struct Parts {
        AppModel* model = nullptr;
        ZevMachineDimensionsModel* dimensions = nullptr;
        // The rest may be null: no thumbnails, no one logged in, no review refresh,
        // a settings button that stays, no machine look.
        platform::ScreenshotToolkit* toolkit = nullptr;
        const ICloudSession* session = nullptr;
        Review* review = nullptr;
        SettingsButtonRequests* settings = nullptr;
        MachineLook* machineLook = nullptr;
    };

    // A work order due in fewer days is due soon.
    static constexpr double dueSoonDays = 5;

    // model and dimensions must outlive this.
    explicit MachineListController(Parts parts, QObject* parent = nullptr);
    ~MachineListController() override;

    // The machine list is a screen of the horizontal workflow's table.
    void Register(ViewControllers::ScreenTable& table);

    void OnEnter() override;
    void OnExit() override;

    // The scene Return and Confirm go back to; the navigator sets it.
    void SetReturnScene(ScenePtr scene) { returnScene_ = std::move(scene); }
    ScenePtr ReturnScene() const { return returnScene_; }

    // Rebuilds the rows from the folders and sorts them as before.
    void updateListFromLocalFolders();

    Q_INVOKABLE void OnConfirmButtonPressed();
    Q_INVOKABLE void OnReturnButtonPressed();
    // A row's buttons, by its place in the list.
    Q_INVOKABLE void OnPdfButtonClicked(int row);
    Q_INVOKABLE void OnDeleteButtonClicked(int row);
    Q_INVOKABLE void OnSetDoneButtonClicked(int row);

    // Delete the folder the row was read from; a work order that is the current one
    // stops being so, and a save folder inside it goes back to the default.
    void DeleteWorkOrder(int id, const QString& folder);
    void DeleteMachine(const QString& folder);
    // Marks the work order read from folder done; the current one stops being so.
    void SetWorkOrderDone(const LocalWorkOrders::LocalWorkOrder& wo, const QString& folder);

    // The level of the tolerance row that matches, or -1 with the temporary tolerance
    // set to the record's.
    static int FindTolerance(const QString& label, float angle, float offset, bool isMetric);
    // Whether the user's folder holds downloaded work orders.
    static bool HasLocalWorkOrderFolders();
    // The status of a work order due then, at now.
    static LocalWorkOrders::LocalWorkOrder::WoStatus getWorkorderStatus(
        const std::optional<QDateTime>& due, const QDateTime& now);

    std::optional<LocalWorkOrders::LocalWorkOrder> GetCurrentWorkOrder() const {
        return currentWorkOrder_;
    }

    bool machineListPanel() const { return panel_; }
    bool workOrderSymbol() const { return workOrderSymbol_; }
    QString message() const { return message_; }
    Tamrik::Component::Button* confirmButton() { return &confirmButton_; }
    Tamrik::Component::Button* syncButton() { return &syncButton_; }
    MachineList* machineList() { return &list_; }

Q_SIGNALS:
    void changed();

protected:
    // Removes a folder with everything in it; false when anything stays.
    virtual bool RemoveFolder(const QString& folder);

private:
    void OnWorkOrderSelected(int row);
    void Load(const MachineList::Item& row);
    void Return();
    void ClearCurrentWorkOrder();
    void Tell(const QString& text);
    void UpdateSymbol();
    bool IsSaveFolder(const QString& folder) const;

    Parts parts_;
    MachineList list_;
    Tamrik::Component::Button confirmButton_;
    Tamrik::Component::Button syncButton_;
    ScenePtr returnScene_;
    std::optional<LocalWorkOrders::LocalWorkOrder> currentWorkOrder_;
    bool panel_ = false;
    bool workOrderSymbol_ = false;
    QString message_;
};
