#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <limits>

#include "calc/MeasurementMethod.h"
#include "calc/MeasurementPoint.h"
#include "core/live/ExpressTrigger.h"
#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/components/Button.h"
#include "view/components/Selector.h"

namespace platform {
class Node;
}

namespace DIZ {

// The vertical sampling views DIALS9_OCLOCK, DIALS12_OCLOCK and DIALS3_OCLOCK: exactly
// one sample button, for the position due next, with the method's icon; the guides on
// the 3-D flange for the method; the discard of a point whose sampling loses the laser
// (once per sampling); and, in the express method, the press of the sample button by
// itself once the unit has been held still at a suitable angle for more than 2 s of the
// app's clock. QML reaches it as the singleton SampleScreen.
class SampleViewController : public QObject, public QmlSingleton<SampleViewController> {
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
    // The method's icon on the 9, 12 and 3 o'clock buttons.
    Q_PROPERTY(QStringList sampleButtonIcons READ sampleButtonIcons NOTIFY changed)
    Q_PROPERTY(bool sampleRemeasureButton READ sampleRemeasureButton NOTIFY changed)
    Q_PROPERTY(bool remeasureInteractable READ remeasureInteractable NOTIFY changed)
    Q_PROPERTY(bool activitySpinner READ activitySpinner NOTIFY changed)
    // The button to the method chooser, shown with the 9 o'clock button, and the chooser.
    Q_PROPERTY(bool measurementMethodButton READ measurementMethodButton NOTIFY changed)
    Q_PROPERTY(Selector* methodSelector READ methodSelector CONSTANT)

public:
    // The guides on the 3-D flange; any may be null.
    struct Guides {
        QPointer<platform::Node> GuideCircleTripoint;
        QPointer<platform::Node> GuideCircleClock;
        QPointer<platform::Node> GreenCake9oClock;
        QPointer<platform::Node> GreenCake12oClock;
        QPointer<platform::Node> GreenCake3oClock;
        QPointer<platform::Node> NineOClockArrow;
        QPointer<platform::Node> TwelveOClockArrow;
        QPointer<platform::Node> ThreeOClockArrow;
        QPointer<platform::Node> GuidePie1;
        QPointer<platform::Node> GuidePie2;
        QPointer<platform::Node> GreenLinesFirstBolt;
        QPointer<platform::Node> _XpressGuides;
        QPointer<platform::Node> _3oClockGuideArrow;

        // The guides as the scene description names them.
        static Guides FromScene(platform::Node& root);
    };

    // model must outlive this.
    explicit SampleViewController(AppModel* model, Guides guides = {}, QObject* parent = nullptr);
    ~SampleViewController() override;

    // The first frame: the subscriptions.
    void Start();

    void EvalActiveView(AppModel::ViewId view);
    void WhileSampling();
    void ExpressModeHandler();
    void SamplesLeftChanged(int samplesLeft);
    void OnMeasurementMethodChanged(const MethodPtr& method);
    Q_INVOKABLE void MeasureButtonOnClick();
    Q_INVOKABLE void RemeasureButtonOnClick();
    // Opens the chooser; it closes again once a method is chosen.
    Q_INVOKABLE void MeasurementMethodButtonOnClick();
    // The vertical product's methods: tri-point, express and its own clock method.
    static std::vector<MethodPtr> SelectableMethods();

    // The button of that position shows: it is due next, no sampling runs and the angle
    // is not too close to a point already taken.
    bool ShowSampleButton(MeasurementPoint::PointOrder pointOrder) const;
    bool isTripointOrXpress() const;
    // The angle lies more than limit degrees from the guide of the position due (NaN
    // counts as OK before the first point, as not OK after it).
    bool AngleIsNotOkForSampling(float angle, float limit) const;
    bool MeasureButtonGuided(float angle) const;
    bool MeasureButtonInteractable(float angle) const;

    bool samplePanel() const { return samplePanel_; }
    Tamrik::Component::Button* sampleButton9() { return &SampleButton9; }
    Tamrik::Component::Button* sampleButton12() { return &SampleButton12; }
    Tamrik::Component::Button* sampleButton3() { return &SampleButton3; }
    bool sampleButton9Shown() const { return shown9_; }
    bool sampleButton12Shown() const { return shown12_; }
    bool sampleButton3Shown() const { return shown3_; }
    QStringList sampleButtonIcons() const { return icons_; }
    bool sampleRemeasureButton() const { return remeasure_; }
    bool remeasureInteractable() const { return remeasureInteractable_; }
    bool activitySpinner() const { return spinner_; }
    bool showAnySampleButton() const { return showAnySampleButton_; }
    bool measurementMethodButton() const { return methodButton_; }
    Selector* methodSelector() { return &MethodSelector; }
    // The last time the rotation moved or the express trigger fired (the app's clock).
    double LastAngleMovement() const { return express_.lastAngleMovement; }

Q_SIGNALS:
    void changed();

private:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    void setIcons();
    void ActivationGuideArrows(AppModel::ViewId view);
    bool isType(MeasurementMethod::MethodType type) const;
    bool calculating() const;
    bool guidedOnly() const;
    static double now();

    AppModel* model_;
    Guides guides_;
    Tamrik::Component::Button SampleButton9;
    Tamrik::Component::Button SampleButton12;
    Tamrik::Component::Button SampleButton3;
    Selector MethodSelector;

    ExpressTrigger express_;
    bool _SamplingDiscarded = false;
    bool showAnySampleButton_ = false;

    bool samplePanel_ = false;
    bool shown9_ = false;
    bool shown12_ = false;
    bool shown3_ = false;
    QStringList icons_{QString(), QString(), QString()};
    bool remeasure_ = true;
    bool remeasureInteractable_ = true;
    bool spinner_ = false;
    bool methodButton_ = false;
    // The chooser was opened by its button; it closes with the panel.
    bool chooserOpen_ = false;
};

}  // namespace DIZ
