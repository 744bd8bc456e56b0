#pragma once

#include "core/ports/IGUIScenes.h"
#include "diz/AlignmentController.h"
#include "diz/ResultViewController.h"
#include "diz/ReviewController.h"
#include "diz/SampleViewController.h"
#include "diz/ShimsController.h"
#include "view/QmlFile.h"
#include "view/ScreenTable.h"
#include "view/ViewCollection.h"
#include "view/entry/NumpadController.h"
#include "view/scenes/MeasurementScene.h"

// The vertical workflow's screen controllers, as the scene composition holds them, and
// their rows of the orchestrator's screen table.
struct DizScreens {
    // What the screens are made with; model and dimensions must outlive them.
    struct Parts {
        AppModel* model = nullptr;
        DizMachineDimensionsModel* dimensions = nullptr;
        DIZ::ReviewController::Flange flange;
        // The labels on the 3-D view; may be null.
        SceneLabels* labels = nullptr;
        DIZ::SampleViewController::Guides guides;
        // The result screen's pictures, save and name prompt; any may be null.
        DIZ::ResultViewController::Pictures* resultPictures = nullptr;
        DIZ::ResultViewController::Screenshots* screenshots = nullptr;
        NativeKeyboardController* nativeKeyboard = nullptr;
        // The camera rig the shims close-up moves (may be null), and its objects.
        Cameras* cameras = nullptr;
        DIZ::ShimsController::Objects shimsObjects;
        // The live screen's values (may be null: the boxes keep their texts), objects and
        // picture.
        const DIZ::AlignmentController::Live* live = nullptr;
        DIZ::AlignmentController::Objects alignmentObjects;
        DIZ::AlignmentController::Picture* livePicture = nullptr;
    };

    explicit DizScreens(const Parts& parts)
        : review(parts.model, parts.dimensions, parts.flange, parts.labels),
          sample(parts.model, parts.guides),
          result(parts.model, parts.dimensions, DIZ::ResultViewController::Results::Calculated(),
                 parts.resultPictures, parts.screenshots, parts.nativeKeyboard),
          shims(parts.model, parts.cameras, parts.shimsObjects),
          alignment(parts.model, parts.live, parts.cameras, parts.alignmentObjects,
                    parts.livePicture) {}

    // The first frame: the screens follow the model.
    void Start() {
        review.Start();
        sample.Start();
        result.Start();
        alignment.Start();
    }

    DIZ::ReviewController review;
    DIZ::SampleViewController sample;
    DIZ::ResultViewController result;
    DIZ::ShimsController shims;
    DIZ::AlignmentController alignment;

    // The rows in the order their scenes are built: the numeric entry's measurement scene
    // (none where numpad is null), shims, live alignment. The report adds its own after.
    void Register(ViewControllers::ScreenTable& table, ViewControllers::NumpadController* numpad) {
        using K = IGUIScenes::Scene;
        table.Add(ViewControllers::ScreenRow::Of<::MeasurementScene>(
            QStringLiteral("Measurement"), K::Measurement,
            [numpad] { return numpad ? numpad->InitializeScene() : nullptr; },
            ViewCollection::DISTANCE_VIEWS));
        table.Add(shims.Row(QStringLiteral("Shims"), K::Shims, {AppModel::ViewId::SHIMS},
                            Panel(&shims, "ShimsPanel.qml", "shimsPanel")));
        table.Add(alignment.Row(QStringLiteral("Alignment"), K::Alignment,
                                {AppModel::ViewId::ALIGNMENT},
                                Panel(&alignment, "AlignmentPanel.qml", "alignmentPanel")));
    }

    // A vertical screen's QML file, shown while its property needed holds.
    static ViewControllers::ScreenPanel Panel(QObject* screen, const char* file,
                                              const char* needed) {
        return ViewControllers::ScreenPanel::Of(
            screen, QmlFile(QStringLiteral("ShaftAlign.Diz"), QLatin1String(file)), needed);
    }
};
