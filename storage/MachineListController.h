#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

#include "core/ports/ICloudSession.h"
#include "platform/Routine.h"
#include "storage/LocalWorkOrder.h"
#include "storage/MachineList.h"
#include "storage/cloud/WebSession.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "view/components/TamrikRotator.h"
#include "view/scenes/WorkflowScenes.h"

class AppModel;
class SettingsButtonRequests;
class WebManager;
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
    // The busy panel while a sync or an upload runs.
    Q_PROPERTY(bool waitSpinnerPanel READ waitSpinnerPanel NOTIFY changed)
    Q_PROPERTY(TamrikRotator* waitSpinner READ waitSpinner CONSTANT)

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
        // a settings button that stays, no machine look, no cloud.
        platform::ScreenshotToolkit* toolkit = nullptr;
        const ICloudSession* session = nullptr;
        Review* review = nullptr;
        SettingsButtonRequests* settings = nullptr;
        MachineLook* machineLook = nullptr;
        // The cloud session's holder, for sync and upload.
        WebManager* web = nullptr;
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
    // Downloads the pending work orders, then uploads each work order marked done, one
    // after the other, on one login.
    Q_INVOKABLE void OnSyncButtonPressed();
    // Uploads the row's done work order or local machine.
    Q_INVOKABLE void OnUploadButtonClicked(int row);
    bool SyncRunning() const { return cloud_.isRunning(); }

    // Writes each fetched work order into its folder: "work.order", and "machine.data"
    // from the server's data or a placeholder. Rebuilds the list.
    void putFetchedWorkordersInLocalFolders(
        const QList<Tamrik::MobileApp::AlignmentClient::WorkOrder>& orders);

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
    bool waitSpinnerPanel() const { return busy_; }
    TamrikRotator* waitSpinner() { return &spinner_; }

Q_SIGNALS:
    void changed();

protected:
    // Removes a folder with everything in it; false when anything stays.
    virtual bool RemoveFolder(const QString& folder);

private:
    using Send = Tamrik::MobileApp::AlignmentClient::WebSession::Send;
    static platform::Routine Sync(QPointer<MachineListController> self);
    static platform::Routine UploadRow(QPointer<MachineListController> self, QString folder,
                                       int id);
    // Logs in with the stored user; false (and told) when the login failed or the
    // service's version does not suit the app.
    static platform::Routine LogIn(QPointer<MachineListController> self, std::shared_ptr<bool> ok);
    // Uploads one folder and deletes it once the service confirmed it.
    static platform::Routine SendFolder(QPointer<MachineListController> self, QString folder,
                                        std::shared_ptr<Send> outcome);
    void MoveUnsentRecords(const QString& folder);
    void SetBusy(bool busy);
    void OpenLogin();
    void OnSessionChanged();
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
    bool busy_ = false;
    TamrikRotator spinner_;
    platform::RoutineHandle cloud_;
    bool workOrderSymbol_ = false;
    QString message_;
};
