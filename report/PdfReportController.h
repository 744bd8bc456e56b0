#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The PDF report screen, shared by both workflows (the vertical orchestrator keeps the scene it is
// given back).
class PdfReportController : public ZevSceneOwner<::PdfReportScene> {
public:
    PdfReportController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::PdfReportScene) {}
};
