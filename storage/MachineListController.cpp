#include "storage/MachineListController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/CustomTolerancesModel.h"
#include "calc/TargetValuesExtensions.h"
#include "calc/Tolerance.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "storage/CloudHelpers.h"
#include "storage/TextFiles.h"
#include "view/QmlFile.h"
#include "view/settings/SettingsButtonRequests.h"

namespace {

using LocalWorkOrders::LocalWorkOrder;
using WoStatus = LocalWorkOrder::WoStatus;
using V = AppModel::ViewId;

const QString kWorkOrderDone = QStringLiteral("workorder.done");

void log(const QString& line) {
    platform::Log::info(lcStorage(), line);
}

bool anySet(std::initializer_list<float> values) {
    return std::any_of(values.begin(), values.end(), [](float v) { return !std::isnan(v); });
}

// The record keeps an inch record's coupling target angles as a tenth of the written
// gap in mils; as gaps in mm (what the coupling model divides by the diameter) they are
// the written mils times 0.0254.
LocalWorkOrder WithAngleGapsInMm(LocalWorkOrder wo) {
    if (wo.UnitSystem == UnitSystem::IMPERIAL) {
        wo.TVCoupling.TOHA *= 10.0f * 0.0254f;
        wo.TVCoupling.TOVA *= 10.0f * 0.0254f;
    }
    return wo;
}

}  // namespace

MachineListController::MachineListController(Parts parts, QObject* parent)
    : QObject(parent), parts_(parts), list_(parts.session, parts.toolkit) {
    connect(&list_, &MachineList::onWorkOrderSelectedEvent, this,
            &MachineListController::OnWorkOrderSelected);
    confirmButton_.SetInteractable(false);
    syncButton_.SetInteractable(false);
}

MachineListController::~MachineListController() {
    if (parts_.settings)
        parts_.settings->HideSettingsButton(this, false);
}

void MachineListController::Register(ViewControllers::ScreenTable& table) {
    table.Add(Row(QStringLiteral("MachineList"), IGUIScenes::Scene::MachineList, {},
                  ViewControllers::ScreenPanel::Of(this,
                                                   QmlFile(QStringLiteral("ShaftAlign.Storage"),
                                                           QStringLiteral("MachineListPanel.qml")),
                                                   "machineListPanel")));
}

bool MachineListController::HasLocalWorkOrderFolders() {
    return !CloudHelpers::GetLocalWorkOrderDirectories().isEmpty();
}

void MachineListController::OnEnter() {
    panel_ = true;
    message_.clear();
    if (parts_.settings)
        parts_.settings->HideSettingsButton(this, true);
    if (parts_.review)
        parts_.review->UpdateUI();
    updateListFromLocalFolders();
    UpdateSymbol();
    syncButton_.SetInteractable(parts_.session && parts_.session->IsUserLogged());
    Q_EMIT changed();
}

void MachineListController::OnExit() {
    panel_ = false;
    UpdateSymbol();
    confirmButton_.SetGuided(false);
    confirmButton_.SetInteractable(false);
    if (parts_.review)
        parts_.review->UpdateUI();
    if (parts_.settings)
        parts_.settings->HideSettingsButton(this, false);
    Q_EMIT changed();
}

void MachineListController::UpdateSymbol() {
    workOrderSymbol_ = parts_.model->CurrentWorkOrderId >= 0;
    Q_EMIT changed();
}

LocalWorkOrder::WoStatus MachineListController::getWorkorderStatus(
    const std::optional<QDateTime>& due, const QDateTime& now) {
    // Without a due date nothing can be late.
    if (!due)
        return WoStatus::NEW;
    const double days = double(now.msecsTo(*due)) / (24.0 * 3600.0 * 1000.0);
    if (days < 0)
        return WoStatus::OVERDUE;
    return days < dueSoonDays ? WoStatus::DUE_SOON : WoStatus::NEW;
}

void MachineListController::updateListFromLocalFolders() {
    list_.Clear();
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString& folder : CloudHelpers::GetLocalWorkOrderDirectories()) {
        const QDir dir(folder);
        const QString machineData = dir.filePath(QStringLiteral("machine.data"));
        const QString order = dir.filePath(QStringLiteral("work.order"));
        if (!QFileInfo::exists(machineData) || !QFileInfo::exists(order))
            continue;
        const std::optional<CloudHelpers::WorkOrder> wo = CloudHelpers::readWoFromFile(order);
        if (!wo)
            continue;
        log(QStringLiteral("Reading WO with id: ") + QString::number(wo->Id));
        const std::optional<QStringList> lines = LocalWorkOrders::ReadLines(machineData);
        std::optional<LocalWorkOrder> record =
            lines ? LocalWorkOrder::CreateWorkOrder(*lines, false) : std::nullopt;
        if (!record) {
            // Only a record that is no machine record at all goes; one that merely
            // cannot be read now stays for a later version to read.
            if (lines &&
                !LocalWorkOrders::Parser::Parse(*lines).contains(QStringLiteral("Application"))) {
                log(QStringLiteral("Deleting invalid machine data file from WO with id: ") +
                    QString::number(wo->Id));
                QFile::remove(machineData);
            } else {
                log(QStringLiteral("Work order record not listed: ") + machineData);
            }
            continue;
        }
        if (!wo->MachineName.isEmpty())
            record->MachineName = wo->MachineName;
        record->Id = wo->Id;
        record->Date = wo->DueDate.value_or(now);
        record->Title = wo->Title;
        record->Comment = wo->Title + QStringLiteral("\r\n") + wo->Description;
        record->Status = QFileInfo::exists(dir.filePath(kWorkOrderDone))
                             ? WoStatus::COMPLETED
                             : getWorkorderStatus(wo->DueDate, now);
        list_.AddItem(*record, folder, record->Id == parts_.model->CurrentWorkOrderId);
    }
    for (const QString& folder : CloudHelpers::GetLocalMachineDirectories()) {
        const QString machineData = QDir(folder).filePath(QStringLiteral("machine.data"));
        if (!QFileInfo::exists(machineData))
            continue;
        std::optional<LocalWorkOrder> record = LocalWorkOrder::CreateMachineFromFile(machineData);
        if (!record)
            continue;
        record->Status = WoStatus::NONE;
        record->Comment.clear();
        list_.AddItem(*record, folder, false);
    }
    list_.Sort();
}

void MachineListController::OnWorkOrderSelected(int row) {
    confirmButton_.SetInteractable(row >= 0);
    confirmButton_.SetGuided(row >= 0);
}

void MachineListController::OnConfirmButtonPressed() {
    const int row = list_.CurrentSelected();
    if (row >= 0)
        Load(list_.item(row));
    Return();
}

void MachineListController::OnReturnButtonPressed() {
    parts_.model->ConfigurationGoingOn = false;
    Return();
}

int MachineListController::FindTolerance(const QString& label, float angle, float offset,
                                         bool isMetric) {
    const bool appMetric = AppModel::IsMetric();
    const float f = isMetric ? 1.0f : 10.0f;
    for (int level = 0; level <= Tolerance::MaxToleranceLevel; ++level) {
        if (Tolerance::getRpmTol(level, isMetric) == label &&
            std::abs(Tolerance::GetAngular(level, isMetric) - f * angle) < 0.001f &&
            std::abs(Tolerance::GetOffset(level, isMetric) - offset) < 0.001f)
            // The metric table lists its speed ranges from slow to fast, the inch table
            // from fast to slow.
            return isMetric == appMetric ? level : Tolerance::MaxToleranceLevel - level;
    }
    CustomTolerancesModel& custom = Tolerance::customTolerances();
    for (int level = 4; level < 4 + custom.GetNumberOfTolerances(); ++level) {
        if (Tolerance::getRpmTol(level, appMetric) == label &&
            Tolerance::GetAngular(level, appMetric) == angle &&
            Tolerance::GetOffset(level, appMetric) == offset)
            return level;
    }
    custom.TemporaryTolerance = CustomTolerance(label, angle, offset);
    return -1;
}

void MachineListController::Load(const MachineList::Item& row) {
    AppModel& model = *parts_.model;
    const LocalWorkOrder wo = WithAngleGapsInMm(row.workOrder);
    // A record without a usable diameter keeps the angle reference distance in use.
    const float diameter = wo.Distances.Diameter;
    if (std::isfinite(diameter) && diameter > 0.0f)
        AngleErrorFormat::SetAnglePerMetricDistance(diameter);
    ViewControllers::MachineDimensionExtensions::CopyFrom(*parts_.dimensions, wo.Distances);
    const LocalWorkOrder::TargetValuesCoupling& tc = wo.TVCoupling;
    if (model.targetValuesCoupling)
        ViewControllers::TargetValuesExtensions::CopyFrom(*model.targetValuesCoupling, wo);
    if (anySet({tc.TOHA, tc.TOHO, tc.TOVA, tc.TOVO}))
        model.TargetValues = AppModel::TargetValuesType::COUPLING;
    const LocalWorkOrder::TargetValuesFeet& tf = wo.TVFeet;
    if (model.targetValuesFeet)
        ViewControllers::TargetValuesExtensions::CopyFrom(*model.targetValuesFeet, tf);
    if (anySet({tf.TOVFS2, tf.TOVFS1, tf.TOVFM1, tf.TOVFM2, tf.TOHFS2, tf.TOHFS1, tf.TOHFM1,
                tf.TOHFM2}))
        model.TargetValues = AppModel::TargetValuesType::FEET;

    const QString machineName = wo.MachineName.value_or(QString());
    const bool otherMachine =
        wo.Id < 0 ? model.CurrentMachineName != machineName : model.CurrentWorkOrderId != wo.Id;
    if (otherMachine) {
        for (int foot = 1; foot <= 4; ++foot)
            model.SetSoftFootValue(foot, std::numeric_limits<float>::quiet_NaN());
    }

    // The record's tolerance angle is given per its own reference distance, in its own
    // units.
    const bool recordMetric = wo.UnitSystem == UnitSystem::METRIC;
    const float angle =
        recordMetric ? wo.Tolerance.Angle / AngleErrorFormat::AnglePerMetricDistance() * 100.0f
                     : wo.Tolerance.Angle / AngleErrorFormat::AnglePerImperialDistance() * 1000.0f;
    const int level = FindTolerance(wo.Tolerance.Rpm.value_or(QString()), angle,
                                    wo.Tolerance.Offset, recordMetric);
    Context::DoAction(Actions::ID::setTolerance, QString::number(level));

    model.CurrentWorkOrderId = wo.Id;
    model.CurrentMachineName = machineName;
    model.CurrentWoTitle = wo.Title;
    if (parts_.machineLook) {
        parts_.machineLook->SelectMachine(std::max(0, wo.StationaryMachineType));
        parts_.machineLook->setColor(std::max(0, wo.MotorColor));
    }
    model.CurrentSaveFolder = row.path;
    currentWorkOrder_ = row.workOrder;
    UpdateSymbol();
}

void MachineListController::Return() {
    const ScenePtr scene = returnScene_;
    const IGUIScenes* scenes = Context::GetGUIScenes();
    if (!scene || !scenes) {
        log(QStringLiteral("Machine list has no scene to return to"));
        return;
    }
    if (scenes->IsSceneOf(*scene, IGUIScenes::Scene::Review)) {
        const ZevMachineDimensionsModel& d = *parts_.dimensions;
        const bool spacer = parts_.model->SpacerShaft();
        const bool missing = std::isnan(d.S2M()) || (!spacer && std::isnan(d.C2M())) ||
                             (spacer && (std::isnan(d.SS()) || std::isnan(d.SS2M()))) ||
                             std::isnan(d.M2F()) || std::isnan(d.F2F());
        Context::DoAction(Actions::ID::changeView,
                          CommandData::FromView(missing ? V::START : V::REVIEW));
    } else if (scenes->IsSceneOf(*scene, IGUIScenes::Scene::Result)) {
        Context::DoAction(Actions::ID::changeView, CommandData::FromView(V::RESULT));
    }
    Context::DoAction(Actions::ID::GoToScene, CommandData::FromScene(scene));
}

void MachineListController::OnPdfButtonClicked(int row) {
    if (row < 0 || row >= list_.Length())
        return;
    Context::DoAction(Actions::ID::NavigateToPdfCreator, QVariant(list_.item(row).path));
}

void MachineListController::OnDeleteButtonClicked(int row) {
    if (row < 0 || row >= list_.Length())
        return;
    const MachineList::Item item = list_.item(row);
    if (item.workOrder.Id < 0)
        DeleteMachine(item.path);
    else
        DeleteWorkOrder(item.workOrder.Id, item.path);
}

void MachineListController::OnSetDoneButtonClicked(int row) {
    if (row < 0 || row >= list_.Length())
        return;
    const MachineList::Item item = list_.item(row);
    SetWorkOrderDone(item.workOrder, item.path);
}

bool MachineListController::IsSaveFolder(const QString& folder) const {
    return QDir::cleanPath(parts_.model->CurrentSaveFolder) == QDir::cleanPath(folder);
}

void MachineListController::ClearCurrentWorkOrder() {
    AppModel& model = *parts_.model;
    model.CurrentWorkOrderId = -1;
    model.CurrentMachineName.clear();
    model.CurrentWoTitle.clear();
    UpdateSymbol();
}

void MachineListController::Tell(const QString& text) {
    message_ = text;
    Q_EMIT changed();
}

bool MachineListController::RemoveFolder(const QString& folder) {
    return QDir(folder).removeRecursively();
}

void MachineListController::DeleteWorkOrder(int id, const QString& folder) {
    message_.clear();
    if (IsSaveFolder(folder))
        parts_.model->CurrentSaveFolder = CloudHelpers::DefaultSavePath();
    if (id == parts_.model->CurrentWorkOrderId)
        ClearCurrentWorkOrder();
    if (QFileInfo::exists(folder) && !RemoveFolder(folder)) {
        log(QStringLiteral("DeleteWorkOrder exception: cannot remove ") + folder);
        Tell(tr("The work order could not be deleted completely."));
    }
    updateListFromLocalFolders();
}

void MachineListController::DeleteMachine(const QString& folder) {
    message_.clear();
    if (IsSaveFolder(folder))
        parts_.model->CurrentSaveFolder = CloudHelpers::DefaultSavePath();
    if (QFileInfo::exists(folder) && !RemoveFolder(folder)) {
        log(QStringLiteral("DeleteMachine: cannot remove ") + folder);
        Tell(tr("The machine could not be deleted completely."));
    }
    updateListFromLocalFolders();
}

void MachineListController::SetWorkOrderDone(const LocalWorkOrder& wo, const QString& folder) {
    message_.clear();
    QString error;
    if (!storage::WriteLines(QDir(folder).filePath(kWorkOrderDone), {}, &error)) {
        log(QStringLiteral("Set work order done failed ") + error);
        Tell(tr("The work order could not be marked done."));
        return;
    }
    const bool current = wo.Id >= 0 && wo.Id == parts_.model->CurrentWorkOrderId;
    // Nothing more is saved into a work order that is done.
    if (current || IsSaveFolder(folder))
        parts_.model->CurrentSaveFolder = CloudHelpers::DefaultSavePath();
    if (current)
        ClearCurrentWorkOrder();
    updateListFromLocalFolders();
}
