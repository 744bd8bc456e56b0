#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/ActionResult.h"
#include "core/dispatch/IScene.h"
#include "core/navigators/INavigator.h"

class IInputScreen;

namespace DIZ {

// The commands of the vertical (flange) workflow: storing the typed distances, bolt
// count and machine diameter, its own step through the view sequence, scene changes
// (remembering only the report's return scene), re-measuring and the start on START.
// The dispatcher merges it over the shared table.
class DizNavigator : public INavigator {
public:
    CommandTable GetNavigator() override;
    // Keeps the model when it is the vertical kind.
    void SetMachineDimensions(MachineDimensionsModel* model) override;

    // Typed text as a number; 0 when it does not parse.
    static float InputToFloat(const QString& text);
    // Typed text in mm from the unit system's distance unit; NaN when it does not parse.
    static float Convert(const QString& text);

    ActionResult InitApplication(const QVariant& data);
    ActionResult ConfirmNumpad(const QVariant& data);
    ActionResult ConfirmNumpadAndReturn(const QVariant& data);
    ActionResult NextView(const QVariant& data);
    ActionResult Resample(const QVariant& data);
    ActionResult GoToScene(const QVariant& data);
    ActionResult DiscardSamples(const QVariant& data);
    ActionResult NavigateToPdfCreator(const QVariant& data);
    ActionResult NavigateFromPdfCreator(const QVariant& data);

    QPointer<DizMachineDimensionsModel> MachineDimensions;

private:
    // Stores a typed value by the screen's view: the distance or diameter in mm, or
    // the bolt count from the text itself.
    void store(const IInputScreen& screen, float mm, const QString& text);
    // Stores the typed value and goes on; returning: the single-value edit, whose
    // value is taken as the horizontal workflow takes it.
    ActionResult confirm(Actions::ID command, bool returning);
    // GoToScene without a dispatch; no scene is only logged (with the data given).
    void goToScene(const ScenePtr& scene, const QVariant& data = {});
};

}  // namespace DIZ
