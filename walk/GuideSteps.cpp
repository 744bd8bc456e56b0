/*
 * Adds the walk step that starts or hides the sweep guide, reaching the popup through the overlay
 * singleton each time it runs.
 */
#include "walk/GuideSteps.h"

#include "walk/WalkRunner.h"
#include "zev/guides/GuideOverlays.h"
#include "zev/guides/SweepGuidePopup.h"

namespace walk {

void AddGuideSteps(WalkRunner& runner) {
    runner.addStep(QStringLiteral("sweep"), [](const WalkLine& line) {
        const GuideOverlays* overlays = GuideOverlays::instance();
        Popups::SweepGuidePopup* sweep = overlays ? overlays->sweep() : nullptr;
        bool number = false;
        // A word that is no number leaves number false, so "90" starts the guide at 90 while "off"
        // only deactivates it.
        const float angle = line.words.value(0).toFloat(&number);
        if (!sweep || line.words.size() != 1 || (!number && line.words[0] != u"off"))
            return QStringLiteral("usage: sweep ANGLE|off (horizontal workflow)");
        sweep->SetSweepActive(number);
        if (number)
            sweep->StartSweepGuideRoutine(angle, true);
        return QString();
    });
}

}  // namespace walk
