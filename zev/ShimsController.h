#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/IScreenFlip.h"
#include "zev/MultipleFeetShimsHandlerScript.h"
#include "zev/scenes/ShimsScene.h"

class AppModel;
class EngineSwitcherScript;

namespace ZEV {

// The shims screen (view SHIMS): the shim thickness and the add or remove arrow of the
// movable machine's front and rear feet, and a check mark when both need only small
// corrections. It redraws on every state change of its scene. QML reaches it as the
// singleton ShimsScreen.
class ShimsController : public QObject,
                        public SceneOwner<::ZEV::ShimsScene>,
                        public QmlSingleton<ShimsController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShimsScreen)
    QML_SINGLETON
    Q_PROPERTY(bool shimsPanel READ shimsPanel NOTIFY changed)
    Q_PROPERTY(bool UIVisible READ UIVisible NOTIFY changed)
    Q_PROPERTY(QString f1Label READ f1Label NOTIFY changed)
    Q_PROPERTY(QString f2Label READ f2Label NOTIFY changed)
    // Which foot each box stands for: the front one first, the rear one first turned.
    Q_PROPERTY(QString f1Caption READ f1Caption NOTIFY changed)
    Q_PROPERTY(QString f2Caption READ f2Caption NOTIFY changed)
    // The shims' unit: "mm" or "mils".
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    // The shown arrow child of each box ("Add" ... "RemoveSmall"), empty for none.
    Q_PROPERTY(QString f1Arrow READ f1Arrow NOTIFY changed)
    Q_PROPERTY(QString f2Arrow READ f2Arrow NOTIFY changed)
    Q_PROPERTY(bool checkMark READ checkMark NOTIFY changed)
    Q_PROPERTY(bool guidedAlignmentButton READ guidedAlignmentButton NOTIFY changed)
    Q_PROPERTY(bool unguidedAlignmentButton READ unguidedAlignmentButton NOTIFY changed)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)
    Q_PROPERTY(bool flipButton READ flipButton NOTIFY changed)
    Q_PROPERTY(bool woSymbol READ woSymbol NOTIFY changed)
    Q_PROPERTY(bool motorSymbol READ motorSymbol NOTIFY changed)
    Q_PROPERTY(bool targetValuesIcon READ targetValuesIcon NOTIFY changed)
    // Object name -> shown, for what the multiple-feet shims take away: RegularUI,
    // ConfigurationButton, FlipScreenButton, F1Models, F2Models, F1Label and F2Label.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY changed)

public:
    // The results the screen shows, as one redraw reads them.
    struct Values {
        // The signed arrow sizes of the front and the rear foot (0: no result).
        int frontArrow, rearArrow;
        // The shims at the front and the rear foot (NaN: no result).
        float F1V, F2V;
    };
    // Where the screen reads them.
    class Results {
    public:
        virtual ~Results() = default;
        virtual Values Read() const = 0;
        // The calculations.
        static const Results& Calculated();
    };

    static constexpr double flipSeconds = 1.5;

    // The machine model of two foot pairs, as the engine switcher numbers them.
    static constexpr int kTwoFootPairMachine = 3;

    // model and results must outlive this; frontShimsGroup (the front shims, turned with
    // the screen), flipper (the flip control then does nothing) and EngineSwitcher (the
    // machine models; none: the model shown stays) may be null. multiFeetResults: what the
    // multiple-feet shims read; it must outlive this.
    ShimsController(AppModel* model, platform::Node* frontShimsGroup = nullptr,
                    const Results& results = Results::Calculated(), IScreenFlip* flipper = nullptr,
                    EngineSwitcherScript* EngineSwitcher = nullptr,
                    const MultipleFeetShimsHandlerScript::Results& multiFeetResults =
                        MultipleFeetShimsHandlerScript::Results::Calculated(),
                    QObject* parent = nullptr);
    ~ShimsController() override;

    // The first frame: the subscriptions.
    void Start();

    void UpdateUI();
    void OnEnter();
    void OnExit();
    void FlipShims(bool flip);
    // The scene's flip control: the orchestrator turns the screen and tells this.
    Q_INVOKABLE void RequestFlip() {
        if (flipper_)
            flipper_->FlipScreenButton();
    }
    void OnScreenFlip();
    // The child a box shows for arrow type t, empty for none; whether the box is within.
    static QString ArrowChild(int shimLevel);
    static bool EvalShimBox(int shimLevel) { return shimLevel > -2 && shimLevel < 2; }
    // Back to the standard train of two foot pairs.
    Q_INVOKABLE void ResetEngine();
    Q_INVOKABLE void OnAlignmentButtonPressed();
    Q_INVOKABLE void OnFeetLockButtonPressed();
    Q_INVOKABLE void OnRemeasureButtonPressed();
    Q_INVOKABLE void OnConfigurationButtonPressed();
    Q_INVOKABLE void OnMultiFeetBackButtonPressed();

    MultipleFeetShimsHandlerScript& multipleFeetShims() { return multipleFeetShims_; }
    void ShowObject(const QString& name, bool visible);
    bool isShown(const QString& name) const { return shown_.value(name, true).toBool(); }
    QVariantMap shown() const { return shown_; }
    // The front shims in the 3D scene shown or hidden.
    void ShowFrontShims(bool visible);
    // The multiple-feet shims have come round with the screen: the labels come back.
    void EndFlip();
    bool Flipping() const { return flipping_; }

    bool shimsPanel() const { return panel_; }
    bool UIVisible() const { return uiVisible_; }
    QString f1Label() const { return f1Label_; }
    QString f2Label() const { return f2Label_; }
    QString f1Caption() const { return f1Caption_; }
    QString f2Caption() const { return f2Caption_; }
    QString unit() const { return unit_; }
    QString f1Arrow() const { return f1Arrow_; }
    QString f2Arrow() const { return f2Arrow_; }
    bool checkMark() const { return check_; }
    bool guidedAlignmentButton() const { return guided_; }
    bool unguidedAlignmentButton() const { return unguided_; }
    bool buttonsShown() const { return buttons_; }
    bool flipButton() const { return flipButton_; }
    bool woSymbol() const { return wo_; }
    bool motorSymbol() const { return motor_; }
    bool targetValuesIcon() const { return tvIcon_; }
    bool multipleFeetResultShown() const { return multipleFeetShims_.MultiFeetResultShown(); }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    static platform::Routine FlipRoutine(ShimsController* self);
    bool isShims() const;
    void fillLabels(const Values& values);

    AppModel* model_;
    QPointer<platform::Node> frontShimsGroup_;
    IScreenFlip* flipper_;
    EngineSwitcherScript* EngineSwitcher_;
    const Results& results_;
    platform::RoutineHandle flipRoutine_;
    MultipleFeetShimsHandlerScript multipleFeetShims_;
    QVariantMap shown_;

    bool uiVisible_ = true;
    bool flipping_ = false;
    bool panel_ = false;
    QString f1Label_;
    QString f2Label_;
    QString f1Caption_;
    QString f2Caption_;
    QString unit_;
    QString f1Arrow_;
    QString f2Arrow_;
    bool check_ = false;
    bool guided_ = false;
    bool unguided_ = false;
    bool buttons_ = true;
    bool flipButton_ = true;
    bool wo_ = false;
    bool motor_ = false;
    bool tvIcon_ = false;
};

}  // namespace ZEV
