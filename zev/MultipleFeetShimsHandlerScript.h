#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Spline.h"
#include "view/QmlSingleton.h"
#include "zev/MultipleFeetAlignementHandlerScript.h"

class AppModel;
class Cameras;
class EngineSwitcherScript;
class SettingsButtonRequests;

namespace ZEV {

class ShimsController;

// The shims of a movable machine on three to five foot pairs (view SHIMS): a row of shim
// boxes, one per pair with its add or remove arrow, and one unsigned label per pair, from
// the measured result; the pair-count menu; the camera on the longer machine and its flip.
// QML reaches it as the singleton MultipleFeetShims.
class MultipleFeetShimsHandlerScript : public QObject,
                                       public QmlSingleton<MultipleFeetShimsHandlerScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MultipleFeetShims)
    QML_SINGLETON
    Q_PROPERTY(QList<bool> toggles READ toggles NOTIFY changed)
    // The shim group shown ("SixFeetShimsGroup" ...), empty for none.
    Q_PROPERTY(QString group READ group NOTIFY changed)
    // The boxes, front pair first (arrowName), and the labels in the screen's order (text).
    Q_PROPERTY(ZEV::MultipleFeetList* boxes READ boxes CONSTANT)
    Q_PROPERTY(ZEV::MultipleFeetList* labels READ labels CONSTANT)
    Q_PROPERTY(bool flipped READ flipped NOTIFY changed)
    // Object name -> shown: MultipleFeetMenu, MultiFeetResult, FlipScreenButtonMultiFeet and
    // the label holders.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY changed)

public:
    // The measured result the shims come from.
    class Results {
    public:
        virtual ~Results() = default;
        // The vertical correction at foot pair k (0 the front pair); NaN: none.
        virtual float FootValue(int k) const = 0;
        // The signed shim arrow of the front (rear false) or rear foot, 0 for none.
        virtual int Arrow(bool rear) const = 0;
        static const Results& Calculated();
    };

    // Where the camera looks and stands for the machine of two, three and four or five
    // pairs, and the paths that carry it round in a flip (the scene's "ShimsTargets").
    struct Camera {
        QPointer<platform::Node> CamTargetStandardEngine, CamPosStandardEngine;
        QPointer<platform::Node> CamTargetSixFeetEngine, CamPosSixFeetEngine;
        QPointer<platform::Node> CamTargetLongEngine, CamPosLongEngine;
        std::optional<platform::Spline> FlippedViewTransitionStandardEngine;
        std::optional<platform::Spline> FlippedViewTransitionLargeEngine;
        static Camera FromScene(const platform::Node* root);
    };

    // How long a flip turns the camera round the machine: a longer machine takes longer.
    static double FlipSeconds(int pairs) { return pairs <= 3 ? 1.5 : 1.9; }
    // The group for a pair count, empty for another count.
    static QString GroupFor(int pairs);

    // model, shimsController and results must outlive this; EngineSwitcher and settings may
    // be null.
    MultipleFeetShimsHandlerScript(AppModel* model, ShimsController& shimsController,
                                   const Results& results, EngineSwitcherScript* EngineSwitcher,
                                   QObject* parent = nullptr);
    ~MultipleFeetShimsHandlerScript() override;

    // The camera rig and its places (none: the camera stays); they must outlive this.
    void SetCamera(Cameras* cameraControl, Camera camera);
    void SetSettings(SettingsButtonRequests* settings) { settings_ = settings; }

    Q_INVOKABLE void OpenMultipleFeet();
    Q_INVOKABLE void SetToggle(int index, bool on);
    Q_INVOKABLE void CloseMultipleFeet();
    Q_INVOKABLE void ReturnFromMultiFeet();
    void OpenMultiFeetResult();
    void ShowMultiFeetUI(int feetCouple);
    void HideMultiFeetUI();
    void HandleFlipMultipleFeet();
    // The menu goes and the drawer's button comes back.
    void HideMenu();

    bool OpenMultiFootResultAfterNumpad = false;
    bool MultiFeetResultShown() const { return isShown(QStringLiteral("MultiFeetResult")); }
    bool Flipping() const { return flipRoutine_.isRunning(); }

    QList<bool> toggles() const { return toggles_; }
    QString group() const { return group_; }
    MultipleFeetList* boxes() { return &boxes_; }
    MultipleFeetList* labels() { return &labels_; }
    bool flipped() const;
    QVariantMap shown() const { return shown_; }
    bool isShown(const QString& name) const { return shown_.value(name).toBool(); }

Q_SIGNALS:
    void changed();

private:
    static platform::Routine FlipRoutine(MultipleFeetShimsHandlerScript* self);
    void show(const QString& name, bool visible) { shown_.insert(name, visible); }
    void hideSettingsButton(bool hide);
    void hideGroups();
    // The camera on the machine of this many pairs; the anchor's z turned with the screen.
    void placeCamera(int pairs);

    AppModel* model_;
    ShimsController& shimsController_;
    const Results& results_;
    EngineSwitcherScript* EngineSwitcher_;
    SettingsButtonRequests* settings_ = nullptr;
    Cameras* cameraControl_ = nullptr;
    Camera camera_;
    MultipleFeetList boxes_;
    MultipleFeetList labels_;
    QList<bool> toggles_{false, false, false};
    QString group_;
    QVariantMap shown_;
    platform::RoutineHandle flipRoutine_;
};

}  // namespace ZEV
