#pragma once

#include "view/QmlFile.h"
#include "view/ScreenTable.h"
#include "view/ViewCollection.h"
#include "view/entry/NumpadController.h"
#include "view/scenes/MeasurementScene.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/FeetLockAlignmentController.h"
#include "zev/FeetLockShimsView.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/PerDistButtonScript.h"
#include "zev/PerDistanceController.h"
#include "zev/ResultViewController.h"
#include "zev/ReviewController.h"
#include "zev/SampleViewController.h"
#include "zev/ShimsController.h"
#include "zev/SoftFootController.h"
#include "zev/SpacerShaftHandler.h"
#include "zev/TargetValuesCoupling.h"
#include "zev/TargetValuesFeet.h"
#include "zev/TolerancePanel.h"
#include "zev/ValuesInspectionAnimatorScript.h"

class Cameras;

// The horizontal workflow's screen controllers, as the scene composition holds them, and
// their rows of the screen table.
struct ZevScreens {
    // What the screens are made with; model and dimensions must outlive them, the
    // others may be null.
    struct Parts {
        AppModel* model = nullptr;
        ZevMachineDimensionsModel* dimensions = nullptr;
        SampleViewController::Machine machine;
        SweepSampling::Parts sweep;
        const ViewControllers::Widgets::ValueSigns* valueSigns = nullptr;
        const ViewControllers::Widgets::StopSigns* stopSigns = nullptr;
        const ReviewController::Jobs* jobs = nullptr;
        // The train's dimension lines and the labels on the 3D view (null: none show).
        ReviewController::Lines reviewLines;
        SceneLabels* labels = nullptr;
        TamrikKeyboardController* keyboard = nullptr;
        TargetValues::RenderImages* images = nullptr;
        IMeasurementSaver* saver = nullptr;
        // The soft-foot check's name prompt, its picture and record, and its lights.
        NativeKeyboardController* nativeKeyboard = nullptr;
        ISoftFootSaver* softFootSaver = nullptr;
        SoftFootController::Lights softFootLights;
        ZEV::MachineModel* machineModel = nullptr;
        IScreenFlip* flipper = nullptr;
        ResultViewController::MotorPictures* resultPictures = nullptr;
        // The front shims in the 3D scene, turned with the shims screen.
        platform::Node* frontShimsGroup = nullptr;
        // The detector-hit panel the review screen opens.
        ZEV::SensorHitDisplayController* sensorHitDisplay = nullptr;
        // Where the live screen shows the movable machine's feet.
        const ZEV::AlignmentController::FeetOnScreen* liveFeet = nullptr;
        // The automatic connection's busy sign, and the machine models with their floors.
        const Widgets::AutoConnectBT* autoConnect = nullptr;
        EngineSwitcherScript* engineSwitcher = nullptr;
        // The configuration screen's dimension arrows in the 3D view.
        ConfigurationController::Arrows configurationArrows;
        PerDistanceController::Lines distLines;
        // Where the camera goes while the reference distance is typed (null rig: it stays).
        Cameras* cameras = nullptr;
        PerDistanceController::CameraPaths perDistanceCamera;
        MachineSelector* machineSelector = nullptr;
        IMachineSaver* machineSaver = nullptr;
        Popups::CouplingSelectPopup* couplingSelect = nullptr;
    };

    explicit ZevScreens(const Parts& parts)
        : motorAnimation(parts.model, parts.machineModel),
          review(parts.model, parts.dimensions, parts.jobs, parts.sensorHitDisplay,
                 parts.reviewLines, parts.labels, parts.autoConnect, &alignment),
          softFoot(parts.model, parts.nativeKeyboard, parts.softFootSaver, parts.softFootLights,
                   parts.machine.LiveStick.node()),
          sample(parts.model, parts.machine, parts.sweep),
          feetLockAlignment(parts.model, FeetLockAlignmentController::Live::Calculated(),
                            &motorAnimation, &alignment),
          result(parts.model, parts.saver, ResultViewController::Results::Calculated(),
                 parts.flipper, parts.resultPictures),
          shims(parts.model, parts.frontShimsGroup, ZEV::ShimsController::Results::Calculated(),
                parts.flipper, parts.engineSwitcher),
          alignment(parts.model, &motorAnimation, ZEV::AlignmentController::Live::Calculated(),
                    parts.flipper, parts.liveFeet, parts.engineSwitcher, parts.resultPictures),
          feetLockShims(parts.model),
          targetValuesFeet(parts.model, parts.dimensions, &configuration, parts.images),
          targetValuesCoupling(parts.model, &configuration, parts.images),
          configuration({parts.model, parts.dimensions, parts.configurationArrows,
                         parts.engineSwitcher, &motorAnimation, parts.machineSelector, &tolerance,
                         parts.nativeKeyboard, parts.machineSaver, parts.couplingSelect}),
          perDistance(parts.model, parts.keyboard, parts.distLines),
          perDistButton(parts.model, &perDistance),
          spacerShaft(parts.model),
          tolerance(parts.model, parts.keyboard),
          valuesInspection(parts.valueSigns, parts.stopSigns),
          panels_(configuration, result) {
        perDistance.SetCamera(parts.cameras, parts.perDistanceCamera, &panels_);
    }

    // The first frame: the screens follow the model.
    void Start() {
        review.Start();
        softFoot.Start();
        sample.Start();
        targetValuesFeet.Start();
        targetValuesCoupling.Start();
        tolerance.Start();
        configuration.Start();
        perDistance.Start();
        QObject::connect(&perDistance, &PerDistanceController::Refused, &configuration,
                         &ConfigurationController::Refuse);
        perDistButton.Start();
        spacerShaft.Start();
        result.Start();
        shims.Start();
        alignment.Start();
        feetLockAlignment.Start();
        feetLockShims.Start();
        valuesInspection.Start();
    }

    // Before the screens that hand it their levels.
    MotorAnimationHandlerScript motorAnimation;
    ReviewController review;
    SoftFootController softFoot;
    SampleViewController sample;
    FeetLockAlignmentController feetLockAlignment;
    ResultViewController result;
    ZEV::ShimsController shims;
    ZEV::AlignmentController alignment;
    FeetLockShimsView feetLockShims;
    TargetValues::TargetValuesFeet targetValuesFeet;
    TargetValues::TargetValuesCoupling targetValuesCoupling;
    ConfigurationController configuration;
    PerDistanceController perDistance;
    PerDistButtonScript perDistButton;
    SpacerShaftHandler spacerShaft;
    TolerancePanel tolerance;
    // The live values enlarged, over every view that shows them.
    ValuesInspectionAnimatorScript valuesInspection;

private:
    // The configuration's and the result's panels, as the reference distance's entry
    // clears them off the coupling.
    struct EntryPanels : PerDistanceController::Panels {
        EntryPanels(ConfigurationController& configuration, ResultViewController& result)
            : configuration(configuration), result(result) {}
        bool PanelShown(Panel panel) const override {
            return panel == Panel::Result
                       ? result.resultPanel()
                       : configuration.PanelShown(panel == Panel::ConfigurationFlipped);
        }
        void ShowPanel(Panel panel, bool shown) override {
            if (panel == Panel::Result)
                result.ShowPanel(shown);
            else
                configuration.ShowPanel(panel == Panel::ConfigurationFlipped, shown);
        }
        void ShowConfigArrows() override { configuration.ShowConfigArrows(); }
        ConfigurationController& configuration;
        ResultViewController& result;
    };
    EntryPanels panels_;

public:
    // The horizontal screens' rows, in the order their scenes are built; the numeric entry
    // (null where there is none) makes the distance-entry scene.
    void Register(ViewControllers::ScreenTable& table, ViewControllers::NumpadController* numpad) {
        using K = IGUIScenes::Scene;
        using ViewControllers::ScreenRow;
        table.Add(review.Row(QStringLiteral("Review"), K::Review, {},
                             Panel(&review, "ReviewPanel.qml", "reviewPanel")));
        table.Add(softFoot.Row(QStringLiteral("Softfoot"), K::Softfoot, {},
                               Panel(&softFoot, "SoftFootPanel.qml", "screenShown")));
        table.Add(ScreenRow::Of<::MeasurementScene>(
            QStringLiteral("Measurement"), K::Measurement,
            [numpad] { return numpad ? numpad->InitializeScene() : nullptr; },
            ViewCollection::DISTANCE_VIEWS));
        table.Add(sample.Row(QStringLiteral("Sample"), K::Sample, ViewCollection::SAMPLE_VIEWS,
                             Panel(&sample, "SamplePanel.qml", "samplePanel")));
        table.Add(feetLockAlignment.Row(
            QStringLiteral("FeetLockAlignment"), K::FeetLockAlignment, {},
            Panel(&feetLockAlignment, "FeetLockAlignmentPanel.qml", "feetLockAlignmentPanel")));
        table.Add(result.Row(QStringLiteral("Result"), K::Result, {},
                             Panel(&result, "ResultPanel.qml", "resultPanel")));
        table.Add(shims.Row(QStringLiteral("Shims"), K::Shims, {},
                            Panel(&shims, "ShimsPanel.qml", "shimsPanel")));
        table.Add(alignment.Row(QStringLiteral("Alignment"), K::Alignment, {},
                                Panel(&alignment, "AlignmentPanel.qml", "alignmentPanel")));
        table.Add(feetLockShims.Row(
            QStringLiteral("FeetlockShims"), K::FeetlockShims, {},
            Panel(&feetLockShims, "FeetLockShimsPanel.qml", "feetLockShimsPanel")));
        table.Add(targetValuesFeet.Row(
            QStringLiteral("TargetValuesFeet"), K::TargetValuesFeet, {},
            Panel(&targetValuesFeet, "TargetValuesFeetPanel.qml", "feetPanel")));
        table.Add(targetValuesCoupling.Row(
            QStringLiteral("TargetValuesCoupling"), K::TargetValuesCoupling, {},
            Panel(&targetValuesCoupling, "TargetValuesCouplingPanel.qml", "canvas")));
        table.Add(
            configuration.Row(QStringLiteral("Configuration"), K::Configuration, {},
                              Panel(&configuration, "ConfigurationPanel.qml", "panelNeeded")));
        // The handlers never go to the tolerance table by itself.
        table.Add(tolerance.Row(QStringLiteral("Tolerance"), std::nullopt, {},
                                Panel(&tolerance, "TolerancePanel.qml", "tolerancePanel")));
    }

    // A horizontal screen's QML file, shown while its property needed holds.
    static ViewControllers::ScreenPanel Panel(QObject* screen, const char* file,
                                              const char* needed) {
        return ViewControllers::ScreenPanel::Of(
            screen, QmlFile(QStringLiteral("ShaftAlign.Zev"), QLatin1String(file)), needed);
    }
};
