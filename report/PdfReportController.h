#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

// The PDF report screen, shared by both workflows (the vertical orchestrator keeps the scene it is
// given back).
class PdfReportController : public ZevSceneOwner<::PdfReportScene> {
public:
    // The report is a screen of the horizontal workflow's table.
    void Register(ViewControllers::ScreenTable& table) {
        table.Add(Row(QStringLiteral("PdfReport"), IGUIScenes::Scene::PdfReport));
    }
};
