#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/model/AppModel.h"
#include "platform/Routine.h"
#include "platform/Tween.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "zev/ISoftFootSaver.h"
#include "zev/scenes/SoftfootScene.h"

class NativeKeyboardController;
namespace platform {
class Node;
}

// The soft-foot check (views SOFT_FOOT1 to SOFT_FOOT4 and the overview SOFTFOOT): the
// value of the foot under check, the four values on the overview, the guide drawer that
// slides in while a foot is being measured, the twelve-o'clock guide, and the save of the
// result as a picture with a short record beside it. The soft-foot commands change the
// foot, view and viewpoint; this screen follows the model. QML reaches it as the
// singleton SoftFootScreen.
class SoftFootController : public QObject,
                           public SceneOwner<::SoftfootScene>,
                           public QmlSingleton<SoftFootController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoftFootScreen)
    QML_SINGLETON
    // Anything of the screen is up (one of its panels, the save panel or a message).
    Q_PROPERTY(bool screenShown READ screenShown NOTIFY changed)
    Q_PROPERTY(bool softFootPanel READ softFootPanel NOTIFY changed)
    Q_PROPERTY(bool softFootOverviewPanel READ softFootOverviewPanel NOTIFY changed)
    Q_PROPERTY(int activeFoot READ activeFoot NOTIFY changed)
    // "Foot 1" ... "Foot 4": the foot under check.
    Q_PROPERTY(QString footTitle READ footTitle NOTIFY changed)
    Q_PROPERTY(QString footValue READ footValue NOTIFY changed)
    Q_PROPERTY(QStringList softFootValues READ softFootValues NOTIFY changed)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY changed)
    Q_PROPERTY(QString machineName READ machineName NOTIFY changed)
    Q_PROPERTY(bool machineNameShown READ machineNameShown NOTIFY changed)
    // The guide drawer is out, and how far (px) it has slid in from the right edge.
    Q_PROPERTY(bool drawerShown READ drawerShown NOTIFY changed)
    Q_PROPERTY(double drawerShift READ drawerShift NOTIFY changed)
    Q_PROPERTY(bool saveInfoPanel READ saveInfoPanel NOTIFY changed)
    // Name, date, time, product and version, S unit, M unit.
    Q_PROPERTY(QStringList saveInfo READ saveInfo NOTIFY changed)
    // The save, exit and remeasure buttons (hidden while a picture is being saved).
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* saveButton READ saveButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* exitButton READ exitButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* remeasureButton READ remeasureButton CONSTANT)
    Q_PROPERTY(bool confirmRemeasurePopup READ confirmRemeasurePopup NOTIFY changed)
    // What the user must know of the last save that failed or was refused; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    // The two light set-ups of the scene; either may be missing.
    struct Lights {
        QPointer<platform::Node> standard;
        QPointer<platform::Node> overview;
    };

    static inline const QString saveFileName = QStringLiteral("Softfoot");
    static constexpr double drawerWidth = 300;
    static constexpr double guideDrawerAnimationTime = 0.5;
    static constexpr double revisitLightSeconds = 1.5;
    static constexpr double screenshotDelay = 0.5;
    static constexpr double showSavedSeconds = 2.0;
    // How long the picture may take before the save counts as failed.
    static constexpr double screenshotTimeout = 5.0;
    static constexpr double messageSeconds = 4.0;

    // model must outlive this; keyboard and saver (no save then), the lights and stick
    // (the live stick marker) may be null.
    SoftFootController(AppModel* model, NativeKeyboardController* keyboard = nullptr,
                       ISoftFootSaver* saver = nullptr, Lights lights = {},
                       platform::Node* stick = nullptr, QObject* parent = nullptr);
    ~SoftFootController() override;

    // The first frame: the subscriptions, the drawer at rest, the buttons unguided.
    void Start();

    void UpdateUI();
    static bool AllMeasured(const AppModel& model);
    void SetFootValue(int foot, float value);

    Q_INVOKABLE void ConfirmFootButtonOnClick();
    Q_INVOKABLE void RevisitFootButtonOnClick(int foot);
    Q_INVOKABLE void GoToOverview();
    Q_INVOKABLE void ConfirmOverviewButtonOnClick();
    Q_INVOKABLE void RemeasureButtonOnClick();
    Q_INVOKABLE void PopUpRemeasureButtonOnClick();
    Q_INVOKABLE void PopUpCancelRemeasureButtonOnClick();
    Q_INVOKABLE void SaveButtonOnClick();
    // The keyboard's answer; none or a cancelled one ends the save.
    void save(const std::optional<QString>& fileName);

    // The rules, with the rotation they are asked for (degrees).
    void EvalGuideDrawer(float offset, float rotation);
    void EvalGuideTwelve(float rotation);

    bool screenShown() const {
        return panel_ || overviewPanel_ || saveInfoPanel_ || !message_.isEmpty();
    }
    bool softFootPanel() const { return panel_; }
    bool softFootOverviewPanel() const { return overviewPanel_; }
    int activeFoot() const { return model_->ActiveFoot(); }
    QString footTitle() const { return tr("Foot %1").arg(model_->ActiveFoot()); }
    QString footValue() const { return footValue_; }
    QStringList softFootValues() const { return values_; }
    QString unitLabel() const { return unitLabel_; }
    QString machineName() const { return model_->CurrentMachineName; }
    bool machineNameShown() const { return machineNameShown_; }
    bool drawerShown() const { return showingGuideDrawer_; }
    double drawerShift() const { return drawerShift_; }
    bool saveInfoPanel() const { return saveInfoPanel_; }
    QStringList saveInfo() const { return saveInfo_; }
    bool buttonsShown() const { return buttonsShown_; }
    Tamrik::Component::Button* saveButton() { return &SaveButton; }
    Tamrik::Component::Button* exitButton() { return &ExitButton; }
    Tamrik::Component::Button* remeasureButton() { return &RemeasureButton; }
    bool confirmRemeasurePopup() const { return confirmRemeasure_; }
    QString message() const { return message_; }

    Tamrik::Component::Button SaveButton;
    Tamrik::Component::Button ExitButton;
    Tamrik::Component::Button RemeasureButton;

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    struct SaveRun;
    // Routines take only the component; what a save carries lives in run_.
    static platform::Routine SaveRoutine(SoftFootController* self);
    static platform::Routine RevisitLightRoutine(SoftFootController* self);
    static platform::Routine MessageRoutine(SoftFootController* self);

    bool measuringFoot() const;
    void showLights(bool standard);
    void refreshValues();
    void refreshUnitLabel();
    void setDrawerShift(double shift);
    void fail(const QString& text);
    void endSave(bool saved);

    AppModel* model_;
    QPointer<NativeKeyboardController> keyboard_;
    ISoftFootSaver* saver_;
    Lights lights_;
    QPointer<platform::Node> stick_;
    QMetaObject::Connection keyboardAnswer_;
    platform::Tween::Ptr drawerTween_;
    platform::RoutineHandle saveRoutine_;
    platform::RoutineHandle lightRoutine_;
    platform::RoutineHandle messageRoutine_;
    std::shared_ptr<SaveRun> run_;

    bool panel_ = false;
    bool overviewPanel_ = false;
    QString footValue_;
    QStringList values_;
    QString unitLabel_;
    bool machineNameShown_ = false;
    bool showingGuideDrawer_ = false;
    double drawerShift_ = 0;
    bool saveInfoPanel_ = false;
    QStringList saveInfo_;
    bool buttonsShown_ = true;
    bool confirmRemeasure_ = false;
    QString message_;
};
