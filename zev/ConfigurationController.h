#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"
#include "platform/Node.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/popups/ConfirmResetPopup.h"
#include "view/popups/CouplingSelectPopup.h"
#include "zev/scenes/ZevScenes.h"

class EngineSwitcherScript;
class IMachineSaver;
class MachineSelector;
class NativeKeyboardController;
class MotorAnimationHandlerScript;
class TolerancePanel;
class ZevMachineDimensionsModel;

// The configuration screen (CONFIGURATION): the whole set-up of a horizontal job on one
// page, the distances, the angle reference distance, the tolerance, the target values,
// the machine's look and name; its buttons open the entries and its confirm goes back to
// the screen it was opened from. It also resets the whole job. The panel of the current
// orientation shows, the other one is hidden. QML reaches it as the singleton
// ConfigurationScreen.
class ConfigurationController : public QObject,
                                public EnterExitSceneOwner<::ConfigurationScene>,
                                public QmlSingleton<ConfigurationController>,
                                public Popups::ConfirmResetPopup::IConfiguration {
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfigurationScreen)
    QML_SINGLETON
    Q_PROPERTY(bool panelNeeded READ panelNeeded NOTIFY changed)
    Q_PROPERTY(bool configurationPanel READ configurationPanel NOTIFY changed)
    Q_PROPERTY(bool configurationPanelFlipped READ configurationPanelFlipped NOTIFY changed)
    // S2M, C2M, M2F, F2F, Fs2Fs, Fs2F, SS, SS2M as the labels show them.
    Q_PROPERTY(QStringList distances READ distances NOTIFY changed)
    Q_PROPERTY(bool spacerShaft READ spacerShaft NOTIFY changed)
    Q_PROPERTY(bool stationaryDimensions READ stationaryDimensions NOTIFY changed)
    Q_PROPERTY(QString couplingDiameter READ couplingDiameter NOTIFY changed)
    Q_PROPERTY(bool customCouplingDiameter READ customCouplingDiameter NOTIFY changed)
    Q_PROPERTY(QString rpm READ rpm NOTIFY changed)
    Q_PROPERTY(QString angleTolerance READ angleTolerance NOTIFY changed)
    Q_PROPERTY(QString offsetTolerance READ offsetTolerance NOTIFY changed)
    Q_PROPERTY(bool offsetToleranceEnabled READ offsetToleranceEnabled NOTIFY changed)
    Q_PROPERTY(bool targetValuesCoupling READ targetValuesCoupling NOTIFY changed)
    Q_PROPERTY(bool targetValuesFeet READ targetValuesFeet NOTIFY changed)
    // ToVa, ToVo, ToHa, ToHo, and whether each sign picture is turned (a negative value).
    Q_PROPERTY(QStringList couplingTargets READ couplingTargets NOTIFY changed)
    Q_PROPERTY(QList<bool> couplingTargetsTurned READ couplingTargetsTurned NOTIFY changed)
    // ToFs2V, ToFs1V, ToF1V, ToF2V, ToFs2H, ToFs1H, ToF1H, ToF2H.
    Q_PROPERTY(QStringList feetTargets READ feetTargets NOTIFY changed)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)
    Q_PROPERTY(bool resetButton READ resetButton NOTIFY changed)
    Q_PROPERTY(QString machineName READ machineName NOTIFY changed)
    Q_PROPERTY(bool machineNameShown READ machineNameShown NOTIFY changed)
    Q_PROPERTY(QString workOrderTitle READ workOrderTitle NOTIFY changed)
    Q_PROPERTY(bool workOrderTitleShown READ workOrderTitleShown NOTIFY changed)
    Q_PROPERTY(bool workOrderSymbol READ workOrderSymbol NOTIFY changed)
    // What the user must know of the last entry that was refused; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool storingMachine READ storingMachine NOTIFY changed)

public:
    // The dimension arrows of the 3D view while the screen shows, normal and for the
    // turned screen; any may be null.
    struct Arrows {
        QPointer<platform::Node> ConfigDistArrows, ConfigDistArrowsFlipped;
        QPointer<platform::Node> ConfigDistSpacerShaftArrows, ConfigDistSpacerShaftArrowsFlipped;
        QPointer<platform::Node> ConfigDistC2MArrows, ConfigDistC2MArrowsFlipped;

        // As the scene description names them (none: all null).
        static Arrows FromScene(platform::Node& root);
    };

    struct Parts {
        AppModel* model = nullptr;
        ZevMachineDimensionsModel* dimensions = nullptr;
        // The rest may be null: no arrows, no machine models and colours, no motor pose
        // on the way back to the live screen, no type selector.
        Arrows arrows;
        EngineSwitcherScript* engineSwitcher = nullptr;
        MotorAnimationHandlerScript* motorAnimation = nullptr;
        MachineSelector* machineSelector = nullptr;
        // The tolerance table, whose scene the tolerance button goes to.
        const TolerancePanel* tolerance = nullptr;
        // The name prompt and where a new machine is kept (none: nothing is stored).
        NativeKeyboardController* keyboard = nullptr;
        IMachineSaver* saver = nullptr;
        // The coupling popup the coupling button opens (none: only the model's state).
        Popups::CouplingSelectPopup* couplingSelect = nullptr;
    };

    // The machine model the reset shows: the standard motor.
    static constexpr int standardMachineModel = 3;
    // The name prompt's start text.
    static inline const QString defaultMachineName = QStringLiteral("New Machine");
    // The name the window picture is first saved under.
    static inline const QString tempfilename = QStringLiteral("tempImage93624");

    // model and dimensions must outlive this.
    explicit ConfigurationController(Parts parts, QObject* parent = nullptr);

    // Without any of the optional parts.
    ConfigurationController(AppModel* model, ZevMachineDimensionsModel* dimensions,
                            QObject* parent = nullptr);
    ~ConfigurationController() override;

    // The first frame: the save folder, and the screen follows the model.
    void Start();

    void SetReturnScene(ScenePtr scene) { returnScene_ = std::move(scene); }
    ScenePtr ReturnScene() const { return returnScene_; }
    // The save folder that was current when the machine list was opened from here.
    QString saveFolderPathHolder;

    void OnEnter() override;
    void OnExit() override;
    // The target-value screens hide the dimension arrows while they show.
    void HideConfigArrows();
    void ShowConfigArrows();
    // The panel of one orientation, hidden while the camera looks at the coupling.
    bool PanelShown(bool flipped) const { return flipped ? panelFlipped_ : panel_; }
    void ShowPanel(bool flipped, bool shown);
    void ResetAll() override;

    Q_INVOKABLE void OnConfirmButtonPressed();
    Q_INVOKABLE void OnRestartButtonPressed();
    Q_INVOKABLE void OnCouplingClicked();
    Q_INVOKABLE void OnTargetValuesButtonPressed();
    Q_INVOKABLE void OnMachineListButtonPressed();
    Q_INVOKABLE void OnDimensionsButtonPressed();
    Q_INVOKABLE void OnS2MDimensionsButtonPressed();
    Q_INVOKABLE void OnC2MDimensionsButtonPressed();
    Q_INVOKABLE void OnM2FDimensionsButtonPressed();
    Q_INVOKABLE void OnF2FDimensionsButtonPressed();
    Q_INVOKABLE void OnSSButtonPressed();
    Q_INVOKABLE void OnSS2MButtonPressed();
    Q_INVOKABLE void OnFs2FsDimensionsButtonPressed();
    Q_INVOKABLE void OnFs2FDimensionsButtonPressed();
    Q_INVOKABLE void OnToleranceButtonPressed();
    // Asks for a name and stores the set-up as a new local machine, which becomes the
    // current one; ignored while a machine is being stored.
    Q_INVOKABLE void OnNewMachineButtonPressed();
    // The prompt's answer: none is a cancel.
    void machineNameFinished(const std::optional<QString>& name);
    // name, or name(1), name(2) ... while a local machine folder of that name is there.
    static QString addNumberToMachineNameIfExists(const QString& name);
    // The part of the window the machine's picture shows.
    static QRect PictureRect(const QSize& screen);
    bool storingMachine() const { return storing_; }

    // Tells the user why an entry was refused, until the screen next changes.
    void Refuse(const QString& text);

    bool panelNeeded() const { return panel_ || panelFlipped_; }
    bool configurationPanel() const { return panel_; }
    bool configurationPanelFlipped() const { return panelFlipped_; }
    QStringList distances() const { return distances_; }
    bool spacerShaft() const;
    bool stationaryDimensions() const { return stationaryDimensions_; }
    QString couplingDiameter() const { return couplingDiameter_; }
    bool customCouplingDiameter() const;
    QString rpm() const { return rpm_; }
    QString angleTolerance() const { return angleTolerance_; }
    QString offsetTolerance() const { return offsetTolerance_; }
    bool offsetToleranceEnabled() const { return offsetToleranceEnabled_; }
    bool targetValuesCoupling() const { return targetValuesCoupling_; }
    bool targetValuesFeet() const { return targetValuesFeet_; }
    QStringList couplingTargets() const { return couplingTargets_; }
    QList<bool> couplingTargetsTurned() const { return couplingTargetsTurned_; }
    QStringList feetTargets() const { return feetTargets_; }
    bool buttonsShown() const { return buttonsShown_; }
    bool resetButton() const { return resetButton_; }
    QString machineName() const { return machineName_; }
    bool machineNameShown() const { return !machineName_.isEmpty(); }
    QString workOrderTitle() const { return workOrderTitle_; }
    bool workOrderTitleShown() const { return workOrderTitleShown_; }
    bool workOrderSymbol() const { return workOrderSymbol_; }
    QString message() const { return message_; }

Q_SIGNALS:
    void changed();

private:
    void RefreshDistances();
    void RefreshTargetValues();
    void RefreshTolerance();
    void RefreshAll();
    void ShowArrowsOfOrientation();
    void toMeasurement(AppModel::ViewId view);
    // The job's name labels from the model.
    void RefreshNames();
    // Writes "machine.data" in folder; false (told on screen) when it cannot be written.
    bool saveMachineTextFile(const QString& folder, const QString& name);

    Parts parts_;
    AppModel* model_;
    ScenePtr returnScene_;

    bool panel_ = false;
    bool panelFlipped_ = false;
    QStringList distances_;
    bool stationaryDimensions_ = false;
    QString couplingDiameter_;
    QString rpm_, angleTolerance_, offsetTolerance_;
    bool offsetToleranceEnabled_ = true;
    bool targetValuesCoupling_ = false;
    bool targetValuesFeet_ = false;
    QStringList couplingTargets_;
    QList<bool> couplingTargetsTurned_;
    QStringList feetTargets_;
    bool buttonsShown_ = false;
    bool resetButton_ = false;
    QString machineName_;
    QString workOrderTitle_;
    bool workOrderTitleShown_ = false;
    bool workOrderSymbol_ = false;
    QString message_;
    QMetaObject::Connection keyboardAnswer_;
    bool storing_ = false;
    QString imagepath;
};
