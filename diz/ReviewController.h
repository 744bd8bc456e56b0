#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/model/AppModel.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/SceneLabels.h"
#include "view/components/Button.h"

class DizMachineDimensionsModel;
namespace platform {
class Node;
}

namespace DIZ {

// The vertical START and REVIEW panel: the buttons to enter the dimensions (highlighted
// while two units are chosen) and, on REVIEW, the start of the measurement, which can be
// pressed 0.1 s after the laser reaches the detectors. Its buttons only dispatch
// commands. It also keeps the flange's four dimension labels on their lines in the 3-D
// view, there on START, REVIEW and the four entries, where the label of the value being
// entered is marked and its line highlighted. QML reaches it as the singleton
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

public:
    // The flange's dimensions in the 3-D scene; any may be null.
    struct Flange {
        // The dimension lines.
        QPointer<platform::Node> DistancesLines;
        // The points the labels stand on.
        QPointer<platform::Node> S2M, C2M, MotorDiameter, Bolts;
        // Each line as it shows while its value is entered.
        QPointer<platform::Node> S2MHighlight, C2MHighlight, MotorDiameterHighlight;

        // The objects as the scene description names them.
        static Flange FromScene(platform::Node& root);
    };

    // model and dimensions must outlive this; labels may be null (no labels show).
    ReviewController(AppModel* model, DizMachineDimensionsModel* dimensions, Flange flange = {},
                     SceneLabels* labels = nullptr, QObject* parent = nullptr);
    ~ReviewController() override;

    // The first frame: follows the model and shows the panel for the active view.
    void Start();

    void EvalActiveView(AppModel::ViewId view);
    // The labels and highlighted line for the view: the labels on START, REVIEW and the
    // entries, the one of the value being entered marked.
    void MarkDimensions(AppModel::ViewId view);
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
    // The four labels' texts and the distance labels' scale.
    QString s2mText() const { return s2m_; }
    QString c2mText() const { return c2m_; }
    QString motorDiameterText() const { return motorDiameter_; }
    QString boltsText() const { return bolts_; }
    double labelScale() const { return labelScale_; }

Q_SIGNALS:
    void changed();

private:
    // After 0.1 s the start button takes the laser state it was started with.
    platform::Routine enableStartButton(bool hit);

    AppModel* model_;
    DizMachineDimensionsModel* machineDimensionsModel_;
    Flange flange_;
    SceneLabels::Label S2M, C2M, MotorDiameter, Bolts;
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
