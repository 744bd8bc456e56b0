#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <limits>

#include "calc/Measurement.h"
#include "core/live/ExpressTrigger.h"
#include "core/live/SampleButtons.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "view/components/Selector.h"
#include "view/scenes/SampleScene.h"
#include "zev/ActivitySpinner.h"
#include "zev/SweepSampling.h"
#include "zev/machine/Stick.h"

class AppModel;

// The machine model's objects the sampling screen sets; any may be missing.
struct SampleMachine {
    Stick LiveStick{nullptr};
    QPointer<platform::Node> RotationHintArrow;
    QPointer<platform::Node> RotationHintArrowBackwards;
    QPointer<platform::Node> NineOClockArrow;
    QPointer<platform::Node> TwelveOClockArrow;
    QPointer<platform::Node> ThreeOClockArrow;
    // The multipoint guides: the pie of the last point, one pie per point taken (at
    // least nine), and the guide towards 3 o'clock.
    QPointer<platform::Node> GuidePieMultiPoint;
    QList<QPointer<platform::Node>> GuidePiesMultiPoint;
    QPointer<platform::Node> ThreeAClockGuideMultiPoint;
};

// The measuring views DIALS9_OCLOCK, DIALS12_OCLOCK and DIALS3_OCLOCK: which sample
// button shows and whether it can be pressed, the discard of a point spoiled while its
// samples come in, the rotation offsets, the guides, the live stick and the express
// trigger; the multipoint methods' free points, reduced to three on confirm. QML
// reaches it as the singleton SampleScreen.
class SampleViewController : public QObject,
                             public SceneOwner<::SampleScene>,
                             public QmlSingleton<SampleViewController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SampleScreen)
    QML_SINGLETON
    Q_PROPERTY(bool samplePanel READ samplePanel NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* sampleButton9 READ sampleButton9 CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* sampleButton12 READ sampleButton12 CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* sampleButton3 READ sampleButton3 CONSTANT)
    Q_PROPERTY(bool sampleButton9Shown READ sampleButton9Shown NOTIFY changed)
    Q_PROPERTY(bool sampleButton12Shown READ sampleButton12Shown NOTIFY changed)
    Q_PROPERTY(bool sampleButton3Shown READ sampleButton3Shown NOTIFY changed)
    // The method's icon on each button (the 9, 12 and 3 o'clock ones).
    Q_PROPERTY(QStringList sampleButtonIcons READ sampleButtonIcons NOTIFY changed)
    Q_PROPERTY(bool sampleRemeasureButton READ sampleRemeasureButton NOTIFY changed)
    Q_PROPERTY(Widgets::ActivitySpinner* spinner READ spinner CONSTANT)
    Q_PROPERTY(Selector* methodSelector READ methodSelector CONSTANT)
    Q_PROPERTY(SweepSampling* sweep READ sweep CONSTANT)
    Q_PROPERTY(bool guideCircleTripoint READ guideCircleTripoint NOTIFY changed)
    Q_PROPERTY(bool guideCircleClock READ guideCircleClock NOTIFY changed)
    Q_PROPERTY(bool greenCake9oClock READ greenCake9oClock NOTIFY changed)
    Q_PROPERTY(bool greenCake12oClock READ greenCake12oClock NOTIFY changed)
    Q_PROPERTY(bool greenCake3oClock READ greenCake3oClock NOTIFY changed)
    Q_PROPERTY(bool xpressArrows READ xpressArrows NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* multiPointMeasurementButton READ
                   multiPointMeasurementButton CONSTANT)
    Q_PROPERTY(
        bool multiPointMeasurementButtonShown READ multiPointMeasurementButtonShown NOTIFY changed)
    Q_PROPERTY(bool multiPointXPressSampleButton READ multiPointXPressSampleButton NOTIFY changed)
    Q_PROPERTY(bool confirmMultiPointButton READ confirmMultiPointButton NOTIFY changed)
    Q_PROPERTY(bool multiPointXpressArrows READ multiPointXpressArrows NOTIFY changed)
    // Points taken, as the take button counts them.
    Q_PROPERTY(int multiPointIndex READ multiPointIndex NOTIFY changed)

public:
    // The live stick's marks.
    enum class Mark { Ok, SemiOk, Nok };
    Q_ENUM(Mark)

    using Machine = SampleMachine;

    // model must outlive this.
    explicit SampleViewController(AppModel* model, Machine machine = {},
                                  SweepSampling::Parts sweepParts = {}, QObject* parent = nullptr);
    ~SampleViewController() override;

    // The first frame: the subscriptions, in their order.
    void Start();

    void UpdateUI();
    void EvalActiveView(AppModel::ViewId view);
    void WhileSampling();
    void ExpressModeHandler();
    void SamplesLeftChanged(int samplesLeft);
    void UpdateOffsets(AppModel::ViewId view);
    void OnMeasurementMethodChanged(const MethodPtr& method);
    Q_INVOKABLE void MeasureButtonOnClick();
    Q_INVOKABLE void RemeasureButtonOnClick();

    // Multipoint: a press takes a point at the present rotation; the confirm reduces
    // the points to three and goes on to the result.
    Q_INVOKABLE void OnMultipointMeasureButtonClicked();
    Q_INVOKABLE void OnConfirmMultiPointButton();
    void TakeMultiPointMeasurement();
    void TransferMultiPointMeasurements();
    void HandleMultiPointGuide();
    void DisableMultipointObjects();
    // Forgets the points taken.
    void ClearMultiPointMeasurements();
    const MeasurementPointList& multiPointMeasurements() const { return multiPointMeasurements_; }
    static constexpr int multiPointMinSamples = 6;

    bool ShouldRotateBackwards(float angle) const;
    static float GetOffsetValue(int currentPoint, const QList<float>& values);

    bool samplePanel() const { return samplePanel_; }
    Tamrik::Component::Button* sampleButton9() { return &SampleButton9; }
    Tamrik::Component::Button* sampleButton12() { return &SampleButton12; }
    Tamrik::Component::Button* sampleButton3() { return &SampleButton3; }
    bool sampleButton9Shown() const { return shown9_; }
    bool sampleButton12Shown() const { return shown12_; }
    bool sampleButton3Shown() const { return shown3_; }
    QStringList sampleButtonIcons() const { return icons_; }
    bool sampleRemeasureButton() const { return remeasure_ && !sweep_.hidesRemeasure(); }
    Widgets::ActivitySpinner* spinner() { return &activitySpinner_; }
    Selector* methodSelector() { return &MethodSelector; }
    SweepSampling* sweep() { return &sweep_; }
    bool guideCircleTripoint() const { return guideCircleTripoint_; }
    bool guideCircleClock() const { return guideCircleClock_; }
    bool greenCake9oClock() const { return cake9_; }
    bool greenCake12oClock() const { return cake12_; }
    bool greenCake3oClock() const { return cake3_; }
    bool xpressArrows() const { return xpressArrows_; }
    Tamrik::Component::Button* multiPointMeasurementButton() {
        return &MultiPointMeasurementButton;
    }
    bool multiPointMeasurementButtonShown() const { return multiPointButtonShown_; }
    bool multiPointXPressSampleButton() const { return multiPointXPressSign_; }
    bool confirmMultiPointButton() const { return confirmMultiPoint_; }
    bool multiPointXpressArrows() const { return multiPointXpressArrows_; }
    int multiPointIndex() const;
    // The multipoint guides in the 3-D view, as last set.
    bool guidePieMultiPoint() const { return guidePie_; }
    bool threeAClockGuideMultiPoint() const { return threeAClock_; }

    // What the 3-D model shows, as last set.
    Mark stickMark() const { return stick_; }
    bool rotationHint() const { return hint_; }
    bool rotationHintBackwards() const { return hintBackwards_; }
    bool nineOClockArrow() const { return nine_; }
    bool twelveOClockArrow() const { return twelve_; }
    bool threeOClockArrow() const { return three_; }
    // The last time the angle moved, samples were pending or the express trigger fired
    // (the frame loop's clock).
    double LastAngleMovement() const { return express_.lastAngleMovement; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    void SetStickStatus(float angle);
    void setStick(Mark mark);
    void setHint(bool wanted, float angle);
    bool calculating() const;
    bool guidedOnly() const;
    bool tripointOrXpress() const;
    bool isType(MeasurementMethod::MethodType type) const;
    bool isSweep() const;
    bool isMultiPoint() const;
    // The rotation lies more than `limit` degrees from the guide rotation of every
    // multipoint point taken (a plain difference, no wrap).
    bool farFromMultiPoints(float angle, float limit) const;
    void setMultiPointButtons(float angle);
    void SetMultiPointStickStatus(float angle);
    static double now();

    AppModel* model_;
    Machine machine_;
    SampleButtons rules_;
    Tamrik::Component::Button SampleButton9;
    Tamrik::Component::Button SampleButton12;
    Tamrik::Component::Button SampleButton3;
    Widgets::ActivitySpinner activitySpinner_;
    Selector MethodSelector;
    Tamrik::Component::Button MultiPointMeasurementButton;
    SweepSampling sweep_;
    MeasurementPointList multiPointMeasurements_;

    float _previousMr = NaN;
    bool _SamplingDiscarded = false;
    ExpressTrigger express_;

    bool samplePanel_ = false;
    bool shown9_ = false;
    bool shown12_ = false;
    bool shown3_ = false;
    QStringList icons_{QString(), QString(), QString()};
    bool remeasure_ = true;
    bool guideCircleTripoint_ = false;
    bool guideCircleClock_ = false;
    bool cake9_ = false;
    bool cake12_ = false;
    bool cake3_ = false;
    bool xpressArrows_ = false;
    bool multiPointButtonShown_ = false;
    bool multiPointXPressSign_ = false;
    bool confirmMultiPoint_ = false;
    bool multiPointXpressArrows_ = false;
    bool guidePie_ = false;
    bool threeAClock_ = false;
    Mark stick_ = Mark::Nok;
    bool hint_ = false;
    bool hintBackwards_ = false;
    bool nine_ = false;
    bool twelve_ = false;
    bool three_ = false;
};
