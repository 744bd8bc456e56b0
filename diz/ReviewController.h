#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/model/AppModel.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/components/Button.h"

class DizMachineDimensionsModel;
namespace platform {
class Node;
}

namespace DIZ {

// The vertical START and REVIEW panel: the flange's four dimension labels, the buttons
// to enter the dimensions (highlighted while two units are chosen) and, on REVIEW, the
// start of the measurement, which can be pressed 0.1 s after the laser reaches the
// detectors. Its buttons only dispatch commands. QML reaches it as the singleton
// ReviewScreen.
class ReviewController : public QObject, public QmlSingleton<ReviewController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewScreen)
    QML_SINGLETON
    Q_PROPERTY(bool reviewPanel READ reviewPanel NOTIFY changed)
    Q_PROPERTY(bool enterDistancesButton READ enterDistancesButton NOTIFY changed)
    Q_PROPERTY(bool enterDistancesGuidedButton READ enterDistancesGuidedButton NOTIFY changed)
    Q_PROPERTY(bool startMeasurementButton READ startMeasurementButton NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* startMeasurement READ startMeasurement CONSTANT)
    Q_PROPERTY(bool distancesLines READ distancesLines NOTIFY changed)
    // The four labels beside the flange and the distance labels' scale.
    Q_PROPERTY(QString s2mText READ s2mText NOTIFY labelsChanged)
    Q_PROPERTY(QString c2mText READ c2mText NOTIFY labelsChanged)
    Q_PROPERTY(QString motorDiameterText READ motorDiameterText NOTIFY labelsChanged)
    Q_PROPERTY(QString boltsText READ boltsText NOTIFY labelsChanged)
    Q_PROPERTY(double labelScale READ labelScale NOTIFY labelsChanged)

public:
    // model and dimensions must outlive this; distancesLines (the dimension lines on the
    // 3-D flange) may be null.
    ReviewController(AppModel* model, DizMachineDimensionsModel* dimensions,
                     platform::Node* distancesLines = nullptr, QObject* parent = nullptr);
    ~ReviewController() override;

    // The first frame: follows the model and shows the panel for the active view.
    void Start();

    void EvalActiveView(AppModel::ViewId view);
    void UpdateLabels();
    void ScaleLabels(::UnitSystem unitSystem);
    void LaserHit(bool hit);

    Q_INVOKABLE void MeasureButtonOnClick();
    Q_INVOKABLE void DistInpButtonOnClick();

    bool reviewPanel() const { return reviewPanel_; }
    bool enterDistancesButton() const { return enterDistances_; }
    bool enterDistancesGuidedButton() const { return enterDistancesGuided_; }
    bool startMeasurementButton() const { return startShown_; }
    Tamrik::Component::Button* startMeasurement() { return &StartMeasurementButton; }
    bool distancesLines() const { return distancesLines_; }
    QString s2mText() const { return s2m_; }
    QString c2mText() const { return c2m_; }
    QString motorDiameterText() const { return motorDiameter_; }
    QString boltsText() const { return bolts_; }
    double labelScale() const { return labelScale_; }

Q_SIGNALS:
    void changed();
    void labelsChanged();

private:
    // After 0.1 s the start button takes the laser state it was started with.
    platform::Routine enableStartButton(bool hit);

    AppModel* model_;
    DizMachineDimensionsModel* machineDimensionsModel_;
    QPointer<platform::Node> DistancesLines;
    Tamrik::Component::Button StartMeasurementButton;
    bool reviewPanel_ = false;
    bool enterDistances_ = false;
    bool enterDistancesGuided_ = false;
    bool startShown_ = false;
    bool distancesLines_ = false;
    QString s2m_ = QStringLiteral("?");
    QString c2m_ = QStringLiteral("?");
    QString motorDiameter_ = QStringLiteral("?");
    QString bolts_ = QStringLiteral("?");
    double labelScale_ = 1.0;
};

}  // namespace DIZ
