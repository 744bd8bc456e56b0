/*
 * Copies changes of the running model into the preference store. Init builds the single observer,
 * and its constructor connects each model event to a lambda that calls the matching
 * PersistentUserPreferences setter. Data flows one way, from the model to the store; nothing here
 * loads a stored value into the model. Context must already hold a model when Init runs.
 */
#include "core/model/PersistanceObserver.h"

#include <memory>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/PersistentUserPreferences.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace {

std::unique_ptr<PersistanceObserver>& single() {
    static platform::StaticValue<std::unique_ptr<PersistanceObserver>> observer;
    return observer.value;
}

}  // namespace

void PersistanceObserver::Init() {
    if (single())
        return;
    AppModel* model = Context::GetModel();
    // No observer is made in this case, so instance() stays null and a later Init can still
    // succeed once there is a model.
    if (!model) {
        platform::Log::warning(lcCore(), QStringLiteral("No model to keep the preferences of"));
        return;
    }
    // The constructor is private, which rules out std::make_unique.
    single().reset(new PersistanceObserver(model));
}

PersistanceObserver* PersistanceObserver::instance() {
    return single().get();
}

PersistanceObserver::PersistanceObserver(AppModel* model) {
    using Prefs = PersistentUserPreferences;
    connect(model, &AppModel::OnMeasurementMethodChanged, this,
            [](const MethodPtr& method) { Prefs::SetSelectedMeasurementMethod(method); });
    connect(model, &AppModel::OnSpacerSHaftToggled, this,
            [](bool on) { Prefs::SetSpacerShaft(on); });
    connect(model, &AppModel::OnCouplingDiameterToggled, this,
            [](bool on) { Prefs::SetCustomCouplingDiameter(on); });
    connect(model, &AppModel::OnUnitSystemChanged, this,
            [](UnitSystem unitSystem) { Prefs::SetLengthUnit(unitSystem); });
    // Level -1 is the temporary row a work order brings; it does not outlive the run.
    connect(model, &AppModel::OnToleranceLevelChanged, this, [](int level) {
        if (level >= 0)
            Prefs::SetTolerance(level);
    });
    connect(model, &AppModel::OnSelectedSensorsChanged, this,
            [](const QStringList& names) { Prefs::SetSelectedSensors(names); });
}
