#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "view/QmlSingleton.h"
#include "view/SceneLabels.h"
#include "view/SceneOwner.h"
#include "view/scenes/ReviewScene.h"

class AppModel;
class ILiveCameraMoves;
class ZevMachineDimensionsModel;
namespace Widgets {
class AutoConnectBT;
}
namespace ZEV {
class SensorHitDisplayController;
}

// The start and review screen: on START it offers entering the distances, the machine
// list and the configuration; on REVIEW it shows the distances on the machine train and
// offers the measurement, the soft-foot check and the configuration. Its buttons only
// dispatch commands. The four distances' labels stand on their dimension lines in the 3D
// view, on the side of the train the (possibly turned) screen shows; on the entry of one
// of them its label stands, marked, on the entry's arrow. QML reaches it as the singleton
// ReviewScreen.
class ReviewController : public QObject,
                         public SceneOwner<::ReviewScene>,
                         public QmlSingleton<ReviewController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReviewScreen)
    QML_SINGLETON
    Q_PROPERTY(bool reviewPanel READ reviewPanel NOTIFY changed)
    Q_PROPERTY(bool softFootButton READ softFootButton NOTIFY changed)
    Q_PROPERTY(bool flipScreenButton READ flipScreenButton NOTIFY changed)
    Q_PROPERTY(bool configurationButtonReview READ configurationButtonReview NOTIFY changed)
    Q_PROPERTY(bool configurationButton READ configurationButton NOTIFY changed)
    Q_PROPERTY(bool startMeasurementButton READ startMeasurementButton NOTIFY changed)
    Q_PROPERTY(bool guidedMachineListButton READ guidedMachineListButton NOTIFY changed)
    Q_PROPERTY(bool machineListButton READ machineListButton NOTIFY changed)
    Q_PROPERTY(bool enterDistancesGuidedButton READ enterDistancesGuidedButton NOTIFY changed)
    Q_PROPERTY(bool enterDistancesUnGuidedButton READ enterDistancesUnGuidedButton NOTIFY changed)
    Q_PROPERTY(bool measurementLines READ measurementLines NOTIFY changed)
    Q_PROPERTY(bool measurementLinesFlipped READ measurementLinesFlipped NOTIFY changed)
    Q_PROPERTY(bool targetValuesIcon READ targetValuesIcon NOTIFY changed)
    Q_PROPERTY(bool woSymbol READ woSymbol NOTIFY changed)
    Q_PROPERTY(bool motorSymbol READ motorSymbol NOTIFY changed)
    // Opens the detector-hit panel.
    Q_PROPERTY(bool sensorHitDisplayButton READ sensorHitDisplayButton NOTIFY changed)

public:
    // What the screen asks of the job in hand; answers no until the cloud session and the
    // work-order folders are there.
    class Jobs {
    public:
        virtual ~Jobs() = default;
        virtual bool CloudSessionOpen() const { return false; }
        virtual bool HasLocalWorkOrderFolders() const { return false; }
    };

    // The dimension lines of the train in the 3D scene, normal and for the turned screen,
    // each with the points its labels stand on (S2M, C2M, M2F, F2F); any may be null.
    struct Lines {
        QPointer<platform::Node> MeasurementLines, MeasurementLinesFlipped;
        std::array<QPointer<platform::Node>, 4> anchors, anchorsFlipped;

        // The objects as the scene description names them.
        static Lines FromScene(platform::Node& root);
    };

    // model and MachineDimensions must outlive this; jobs may be null (answers no),
    // sensorHitDisplay (the detector-hit panel: nothing opens it), labels (no labels show)
    // and autoConnect (the automatic connection's busy sign: it never holds the flip
    // button back), and liveCamera (the live screen's camera: its moves never hold the flip
    // button back; it is read only once the screens run).
    ReviewController(AppModel* model, ZevMachineDimensionsModel* MachineDimensions,
                     const Jobs* jobs = nullptr,
                     ZEV::SensorHitDisplayController* sensorHitDisplay = nullptr, Lines lines = {},
                     SceneLabels* labels = nullptr,
                     const Widgets::AutoConnectBT* autoConnect = nullptr,
                     const ILiveCameraMoves* liveCamera = nullptr, QObject* parent = nullptr);
    ~ReviewController() override;

    ScenePtr InitializeScene() override;
    // The first frame: follows the model.
    void Start();

    void OnEnter();
    void OnExit();
    void UpdateUI();
    void UpdateLabels();
    void ScaleLabels(::UnitSystem unitSystem);
    // The button shows while the panel is closed, for a pair of ninth-generation units.
    void UpdateSensorHitDisplayButton();
    // The screen was turned.
    void OnScreenFlip();
    // A swipe hides the panel while it turns the screen and shows it again at the start.
    void SetReviewPanelShown(bool shown);
    // The automatic connection's busy sign shows (the flip button then hides).
    bool autoConnectSpinner() const;

    Q_INVOKABLE void OnConfigurationButtonPressed();
    Q_INVOKABLE void OnMachineListButtonPressed();
    Q_INVOKABLE void OnDistanceInputButtonPressed();
    Q_INVOKABLE void OnMeasureButtonPressed();
    Q_INVOKABLE void OnSoftFootButtonPressed();
    Q_INVOKABLE void OnSensorHitDisplayButtonPressed();

    bool reviewPanel() const { return reviewPanel_; }
    bool softFootButton() const { return softFootButton_; }
    // Hidden while the live screen's camera moves.
    bool flipScreenButton() const;
    bool configurationButtonReview() const { return configurationButtonReview_; }
    bool configurationButton() const { return configurationButton_; }
    bool startMeasurementButton() const { return startMeasurementButton_; }
    bool guidedMachineListButton() const { return guidedMachineListButton_; }
    bool machineListButton() const { return machineListButton_; }
    bool enterDistancesGuidedButton() const { return enterDistancesGuidedButton_; }
    bool enterDistancesUnGuidedButton() const { return enterDistancesUnGuidedButton_; }
    bool measurementLines() const { return measurementLines_; }
    bool measurementLinesFlipped() const { return measurementLinesFlipped_; }
    bool targetValuesIcon() const { return targetValuesIcon_; }
    bool woSymbol() const { return woSymbol_; }
    bool motorSymbol() const { return motorSymbol_; }
    bool sensorHitDisplayButton() const { return sensorHitDisplayButton_; }
    // The four distances as the labels show them, and the labels' scale.
    QString s2mText() const { return s2mText_; }
    QString c2mText() const { return c2mText_; }
    QString m2fText() const { return m2fText_; }
    QString f2fText() const { return f2fText_; }
    double labelScale() const { return labelScale_; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { OnEnter(); }

private:
    bool panelShown() const;
    // Which labels stand where, and the marked one: the lines' labels with the lines, the
    // label of the distance being entered on its arrow.
    void placeLabels(AppModel::ViewId view);

    AppModel* model_;
    ZevMachineDimensionsModel* MachineDimensions_;
    const Jobs* jobs_;
    ZEV::SensorHitDisplayController* sensorHitDisplay_;
    const Widgets::AutoConnectBT* autoConnect_;
    const ILiveCameraMoves* liveCamera_;
    bool autoConnectShown_ = false;
    bool hiddenBySwipe_ = false;
    bool reviewPanel_ = false;
    bool softFootButton_ = false;
    bool flipScreenButton_ = false;
    bool configurationButtonReview_ = false;
    bool configurationButton_ = false;
    bool startMeasurementButton_ = false;
    bool guidedMachineListButton_ = false;
    bool machineListButton_ = false;
    bool enterDistancesGuidedButton_ = false;
    bool enterDistancesUnGuidedButton_ = false;
    bool measurementLines_ = false;
    bool measurementLinesFlipped_ = false;
    bool targetValuesIcon_ = false;
    bool woSymbol_ = false;
    bool motorSymbol_ = false;
    bool sensorHitDisplayButton_ = false;
    QString s2mText_ = QStringLiteral("?");
    QString c2mText_ = QStringLiteral("?");
    QString m2fText_ = QStringLiteral("?");
    QString f2fText_ = QStringLiteral("?");
    double labelScale_ = 1.0;
    Lines lines_;
    // S2M, C2M, M2F, F2F, each normal and turned.
    std::array<SceneLabels::Label, 4> labels_, labelsFlipped_;
};
