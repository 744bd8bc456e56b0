/*
 * Supplies the command handlers that both workflows share, as a table from command ID to static
 * function. A handler decodes its QVariant first and returns without a change when the data does
 * not fit, then works on the model that Navigation::Model() gives. All lasting state sits in that
 * model or in UnitDecimalLength, none in the navigator. Handlers that change the screen set the
 * view in the model first and ask Navigation for the scene last. Some reach other handlers by
 * dispatching their ID through Navigation::DoAction.
 */
#include "core/navigators/GlobalNavigator.h"

#include <QMetaEnum>
#include <QUrl>

#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/CommandData.h"
#include "core/formats/UnitDecimalLength.h"
#include "core/formats/ValidatableInput.h"
#include "core/navigators/Navigation.h"
#include "core/navigators/zev/ViewStateNavigator.h"
#include "core/sensors/DeviceType.h"
#include "core/sensors/SensorImpl.h"
#include "platform/Log.h"
#include "platform/SystemBrowser.h"

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Scene = IGUIScenes::Scene;
using Viewpoint = IGUIScenes::Viewpoint;

namespace {

// A view given by name ("FS2_F") or as the view itself.
std::optional<ViewId> namedView(const QVariant& data) {
    // The view itself is tried first, then its name. Surrounding blanks are trimmed, but the rest
    // must match an enumerator exactly, including case.
    if (const auto view = CommandData::View(data))
        return view;
    const auto text = CommandData::Text(data);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value =
        QMetaEnum::fromType<ViewId>().keyToValue(text->trimmed().toLatin1().constData(), &ok);
    // The ok flag decides, not the number, because keyToValue returns -1 for an unknown name and
    // that could also be an enumerator's value.
    return ok ? std::optional(static_cast<ViewId>(value)) : std::nullopt;
}

MeasurementPtr measurementFrom(const QVariant& data) {
    // The types must match exactly; no conversion is tried. A null MeasurementPtr passes through
    // as null, so the caller's one null check covers it as well as foreign data.
    if (data.metaType() == QMetaType::fromType<MeasurementPtr>())
        return data.value<MeasurementPtr>();
    if (data.metaType() == QMetaType::fromType<Measurement>())
        return std::make_shared<Measurement>(data.value<Measurement>());
    return nullptr;
}

// The key's text; numbers (as a scripted run passes digits) count as their text.
std::optional<QString> keyText(const QVariant& data) {
    if (!data.isValid() || !data.canConvert<QString>())
        return std::nullopt;
    const QString key = data.toString();
    return key.isEmpty() ? std::nullopt : std::optional(key);
}

void applyNumpadKey(AppModel& model, const QString& key) {
    // Each key works on a new ValidatableInput built from the model's text, so the model alone
    // carries the input from one key to the next.
    ValidatableInput input(model.CurrentNumpadInput());
    QString result;
    input.TryAdd(key, result);
    model.SetCurrentNumpadInput(result);
}

}  // namespace

CommandTable GlobalNavigator::GetNavigator() {
    // Wraps a handler as an Actions entry whose second member is null. Because the handlers are
    // static functions, the table does not depend on this navigator staying alive.
    const auto entry = [](Actions::ActionExecutor handler) {
        return Actions{std::move(handler), nullptr};
    };
    return {
        {ID::ToggleAutoSave, entry(&ToggleAutoSave)},
        {ID::toggleInclinometer, entry(&toggleInclinometer)},
        {ID::ToggleSettings, entry(&ToggleSettings)},
        {ID::setMM, entry(&SetMM)},
        {ID::setInch, entry(&SetInch)},
        {ID::toggleUnitDecimals, entry(&ToggleUnitDecimalLength)},
        {ID::inputNextDimension, entry(&inputNextDimension)},
        {ID::saveReturnView, entry(&SaveReturnView)},
        {ID::restoreReturnView, entry(&RestoreReturnView)},
        {ID::changeView, entry(&changeView)},
        {ID::NextView, entry(&NextView)},
        {ID::setTolerance, entry(&SetTolerance)},
        {ID::RegisterMeasurementPoint, entry(&RegisterMeasurement)},
        {ID::TryNextMeasurement, entry(&TryNextMeasurement)},
        {ID::NumpadInput, entry(&NumpadInput)},
        {ID::OpenInfoUrl, entry(&OpenInfoUrl)},
        {ID::ToNamedDistanceInput, entry(&ToNamedDistanceInput)},
        {ID::ResetDistances, entry(&ResetDistances)},
        {ID::ReturnToReview, entry(&ReturnToReview)},
        {ID::FirstActivation, entry(&FirstActivation)},
        {ID::AddDiscoveredSensor, entry(&AddDiscoveredSensor)},
        {ID::ToggleSensorIndex, entry(&ToggleSensorIndex)},
        {ID::StopSampling, entry(&StopSampling)},
        {ID::StartSampling, entry(&StartSampling)},
        {ID::StartDiscovery, entry(&StartDiscovery)},
        {ID::CancelDiscovery, entry(&CancelDiscovery)},
        {ID::DismissPopup, entry(&DismissPopup)},
    };
}

ActionResult GlobalNavigator::ToggleAutoSave(const QVariant&) {
    AppModel& model = Navigation::Model();
    model.autoSave = !model.autoSave;
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::toggleInclinometer(const QVariant&) {
    AppModel& model = Navigation::Model();
    model.SetUseInclinometer(!model.UseInclinometer());
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ToggleSettings(const QVariant&) {
    AppModel& model = Navigation::Model();
    model.SetSettingsDrawerActive(!model.settingsDrawerActive());
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::SetMM(const QVariant&) {
    Navigation::Model().SetUnitSystem(UnitSystem::METRIC);
    // Choosing a unit also goes back to short decimals, whatever ToggleUnitDecimalLength had set
    // before. SetInch does the same.
    UnitDecimalLength::SetLength(UnitDecimalLengths::SHORT);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::SetInch(const QVariant&) {
    Navigation::Model().SetUnitSystem(UnitSystem::IMPERIAL);
    UnitDecimalLength::SetLength(UnitDecimalLengths::SHORT);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ToggleUnitDecimalLength(const QVariant&) {
    AppModel& model = Navigation::Model();
    UnitDecimalLength::SetLength(UnitDecimalLength::Length() == UnitDecimalLengths::SHORT
                                     ? UnitDecimalLengths::LONG
                                     : UnitDecimalLengths::SHORT);
    // The unit system is unchanged; the event makes every value redraw.
    model.TriggerOnUnitSystemChangedEvent();
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::inputNextDimension(const QVariant&) {
    // Accepts the command without doing anything. A workflow table merged over this one can put
    // its own handler under the same ID.
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::SaveReturnView(const QVariant& data) {
    AppModel& model = Navigation::Model();
    // There is a single slot, so a second save replaces the first.
    model.ReturnToViewId = CommandData::View(data).value_or(model.activeView());
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::RestoreReturnView(const QVariant&) {
    AppModel& model = Navigation::Model();
    // The slot is not cleared, so restoring again leads to the same view. The previous view is
    // left as it was, unlike in changeView.
    model.SetActiveView(model.ReturnToViewId);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::changeView(const QVariant& data) {
    const auto view = CommandData::View(data);
    if (!view)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // Must come before SetActiveView, which overwrites the view that is read here.
    model.SetPreviousView(model.activeView());
    model.SetActiveView(*view);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::NextView(const QVariant&) {
    if (!Navigation::RequireHorizontalWorkflow(ID::NextView))
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // Kept in a local because the scene choice below still needs the view being left after the
    // model has moved on.
    const ViewId previous = model.activeView();
    model.SetPreviousView(previous);
    const ViewId next = ViewStateNavigator::GetNextView(previous);
    model.SetActiveView(next);

    // Stays empty when the step needs no other scene; the view then changes within the current
    // one.
    std::optional<Scene> scene;
    switch (next) {
        case ViewId::S2_M:
            scene = Scene::Measurement;
            break;
        case ViewId::DIALS9_OCLOCK:
            scene = Scene::Sample;
            break;
        case ViewId::RESULT:
            scene = Scene::Result;
            break;
        case ViewId::SHIMS:
            scene = Scene::Shims;
            break;
        case ViewId::ALIGNMENT:
            scene = Scene::Alignment;
            break;
        // For the remaining targets the view being left is looked at first. Leaving TOLERANCE
        // loads the configuration scene only while ConfigurationGoingOn is set, even if
        // CONFIGURATION comes next. Leaving FS2_FS only turns the camera. From any other view, a
        // next view of CONFIGURATION loads its scene.
        default:
            if (previous == ViewId::TOLERANCE) {
                if (model.ConfigurationGoingOn)
                    scene = Scene::Configuration;
            } else if (previous == ViewId::FS2_FS) {
                Navigation::MoveCamera(Scene::Measurement, Viewpoint::FootStationaryToFoot);
            } else if (next == ViewId::CONFIGURATION) {
                scene = Scene::Configuration;
            }
    }
    // The scene is requested after both views are set, so the model already names the new view
    // when the change begins.
    if (scene)
        Navigation::GoToScene(Navigation::SceneOf(*scene));
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::SetTolerance(const QVariant& data) {
    // Any whole number is passed on without a range check. A negative level reaches the model too,
    // but PersistanceObserver does not store it.
    if (const auto level = CommandData::Integer(data))
        Navigation::Model().SetToleranceLevel(*level);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::RegisterMeasurement(const QVariant& data) {
    const MeasurementPtr point = measurementFrom(data);
    if (!point)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    const int index = model.CurrentMeasurementPointIndex();
    MeasurementPointList points = model.MeasurementPoints();
    // The index is -1 after ReturnToReview, until TryNextMeasurement raises it to 0. With three
    // points, 0 to 2 are accepted; a point arriving at -1 or 3 is dropped and the view stays.
    if (index < 0 || index >= points.size())
        return ActionResult::VOID;
    // Only the local list changes here; the model takes the new point when the whole list is set
    // on the next line. The index is not advanced, as that is left to TryNextMeasurement.
    points[index] = point;
    model.SetMeasurementPoints(points);
    // On to the next clock position.
    Navigation::DoAction(ID::NextView);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::TryNextMeasurement(const QVariant&) {
    AppModel& model = Navigation::Model();
    // The sample count is refilled before the index moves, so whatever reacts to the new index
    // finds a full count. From -1 the index goes to 0. There is no upper limit here;
    // RegisterMeasurement checks the index before using it.
    model.SetSamplesLeft(model.NumberOfSamplesPerMeasurement());
    model.SetCurrentMeasurementPointIndex(model.CurrentMeasurementPointIndex() + 1);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::NumpadInput(const QVariant& data) {
    const auto key = keyText(data);
    // An empty or unusable key returns before the flag below is touched, so the preset value can
    // still be replaced by the next key.
    if (!key)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // The first key after the keypad opens replaces the preset value.
    if (model.InitialNumpadState) {
        // With a preset of 120, the key 5 first runs as clear and then as 5, which gives 5 and not
        // 1205. The next key finds the flag off and is added to the 5.
        model.InitialNumpadState = false;
        applyNumpadKey(model, QStringLiteral("clear"));
    }
    applyNumpadKey(model, *key);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::OpenInfoUrl(const QVariant&) {
    const QString address = ResourceManager().GetOrLoadBuildConfiguration()->InfoUrl;
    // Strict parsing rejects a malformed address, where Qt's default tolerant mode would try to
    // correct it. Each failure ends in a log entry and leaves the model unchanged.
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        platform::Log::warning(lcCore(),
                               QStringLiteral("No web site to open: \"%1\"").arg(address));
        return ActionResult::VOID;
    }
    if (!SystemBrowser::Open(url))
        platform::Log::warning(lcCore(), QStringLiteral("Could not open %1").arg(address));
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ToNamedDistanceInput(const QVariant& data) {
    const auto view = namedView(data);
    // The view is resolved first, so the workflow check is made only for data that names a view.
    if (!view || !Navigation::RequireHorizontalWorkflow(ID::ToNamedDistanceInput))
        return ActionResult::VOID;
    Navigation::ChangeView(*view);
    // Only these two distance views have a camera position of their own. Any other view is still
    // opened, with the camera left alone.
    if (*view == ViewId::FS2_F)
        Navigation::MoveCamera(Scene::Measurement, Viewpoint::FootStationaryToFoot);
    else if (*view == ViewId::FS2_FS)
        Navigation::MoveCamera(Scene::Measurement, Viewpoint::FootStationaryToFootStationary);
    Navigation::GoToScene(Navigation::SceneOf(Scene::Measurement));
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ResetDistances(const QVariant&) {
    // Shows the same view and scene that NextView chooses when S2_M comes next, but without asking
    // for the horizontal workflow.
    Navigation::ChangeView(ViewId::S2_M);
    // The running workflow's orchestrator: its measurement scene.
    Navigation::GoToScene(Navigation::SceneOf(Scene::Measurement));
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ReturnToReview(const QVariant&) {
    if (!Navigation::RequireHorizontalWorkflow(ID::ReturnToReview))
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    Navigation::ChangeView(ViewId::REVIEW);
    // Three empty slots and an index of -1 start a new round: RegisterMeasurement drops points
    // until TryNextMeasurement selects slot 0. Both are reset before the review scene is
    // requested.
    model.SetMeasurementPoints({nullptr, nullptr, nullptr});
    model.SetCurrentMeasurementPointIndex(-1);
    Navigation::GoToScene(Navigation::SceneOf(Scene::Review));
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::FirstActivation(const QVariant& data) {
    const auto choice = CommandData::Text(data);
    if (!choice)
        return ActionResult::VOID;
    if (*choice == QLatin1String("mm"))
        Navigation::DoAction(ID::setMM);
    else if (*choice == QLatin1String("inch"))
        Navigation::DoAction(ID::setInch);
    // Reached for any text. A choice other than mm or inch keeps the current unit but still closes
    // the popup.
    Navigation::Model().SetFirstSettingsPopup(AppModel::PopupState::DISMISSED);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::AddDiscoveredSensor(const QVariant& data) {
    const auto name = CommandData::Text(data);
    if (!name || name->isEmpty())
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    SensorPtrList sensors = model.DiscoveredSensors();
    for (const SensorPtr& sensor : sensors) {
        // Names are compared exactly, and a unit already listed ends the command, so repeated
        // finds of one unit add a single entry and leave the model untouched.
        if (sensor->GetName() == *name)
            return ActionResult::VOID;
    }
    sensors.append(std::make_shared<SensorImpl>(*name, -1, GetDeviceTypeFromDeviceName(*name),
                                                SensorStatus::BT_FOUND | SensorStatus::SELECTABLE));
    model.SetDiscoveredSensors(sensors);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::ToggleSensorIndex(const QVariant& data) {
    const auto index = CommandData::Integer(data);
    if (!index)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // The same list the unit registry indexes.
    const SensorPtrList sensors = model.DiscoveredSensors();
    // The index counts from 0 in the list as it stands now, so an index taken from an older,
    // longer list may fall outside and is ignored.
    if (*index < 0 || *index >= sensors.size())
        return ActionResult::VOID;
    // The copied list shares its sensor objects with the model, so this toggles the model's own
    // sensor.
    sensors[*index]->TryToggleSelected();
    // The names are collected anew in list order from what the sensors report after the toggle, so
    // the result is right even if the sensor did not change. A name that is not in the discovered
    // list is not carried over.
    QStringList selected;
    for (const SensorPtr& sensor : sensors) {
        if (sensor->IsSelected())
            selected.append(sensor->GetName());
    }
    // PersistanceObserver listens for the change of this selection and writes the names to the
    // preferences.
    model.SetSelectedSensors(selected);
    model.SetDiscoveredSensors(sensors);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::StopSampling(const QVariant&) {
    // Only the state in the model is switched, here and in StartSampling; neither touches the
    // number of samples left.
    Navigation::Model().SetCurrentSamplingState(AppModel::SamplingState::IDLE);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::StartSampling(const QVariant&) {
    Navigation::Model().SetCurrentSamplingState(AppModel::SamplingState::SAMPLING);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::StartDiscovery(const QVariant&) {
    // A running discovery is not sent back to its first state by a second start command.
    if (!InDiscovery())
        Navigation::Model().SetBluetoothCommState(AppModel::CommState::DISCOVERY_QUERY_BONDED);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::CancelDiscovery(const QVariant&) {
    // Cancelling is only requested while there is a discovery to cancel; otherwise the state stays
    // as it is.
    if (InDiscovery())
        Navigation::Model().SetBluetoothCommState(AppModel::CommState::DISCOVERY_CANCELLING);
    return ActionResult::VOID;
}

ActionResult GlobalNavigator::DismissPopup(const QVariant& data) {
    const auto key = CommandData::Text(data);
    if (!key)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    // The two keys are matched exactly, and any other text leaves both popups as they are.
    if (*key == QLatin1String("LowBatteryPopup"))
        model.SetLowBatteryPopup(AppModel::PopupState::DISMISSED);
    else if (*key == QLatin1String("dismissLoosenessPopup"))
        model.SetLoosenessPopup(AppModel::PopupState::DISMISSED);
    return ActionResult::VOID;
}

bool GlobalNavigator::InDiscovery() {
    const AppModel& model = Navigation::Model();
    // The states that StartDiscovery and CancelDiscovery set themselves do not count as discovery,
    // so the answer turns true only once the state has moved on to STARTING or ONGOING.
    return model.bluetoothCommState() == AppModel::CommState::DISCOVERY_ONGOING ||
           model.bluetoothCommState() == AppModel::CommState::DISCOVERY_STARTING;
}

const DeviceType& GlobalNavigator::GetDeviceTypeFromDeviceName(const QString& deviceName) {
    return DeviceType::GetTypeFromDeviceName(deviceName);
}
