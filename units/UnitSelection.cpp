/*
 * Brings the selection in the running model's unit list to exactly the given names, by dispatching
 * the same actions a user's taps would, then checks the outcome and starts a discovery if there
 * has been none.
 */
#include "units/UnitSelection.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"

namespace units {

QString SelectOnly(const QStringList& names) {
    const AppModel* model = Context::GetModel();
    if (!model)
        return QStringLiteral("no model runs");
    for (const QString& name : names) {
        bool listed = false;
        for (const SensorPtr& unit : model->DiscoveredSensors())
            listed = listed || unit->GetName() == name;
        if (!listed)
            Context::DoAction(Actions::ID::AddDiscoveredSensor, name);
    }
    // Taps on the list: first off for every other selected unit, then on for the named.
    for (const bool select : {false, true}) {
        // Taken afresh for each pass, since toggles go by row index. With A and B selected and B
        // and C named, the first pass taps A and the second C; B is already right, and a tap would
        // deselect it.
        const SensorPtrList listed = model->DiscoveredSensors();
        for (int i = 0; i < listed.size(); ++i) {
            const bool wanted = names.contains(listed[i]->GetName());
            if (wanted == select && listed[i]->IsSelected() != wanted)
                Context::DoAction(Actions::ID::ToggleSensorIndex, QString::number(i));
        }
    }
    for (const SensorPtr& unit : model->DiscoveredSensors()) {
        if (names.contains(unit->GetName()) != unit->IsSelected())
            return QStringLiteral("%1 could not be %2")
                .arg(unit->GetName(), unit->IsSelected() ? QStringLiteral("deselected")
                                                         : QStringLiteral("selected"));
    }
    if (model->bluetoothCommState() == AppModel::CommState::NONE)
        Context::DoAction(Actions::ID::StartDiscovery);
    return {};
}

}  // namespace units
