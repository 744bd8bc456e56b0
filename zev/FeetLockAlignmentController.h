#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "calc/Vector2.h"
#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/FootBox.h"
#include "zev/ResultViewController.h"
#include "zev/scenes/ZevScenes.h"

class MotorAnimationHandlerScript;
namespace ZEV {
class AlignmentController;
}

// The feet-lock adjust view (view FEET_LOCK_ADJUST) over the live alignment pictures: the
// user locks two of the train's four feet (FS2, FS1, F1, F2); each unlocked foot then shows
// its live correction against the line through the locked ones with one arrow of three
// sizes, the angle and offset boxes follow the tolerance, and a mark shows once both
// unlocked feet are within. On a turned screen the boxes run the other way. QML reaches
// it as the singleton FeetLockAdjustScreen.
class FeetLockAlignmentController : public QObject,
                                    public SceneOwner<::FeetLockAlignmentScene>,
                                    public QmlSingleton<FeetLockAlignmentController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FeetLockAdjustScreen)
    QML_SINGLETON
    Q_PROPERTY(bool feetLockAlignmentPanel READ feetLockAlignmentPanel NOTIFY changed)
    // The top picture (the horizontal plane) or the side one, and their addresses.
    Q_PROPERTY(bool horizontalBackground READ horizontalBackground NOTIFY changed)
    Q_PROPERTY(QString horizontalPicture READ horizontalPicture NOTIFY changed)
    Q_PROPERTY(QString verticalPicture READ verticalPicture NOTIFY changed)
    Q_PROPERTY(bool normalPanel READ normalPanel NOTIFY changed)
    Q_PROPERTY(bool unlockFeetButton READ unlockFeetButton NOTIFY changed)
    Q_PROPERTY(bool calibrationCompleted READ calibrationCompleted NOTIFY changed)
    Q_PROPERTY(bool remeasureButton READ remeasureButton NOTIFY changed)
    Q_PROPERTY(bool remeasureButtonGuided READ remeasureButtonGuided NOTIFY changed)
    Q_PROPERTY(bool rotateViewButton READ rotateViewButton NOTIFY changed)
    Q_PROPERTY(bool targetValuesIcon READ targetValuesIcon NOTIFY changed)
    Q_PROPERTY(bool inclinometer READ inclinometer NOTIFY changed)
    // The spacer shaft's status symbols stand upside down (-1) or upright (1).
    Q_PROPERTY(int statusSymbolsScale READ statusSymbolsScale NOTIFY changed)

public:
    // The live values one evaluation reads; vectors carry x the horizontal and y the
    // vertical plane (NaN: no value).
    struct Values {
        Vector2 angle, offset;
        // The spacer shaft's two angles; zero without one.
        Vector2 a1, a2;
    };
    class Live {
    public:
        virtual ~Live() = default;
        virtual Values Read(AppModel* model, bool twoAxis) const = 0;
        // The M unit's filtered rotation, degrees.
        virtual float Rotation() const = 0;
        // Foot 0 to 3 against the line through the locked feet, in the plane that
        // rotation (degrees) picks.
        virtual float FootValue(int foot, float rotation) const = 0;
        static const Live& Calculated();
    };

    static const QStringList& BoxNames();

    // model, live, motorAnimation (the live screen's motor, posed again on the way out)
    // and alignment (whose pictures this shows; it may be made after this, its signal is
    // taken at Start) must outlive this; the last two may be null.
    FeetLockAlignmentController(AppModel* model, const Live& live = Live::Calculated(),
                                MotorAnimationHandlerScript* motorAnimation = nullptr,
                                ZEV::AlignmentController* alignment = nullptr,
                                QObject* parent = nullptr);

    // The first frame: the subscriptions.
    void Start();

    static bool IsFeetLock();
    void UpdateUi();
    void UpdateView();
    void OnScreenFlip();
    void HandleViewRotation(float rotation);
    void HandleFootStatusChanged(const QList<bool>& feetStatus);
    void EvalErrorBoxes();
    int GetArrow(int footType, float f1, float f2, bool isHorizontal) const;
    // The arrow child a box shows for a signed size, empty for none.
    static QString ArrowChild(int arrow);

    Q_INVOKABLE void LockButtonOnClick(int box);
    Q_INVOKABLE void UnlockAllButtonOnClick();
    Q_INVOKABLE void RemeasureButtonOnClick();
    Q_INVOKABLE void ExitButtonOnClick();
    Q_INVOKABLE void OnFlipViewButtonPressed();
    Q_INVOKABLE void ToggleInclinometerState();

    Q_INVOKABLE FootBox* footBox(int box) const;
    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }

    bool feetLockAlignmentPanel() const { return panel_; }
    bool horizontalBackground() const { return horizontalBackground_; }
    QString horizontalPicture() const;
    QString verticalPicture() const;
    bool twoFeetLocked() const { return twoFeetLocked_; }
    bool normalPanel() const { return twoFeetLocked_; }
    bool unlockFeetButton() const { return twoFeetLocked_; }
    bool calibrationCompleted() const { return twoFeetLocked_ && complete_; }
    bool remeasureButtonGuided() const { return calibrationCompleted(); }
    bool remeasureButton() const { return twoFeetLocked_ && !complete_; }
    bool rotateViewButton() const { return rotateViewButton_; }
    bool targetValuesIcon() const { return targetValuesIcon_; }
    bool inclinometer() const { return model_->UseInclinometer(); }
    int statusSymbolsScale() const { return statusSymbolsScale_; }
    bool horizontallyAligned() const { return _horizontallyAligned; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUi(); }

private:
    void planeRule(float rotation, bool popup);
    bool guided() const;

    AppModel* model_;
    const Live& live_;
    MotorAnimationHandlerScript* motorAnimation_;
    ZEV::AlignmentController* alignment_;
    std::array<FootBox*, 4> feet_{};
    QHash<QString, ResultErrorBox*> boxes_;
    int pictureRevision_ = 0;

    bool _horizontallyAligned = false;
    bool panel_ = false;
    bool horizontalBackground_ = true;
    bool twoFeetLocked_ = false;
    bool complete_ = false;
    bool rotateViewButton_ = true;
    bool targetValuesIcon_ = false;
    int statusSymbolsScale_ = 1;
};
