#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <array>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/FootBox.h"
#include "zev/scenes/FeetLockShimsScene.h"

// The feet-lock shims view (view FEET_LOCK_SHIMS): from the measured result, the shims at
// the two feet left unlocked when two of the train's four feet are held fixed, each with
// an add or remove arrow in two sizes, and a check mark when both are small. The feet,
// the turned screen's order and the lock rule are the feet-lock adjust view's. QML
// reaches it as the singleton FeetLockShimsScreen.
class FeetLockShimsView : public QObject,
                          public SceneOwner<::FeetLockShimsScene>,
                          public QmlSingleton<FeetLockShimsView> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FeetLockShimsScreen)
    QML_SINGLETON
    Q_PROPERTY(bool feetLockShimsPanel READ feetLockShimsPanel NOTIFY changed)
    Q_PROPERTY(bool returnToReviewButton READ returnToReviewButton NOTIFY changed)
    Q_PROPERTY(bool unlockFeetButton READ unlockFeetButton NOTIFY changed)
    Q_PROPERTY(bool guidedAlignmentButton READ guidedAlignmentButton NOTIFY changed)
    Q_PROPERTY(bool unguidedAlignmentButton READ unguidedAlignmentButton NOTIFY changed)
    Q_PROPERTY(bool checkmark READ checkmark NOTIFY changed)
    Q_PROPERTY(bool targetValuesIcon READ targetValuesIcon NOTIFY changed)

public:
    // The result as one evaluation reads it.
    class Results {
    public:
        virtual ~Results() = default;
        // The shim at foot 0 to 3 against the line through the locked feet (mm).
        virtual float Shim(int foot) const = 0;
        // The signed arrow of a foot (Feet::LEFT, RIGHT) from both unlocked feet's shims.
        virtual int Arrow(int footType, float a, float b) const = 0;
        static const Results& Calculated();
    };

    // model and results must outlive this.
    explicit FeetLockShimsView(AppModel* model, const Results& results = Results::Calculated(),
                               QObject* parent = nullptr);

    // The first frame: the subscriptions.
    void Start();

    void UpdateUI() { Render(model_->FeetStatus()); }
    void Render(const QList<bool>& feetStatus);
    // The shim's arrow child for a signed size: two sizes each way, empty for none.
    static QString ArrowChild(int arrow);

    Q_INVOKABLE void LockButtonOnClick(int box);
    Q_INVOKABLE void UnlockAllButtonOnClick();
    Q_INVOKABLE void RemeasureButtonOnClick();
    Q_INVOKABLE void ExitButtonOnClick();
    Q_INVOKABLE void AlignmentButtonOnClick();

    Q_INVOKABLE FootBox* footBox(int box) const;

    bool feetLockShimsPanel() const { return panel_; }
    bool twoFeetLocked() const { return twoFeetLocked_; }
    bool returnToReviewButton() const { return twoFeetLocked_; }
    bool unlockFeetButton() const { return twoFeetLocked_; }
    bool guidedAlignmentButton() const { return guided_; }
    bool unguidedAlignmentButton() const { return unguided_; }
    bool checkmark() const { return checkmark_; }
    bool targetValuesIcon() const { return targetValuesIcon_; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    void enter();
    void exit();

    AppModel* model_;
    const Results& results_;
    std::array<FootBox*, 4> feet_{};

    bool panel_ = false;
    bool twoFeetLocked_ = false;
    bool guided_ = false;
    bool unguided_ = false;
    bool checkmark_ = false;
    bool targetValuesIcon_ = false;
};
