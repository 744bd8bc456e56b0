#pragma once

class PdfReportController;

namespace walk {

class WalkRunner;

// The step of making a report: `report NAME IMAGE...` writes the report named NAME of the
// images (paths below the data folder, oldest first) as the report screen's create button
// does, and prints `report=PATH` (below the data folder) or `report=failed`. While a walk
// runs, the sharing plug-in only prints its calls (`share ViewReport PATH`, ...) and takes
// "Public" in the data folder as the public documents folder, so no viewer opens and
// nothing leaves the data folder. reports is null where the workflow makes none.
void AddReportSteps(WalkRunner& runner, PdfReportController* reports);

}  // namespace walk
