/*
 * Holds the state behind the settings drawer and keeps it in step with the model. Start reads the
 * build configuration, sets the Bluetooth filter and connects the signals of the model and the
 * sensor list, whose handlers recompute members and emit changed. Opening and closing go through
 * the model, which answers with OnSettingsDrawerActive; that handler slides the drawer and fades
 * the mask. Device rows come from the model's discovered sensors through UpdateSensorList, which
 * the connect, disconnect, search and firmware handlers reach by RefreshFromSelected.
 */
#include "view/settings/SettingsController.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

#include "core/config/ProductVariant.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/Context.h"
#include "core/formats/UnitDecimalLength.h"
#include "core/sensors/DeviceGeneration.h"
#include "platform/Log.h"
#include "platform/SystemBrowser.h"
#include "units/FirmwareUpgrade.h"
#include "units/SensorList.h"
#include "view/ViewCollection.h"
#include "view/popups/LowBatteryPopup.h"

namespace {

using CommState = AppModel::CommState;
using PopupState = AppModel::PopupState;

// SAMPLE_READY counts as idle too; the spinner adds its own check for units that are connecting or
// disconnecting in that state.
bool isSearchIdle(CommState state) {
    return state == CommState::NONE || state == CommState::SAMPLE_READY;
}

// Units of this generation are left off the list outside the horizontal product.
bool isGx8Name(const QString& name) {
    // The closing dash belongs to the prefix, so a name such as QX-M81-12345 does not match.
    return name.startsWith(QLatin1String("QX-M8-")) || name.startsWith(QLatin1String("QX-S8-"));
}

}  // namespace

// A null session or camera is replaced by the member noSession_ or noCamera_, so the other methods
// call through these pointers without a check. The model has no such substitute: it must be given,
// and it must outlive the controller.
SettingsController::SettingsController(AppModel* model, CloudSession* session,
                                       ThermalCamera* camera, QObject* parent)
    : QObject(parent),
      model_(model),
      session_(session ? session : &noSession_),
      camera_(camera ? camera : &noCamera_) {}

SettingsController::~SettingsController() {
    // The routine and the tweens write to members of this object, so they are stopped before those
    // members go.
    fade_.stop();
    for (const platform::Tween::Ptr& tween : {maskTween_, slide_}) {
        if (tween)
            tween->cancel();
    }
}

bool SettingsController::isZEV() {
    return ProductVariant::IsZEV();
}

QString SettingsController::GetSerialFromName(const QString& name) {
    // "QX-M9-12345" gives "12345". A name without five digits at its end, such as "QX-K4", comes
    // back whole.
    static const QRegularExpression serial(QStringLiteral("\\d{5}$"));
    const QRegularExpressionMatch match = serial.match(name);
    return match.hasMatch() ? match.captured() : name;
}

// The coded patterns take a number of one or two digits, so QX-M4-12345 passes here but not in
// FilterNonQxbt. The last two entries carry no anchors, unlike the others.
const QStringList& SettingsController::FilterAll() {
    static const QStringList list{QStringLiteral("^QX-BT-\\d{5}$"),
                                  QStringLiteral("^QX-Vy[MS]\\d{1,2}-\\d{5}$"),
                                  QStringLiteral("^QX-[MS]\\d{1,2}-\\d{5}$"),
                                  QStringLiteral("TOLV"), QStringLiteral("QX-K4")};
    return list;
}

// Leaves out the QX-BT names and takes the plain M and S names only with the numbers 7 to 10.
// Start compares the model's filter with this list to set TalkativeBluetooth, so the two lists
// must stay different.
const QStringList& SettingsController::FilterNonQxbt() {
    static const QStringList list{QStringLiteral("^QX-Vy[MS]\\d{1,2}-\\d{5}$"),
                                  QStringLiteral("^QX-[MS]7-\\d{5}$"),
                                  QStringLiteral("^QX-[MS]8-\\d{5}$"),
                                  QStringLiteral("^QX-[MS]9-\\d{5}$"),
                                  QStringLiteral("^QX-[MS]10-\\d{5}$"),
                                  QStringLiteral("TOLV"),
                                  QStringLiteral("QX-K4")};
    return list;
}

// Meant to run once: a second call would connect the signals again, and each handler would then
// run twice per signal.
void SettingsController::Start() {
    setSettingsButtonStatus();
    ResourceManager resources;
    const std::shared_ptr<Build::Configuration> configuration =
        resources.GetOrLoadBuildConfiguration();
    // The running scene tells the horizontal product from the vertical one; the build
    // tells the VARO products.
    product_ = Build::ProductIdExtensions::IsVaro(configuration->ProductId)
                   ? configuration->ProductId
                   : (isZEV() ? Build::ProductId::ZEV : Build::ProductId::DIZ);
    infoUrl_ = configuration->InfoUrl;
    if (Build::ProductIdExtensions::IsVaro(product_)) {
        // Mode and name filter are set as a pair. Shown hides QX-BT units in NONQXBTONLY mode, so
        // widening the filter alone would find units that the list then drops.
        model_->SensorFilterMode = SensorBtFilterMode::ALLCODED;
        model_->SetBluetoothFilter(FilterAll());
    } else {
        model_->SensorFilterMode = SensorBtFilterMode::NONQXBTONLY;
        model_->SetBluetoothFilter(FilterNonQxbt());
    }
    // True when the filter is anything but the narrow one. ToggleSettingsDrawer starts a discovery
    // on opening only while this is false.
    model_->TalkativeBluetooth = model_->BluetoothFilter() != FilterNonQxbt();
    btQueueVisible_ = model_->TalkativeBluetooth;
    versionLabel_ = configuration->Version;
    if (isZEV()) {
        loginButtonVisible_ = true;
        userName_ = UserName();
        // Only the closing of the popup matters: by then the login has gone through or been given
        // up, so the name is read again or cleared.
        connect(model_, &AppModel::OnCloudLoginPopupChanged, this, [this](PopupState state) {
            if (state != PopupState::INACTIVE)
                return;
            userName_ = session_->IsUserLogged() ? UserName() : QString();
            Q_EMIT changed();
        });
        fwVersionsVisible_ = false;
    }

    connect(model_, &AppModel::OnActiveViewChanged, this, [this](AppModel::ViewId view) {
        // Kept as a member because HideSettingsButton has to combine it later with the screens'
        // own requests. The button shows only if the view allows it and no requester is left.
        viewKeepsSettingsButton_ = !ViewCollection::HideSettingsButton(view);
        settingsButtonVisible_ = viewKeepsSettingsButton_ && settingsButtonHiddenBy_.isEmpty();
        Q_EMIT changed();
        setSettingsButtonStatus();
    });
    connect(model_, &AppModel::OnBluetoothCommStateChanged, this, [this] {
        EvaluateSearchSpinnerVisibility();
        UpdateSearchButtons();
    });
    // A unit's status can change while the communication state stays the same, and the spinner
    // depends on both.
    connect(model_, &AppModel::OnSensorStatusesChanged, this,
            [this] { EvaluateSearchSpinnerVisibility(); });
    connect(model_, &AppModel::OnSettingsDrawerActive, this,
            &SettingsController::SettingsDrawerActive);
    connect(model_, &AppModel::OnBatteryMChanged, this,
            [this](Battery battery) { UpdateBattery(battery, DeviceType::M); });
    connect(model_, &AppModel::OnBatterySChanged, this,
            [this](Battery battery) { UpdateBattery(battery, DeviceType::S); });
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { UpdateSettingsUnitDrawer(); });
    connect(model_, &AppModel::OnDiscoveredSensorsChanged, this,
            [this](const SensorPtrList& units) { UpdateSensorList(units, false); });
    // Forced, because a disconnect brings no new name: a plain update would then touch only the
    // selected units passed in, and the row of the unit just lost could keep its old look.
    connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected, this,
            [this] { RefreshFromSelected(true); });

    ToggleSettingsDrawer(false);
    UpdateSearchButtons();
    if (isZEV()) {
        cameraButtonVisible_ = camera_->IsLaunchable();
        connect(model_, &AppModel::OnFwVerChanged, this, [this] { UpdateFirmwareTexts(); });
    } else {
        cameraButtonVisible_ = false;
    }
    UpdatePdfButton();
    connect(&SensorList::events(), &SensorListEvents::OnSensorConnected, this,
            [this] { OnSensorConnected(); });
    if (isZEV()) {
        // The toggle is the inverse of the model's flag: on means that the inclinometer is not
        // used. UpdateButtons and SetUseInclinometer keep to the same inversion.
        inclToggle_ = !model_->UseInclinometer();
        connect(model_, &AppModel::OnUseInclinometerChanged, this, [this](bool active) {
            inclToggle_ = !active;
            Q_EMIT changed();
        });
        twoAxisToggle_ = model_->UserDisabledTwoAxis;
        twoAxisRowVisible_ = true;
    }
    UpdateSettingsUnitDrawer();
    EvaluateSearchSpinnerVisibility();
    Q_EMIT changed();
}

// ---- Opening and closing ----------------------------------------------------------

void SettingsController::SettingsButtonOnClick() {
    // Only the model's flag is flipped here. The drawer moves when the model's signal arrives in
    // SettingsDrawerActive, so every way of opening takes the same path.
    model_->SetSettingsDrawerActive(!model_->settingsDrawerActive());
    Q_EMIT scrollToTop();
}

void SettingsController::OnCloseSettingsClick() {
    // The action toggles, so it is sent only while the drawer is open; otherwise a close request
    // would open it.
    if (model_->settingsDrawerActive())
        Context::DoAction(Actions::ID::ToggleSettings);
}

void SettingsController::SettingsDrawerActive(bool open) {
    if (open) {
        // Rows and search buttons are brought up to date before the slide begins, so the drawer
        // does not come in with old content.
        RefreshFromSelected(false);
        UpdateSearchButtons();
        ToggleSettingsDrawer(true);
        fade_.stop();
        fade_ = platform::FrameLoop::instance().start(FadeIn(), this);
        UpdateSettingsUnitDrawer();
    } else {
        fade_.stop();
        fade_ = platform::FrameLoop::instance().start(FadeOut(), this);
        // The units found stay listed: the next opening shows the same list, and only a
        // search starts it afresh.
        ToggleSettingsDrawer(false);
    }
    setSettingsButtonStatus();
}

void SettingsController::ToggleSettingsDrawer(bool appear) {
    if (appear) {
        // This compares addresses, not contents: it asks whether the current configuration is the
        // very object that PreferredConfiguration points to.
        if (!model_->TalkativeBluetooth &&
            &SensorList::GetCurrentSensorConfiguration() != AppModel::PreferredConfiguration)
            Context::DoAction(Actions::ID::StartDiscovery);
        loginButtonVisible_ = isZEV();
        userName_ = isZEV() ? UserName() : QString();
        UpdateButtons();
    }
    drawerOpen_ = appear;
    // The spinner turns only where it can be seen.
    searchSpinner_.SetEnabled(searchSymbolVisible_ && drawerOpen_);
    Q_EMIT changed();
    const double target = appear ? 1.0 : 0.0;
    // A running slide is cancelled and a new one starts from the position reached. Closed at 0.4
    // while opening, the drawer goes from 0.4 to 0, again over the full SLIDE_SECONDS. With no
    // slide running, a drawer already at its target needs no tween.
    if (slide_ && slide_->isRunning())
        slide_->cancel();
    else if (drawerPosition_ == target)
        return;
    slide_ = platform::Tween::value(
        drawerPosition_, target, SLIDE_SECONDS, {},
        [this](double position) {
            drawerPosition_ = position;
            Q_EMIT changed();
        },
        this);
}

platform::Routine SettingsController::FadeIn() {
    if (settingsDarkMaskShowing)
        co_return;
    // The mask becomes visible fully transparent and gets one frame like that before the tween
    // starts, so it does not flash in at an older alpha.
    darkMaskAlpha_ = 0;
    darkMaskVisible_ = true;
    Q_EMIT changed();
    co_await platform::nextFrame();
    TweenMask(1);
    settingsDarkMaskShowing = true;
}

platform::Routine SettingsController::FadeOut() {
    if (!settingsDarkMaskShowing)
        co_return;
    TweenMask(0);
    // The tween runs by itself, so the routine has to wait for its length. The mask is taken away
    // one second after that.
    co_await platform::seconds(FADE_SECONDS);
    co_await platform::seconds(1.0);
    darkMaskVisible_ = false;
    settingsDarkMaskShowing = false;
    Q_EMIT changed();
}

void SettingsController::TweenMask(double to) {
    if (maskTween_)
        maskTween_->cancel();
    // Starts from the alpha reached so far, so a fade that replaces another does not begin with a
    // jump.
    maskTween_ = platform::Tween::value(
        darkMaskAlpha_, to, FADE_SECONDS, {},
        [this](double alpha) {
            darkMaskAlpha_ = alpha;
            Q_EMIT changed();
        },
        this);
}

// ---- The device list ----------------------------------------------------------------

void SettingsController::RefreshFromSelected(bool forceRedraw) {
    // Only the selected units are passed on, yet the other rows stay: UpdateSensorList takes its
    // rows from the registry, not from this argument.
    UpdateSensorList(SensorList::GetCurrentSelected(), forceRedraw);
}

void SettingsController::HideSettingsButton(const void* requester, bool hide) {
    // Removing first keeps a requester in the list at most once, so a screen that asks twice still
    // needs only one release. If two screens hide the button and one lets go, it stays hidden. The
    // pointers serve only as identities and are not dereferenced here.
    settingsButtonHiddenBy_.removeAll(requester);
    if (hide)
        settingsButtonHiddenBy_.append(requester);
    settingsButtonVisible_ = viewKeepsSettingsButton_ && settingsButtonHiddenBy_.isEmpty();
    Q_EMIT changed();
}

SensorPtrList SettingsController::Shown(const SensorPtrList& units) const {
    // The filters work on this copy: the registry's own list keeps every unit.
    SensorPtrList shown;
    for (const SensorPtr& unit : units) {
        const QString name = unit->GetName();
        if (!isZEV() && isGx8Name(name))
            continue;
        if (name.startsWith(QLatin1String("QX-BT-")) &&
            model_->SensorFilterMode == SensorBtFilterMode::NONQXBTONLY)
            continue;
        shown.append(unit);
    }
    return shown;
}

// The units passed in decide how much is drawn, the registry which rows exist. If one of them is
// new, or a redraw is forced, every listed row is drawn in full. Otherwise only freshly made rows
// are, and the passed units that already had a row just get their selection state brought up to
// date.
void SettingsController::UpdateSensorList(SensorPtrList units, bool forceRedraw) {
    const SensorPtrList shown = Shown(units);
    bool anyNew = false;
    // Has to come before SetNames, after which the new names would have rows already.
    for (const SensorPtr& unit : shown)
        anyNew = anyNew || !devices_.Find(unit->GetName());
    // Whichever units this update is about, the rows are those of the registry: a unit
    // keeps its row for as long as it is listed there.
    const SensorPtrList listed = Shown(model_->DiscoveredSensors());
    QStringList names;
    for (const SensorPtr& unit : listed)
        names.append(unit->GetName());
    const std::vector<BTDeviceListItem*> made = devices_.SetNames(names);
    // The pointers in made are owned by devices_ and hold only until rows are next removed, so
    // they are used within this call and not stored.
    const auto isNew = [&made](const BTDeviceListItem* row) {
        return std::find(made.begin(), made.end(), row) != made.end();
    };
    for (const SensorPtr& unit : listed) {
        // Find has a result here, since SetNames was just given the names of these same units.
        BTDeviceListItem* row = devices_.Find(unit->GetName());
        if (anyNew || forceRedraw || isNew(row))
            DrawRow(*row, *unit);
    }
    if (!anyNew && !forceRedraw) {
        for (const SensorPtr& unit : shown) {
            BTDeviceListItem* row = devices_.Find(unit->GetName());
            // A passed unit may have no row because the registry no longer lists it, and a row
            // made in this call has been drawn above.
            if (!row || isNew(row))
                continue;
            row->SetLocked(false);
            if (unit->IsSelected()) {
                row->DeviceTypeVisible = true;
                row->Check();
                ApplyGx8VibrationRule(false);
            } else {
                row->Uncheck();
                row->BatteryVisible = false;
                row->DeviceTypeVisible = false;
                if (SensorNotCompatible(*unit))
                    row->SetUnselectable();
                else
                    row->SetSelectable();
            }
            row->Changed();
            UpdateButtons();
        }
    }
    // Comes last because DrawRow switches the battery icon off. Without it a redrawn row would
    // stay without its icon until the next battery change.
    UpdateBattery(Battery(model_->BatteryM()), DeviceType::M);
    UpdateBattery(Battery(model_->BatteryS()), DeviceType::S);
}

void SettingsController::DrawRow(BTDeviceListItem& row, const ISensor& unit) {
    row.DeviceType = unit.GetDeviceType().Name();
    row.DeviceTypeVisible = true;
    row.BatteryVisible = false;
    row.SetOnCheckedChanged([this](bool) { UpdateSettingsUnitDrawer(); });
    row.SetLocked(false);
    // The check for selection comes first because SensorNotCompatible compares with the selected
    // units: a selected unit would meet itself there, share its own type and be marked
    // unselectable.
    if (!unit.IsSelected() && SensorNotCompatible(unit))
        row.SetUnselectable();
    else
        row.SetSelectable();
    if (unit.IsSelected()) {
        row.Check();
        ApplyGx8VibrationRule(true);
    } else if (row.IsChecked()) {
        row.Uncheck();
    }
    row.Changed();
    UpdateButtons();
}

// The parameter redraw changes only the wording of the log line, not the rule.
void SettingsController::ApplyGx8VibrationRule(bool redraw) {
    if (sensorIsGX8) {
        platform::Log::info(lcView(), redraw
                                          ? QStringLiteral("IS GX8 - SETTING VIBRATIONMODE = "
                                                           "FALSE (from UpdateSensorList().if)")
                                          : QStringLiteral("IS GX8 - SETTING VIBRATIONMODE = "
                                                           "FALSE (from UpdateSensorList().else)"));
        vibrationModeTempStoredSetting = model_->VibrationMode;
        model_->VibrationMode = false;
    } else if (vibrationModeTempStoredSetting) {
        model_->VibrationMode = true;
    }
}

bool SettingsController::SensorNotCompatible(const ISensor& unit) const {
    // A unit fits if it shares the generation of each selected unit and differs in type. With a
    // GX9 M unit selected, a second M unit is refused and so is a GX8 S unit, while a GX9 S unit
    // fits. With nothing selected, every unit fits.
    for (const SensorPtr& selected : SensorList::GetCurrentSelected()) {
        if (selected->GetDeviceGeneration() != unit.GetDeviceGeneration() ||
            selected->GetDeviceType() == unit.GetDeviceType())
            return true;
    }
    return false;
}

void SettingsController::CleanDeviceList() {
    // A unit that still holds its socket stays until its disconnect is confirmed:
    // dropping it here would lose the only record of the link.
    SensorPtrList kept;
    for (const SensorPtr& unit : model_->DiscoveredSensors()) {
        if (unit->IsSelected() || unit->GetSocket() != -1 ||
            unit->HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::CONNECTED |
                               SensorStatus::DISCONNECTING))
            kept.append(unit);
    }
    model_->SetDiscoveredSensors(kept);
    // Forced, so that the rows of the units kept are drawn again even though none of them is new.
    RefreshFromSelected(true);
}

void SettingsController::ListItemOnClick(const QString& name) {
    Context::DoAction(Actions::ID::CancelDiscovery);
    SensorPtr tapped;
    // The action takes a position in the registry, so the name is looked up here instead of using
    // the row number. The two can differ, as Shown leaves units out: if the registry's first unit
    // is hidden, the first row stands for index 1.
    const SensorPtrList units = model_->DiscoveredSensors();
    for (int i = 0; i < units.size(); ++i) {
        if (units[i]->GetName() == name) {
            tapped = units[i];
            Context::DoAction(Actions::ID::ToggleSensorIndex, QString::number(i));
            break;
        }
    }
    // Looks at the state after the toggle. A unit now deselected and already disconnected is
    // redrawn at once; one still disconnecting is redrawn when OnSensorDisconnected arrives.
    if (tapped && !tapped->IsSelected() && tapped->HasStatus(SensorStatus::DISCONNECTED))
        RefreshFromSelected(true);
    // The discovery was cancelled at the top, so with no unit selected it is started again.
    if (model_->SelectedSensors().isEmpty())
        Context::DoAction(Actions::ID::StartDiscovery);
    // The version shown belonged to the unit as it was before the tap. An empty one also withdraws
    // the upgrade offer the next time UpdateFirmwareTexts runs.
    if (tapped && tapped->GetDeviceType() == DeviceType::M)
        model_->SetFwVerM(QString());
    else if (tapped)
        model_->SetFwVerS(QString());
    UnitDecimalLength::SetLength(UnitDecimalLengths::SHORT);
    UpdateSettingsUnitDrawer();
}

void SettingsController::DeviceCheckboxOnClick() {
    Context::DoAction(Actions::ID::CancelDiscovery);
}

// ---- Search ---------------------------------------------------------------------------

void SettingsController::SearchButtonOnClick() {
    // A desktop has no location service to ask for: the search starts at once.
    if (model_->bluetoothCommState() == CommState::DISCOVERY_ONGOING)
        return;
    // Old finds go before the discovery starts, so the list fills afresh. Units that are selected
    // or still linked are kept by CleanDeviceList.
    CleanDeviceList();
    RefreshFromSelected(false);
    Context::DoAction(Actions::ID::StartDiscovery);
}

void SettingsController::CancelDiscoveryButtonOnClick() {
    if (model_->bluetoothCommState() == CommState::DISCOVERY_ONGOING)
        Context::DoAction(Actions::ID::CancelDiscovery);
}

// Both buttons can be hidden together: that is the case in any state that is neither idle nor
// DISCOVERY_ONGOING.
void SettingsController::UpdateSearchButtons() {
    const CommState state = model_->bluetoothCommState();
    searchButtonVisible_ = isSearchIdle(state);
    cancelDiscoveryButtonVisible_ = state == CommState::DISCOVERY_ONGOING;
    Q_EMIT changed();
}

void SettingsController::EvaluateSearchSpinnerVisibility() {
    const CommState state = model_->bluetoothCommState();
    bool busyUnit = false;
    for (const SensorPtr& unit : model_->DiscoveredSensors())
        busyUnit =
            busyUnit || unit->HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::DISCONNECTING);
    // Every state that is not idle shows the spinner. SAMPLE_READY shows it only while a unit is
    // connecting or disconnecting, and NONE does not show it even then.
    searchSymbolVisible_ = !isSearchIdle(state) || (state == CommState::SAMPLE_READY && busyUnit);
    searchSpinner_.SetEnabled(searchSymbolVisible_ && drawerOpen_);
    setSettingsButtonStatus();
    const SensorPtr s = SensorList::GetSensorFromDeviceType(DeviceType::S);
    const SensorPtr m = SensorList::GetSensorFromDeviceType(DeviceType::M);
    // A role may have no unit, hence the null check; a unit that is merely selected or still
    // connecting gives no arrow.
    leftArrowVisible_ = s && s->HasStatus(SensorStatus::CONNECTED);
    rightArrowVisible_ = m && m->HasStatus(SensorStatus::CONNECTED);
    Q_EMIT changed();
}

// ---- Battery and firmware -------------------------------------------------------------

void SettingsController::UpdateBattery(const Battery& battery, const DeviceType& role) {
    // A battery reading belongs to a role, so the unit holding that role is looked up first; with
    // none, neither row nor popup changes. A unit that the filters keep off the list has no row
    // but can still raise the popup.
    const SensorPtr unit = SensorList::GetSensorFromDeviceType(role);
    if (!unit)
        return;
    if (BTDeviceListItem* row = devices_.Find(unit->GetName())) {
        row->BatteryVisible = true;
        row->BatteryImage = QStringLiteral("qrc:/assets/Sprites/%1.png")
                                .arg(Popups::LowBatteryPopup::IconName(battery.BatteryPercent));
        row->Changed();
    }
    UpdateLowBatteryPopup(battery);
}

void SettingsController::UpdateLowBatteryPopup(const Battery& battery) {
    // A popup that was dismissed stays so: further low readings do not bring it back.
    if (battery.IsBelowThreshold() && model_->LowBatteryPopup() != PopupState::DISMISSED)
        model_->SetLowBatteryPopup(PopupState::ACTIVE);
}

void SettingsController::UpdateFirmwareTexts() {
    RefreshFromSelected(false);
    fwVerM_ = model_->FwVerM();
    fwVerS_ = model_->FwVerS();
    const QString upgrade = FirmwareUpgrade::UpgradeVersionString();
    // Versions are compared as text for being different, not for order. With "1.30" on offer, a
    // unit at "1.20" gets the button, while one at "1.30" or with an empty version does not.
    const auto offered = [&upgrade](const QString& version) {
        return version.size() > 2 && version != upgrade && !upgrade.isEmpty();
    };
    fwUpgradeM_ = offered(fwVerM_);
    fwUpgradeS_ = offered(fwVerS_);
    Q_EMIT changed();
}

// ---- Buttons and toggles --------------------------------------------------------------

void SettingsController::UpdateButtons() {
    // Works only from the model, the camera and the current generation. It must not refresh the
    // device list, because DrawRow and UpdateSensorList call it for their rows and would be
    // entered again.
    vibrationRowVisible_ = isZEV() && !DeviceGeneration::IsGX8();
    vibrationToggle_ = model_->VibrationMode;
    if (isZEV()) {
        inclRowVisible_ = !DeviceGeneration::IsGX8();
        inclToggle_ = !model_->UseInclinometer();
        loginButtonVisible_ = true;
        cameraButtonVisible_ = camera_->IsLaunchable();
        UpdatePdfButton();
    }
    Q_EMIT changed();
}

void SettingsController::UpdatePdfButton() {
    // Depends on cameraButtonVisible_, so that has to be set first, as Start and UpdateButtons do.
    // It sends no signal of its own; those callers emit changed afterwards.
    pdfButtonShift_ = cameraButtonVisible_ ? 0.0 : PDF_SHIFT_WITHOUT_CAMERA;
}

void SettingsController::OnSensorConnected() {
    if (SensorList::GetCurrentSelected().isEmpty()) {
        platform::Log::info(lcView(), QStringLiteral("NO SENSORS FOUND"));
        return;
    }
    if (isZEV()) {
        // Set before RefreshFromSelected below, whose row updates decide on the vibration mode by
        // this flag.
        sensorIsGX8 = DeviceGeneration::IsGX8();
        vibrationRowVisible_ = !sensorIsGX8;
        inclRowVisible_ = !sensorIsGX8;
        twoAxisRowVisible_ = true;
        model_->VibrationMode = false;
    }
    // The toggle shows what the model now holds.
    UpdateButtons();
    RefreshFromSelected(false);
}

void SettingsController::MMButtonOnClick() {
    UnitDecimalLength::SetLength(UnitDecimalLengths::SHORT);
    Context::DoAction(Actions::ID::setMM, QString());
}

void SettingsController::InchButtonOnClick() {
    UnitDecimalLength::SetLength(UnitDecimalLengths::SHORT);
    Context::DoAction(Actions::ID::setInch, QString());
}

void SettingsController::ToggleUnitDecimalLengthButtonOnClick() {
    UpdateSettingsUnitDrawer();
    Context::DoAction(Actions::ID::toggleUnitDecimals);
}

void SettingsController::UpdateSettingsUnitDrawer() {
    mmChecked_ = model_->UnitSystem() == UnitSystem::METRIC;
    inchChecked_ = model_->UnitSystem() == UnitSystem::IMPERIAL;
    longDecimals_ = UnitDecimalLength::Length() == UnitDecimalLengths::LONG;
    Q_EMIT changed();
}

void SettingsController::SetUseInclinometer(bool on) {
    inclToggle_ = on;
    // Switching the toggle on stores false in the model, following the inversion set up in Start.
    // The toggle itself was set above and does not wait for an answer from the model.
    model_->SetUseInclinometerWithoutNotify(!on, false);
    Q_EMIT changed();
    Q_EMIT OnInclinometerToggled(on);
}

void SettingsController::OnVibrationModeChanged(bool on) {
    vibrationToggle_ = on;
    model_->VibrationMode = on;
    Q_EMIT changed();
}

void SettingsController::ToggleTwoAxisAlignment() {
    // The toggle shows the disabled state: on means that the user has turned two-axis alignment
    // off.
    model_->UserDisabledTwoAxis = !model_->UserDisabledTwoAxis;
    twoAxisToggle_ = model_->UserDisabledTwoAxis;
    Q_EMIT changed();
    Q_EMIT OnTwoAxisToggled(model_);
}

void SettingsController::setSettingsButtonStatus() {
    // Empty names in the selection do not count. One real name next to an empty one gives 1, so
    // the button still guides the user, provided the START view is active and the drawer closed;
    // with two real names it stops.
    int selected = 0;
    for (const QString& name : model_->SelectedSensors())
        selected += name.isEmpty() ? 0 : 1;
    settingsButton_.SetGuided(selected <= 1 && model_->activeView() == AppModel::ViewId::START &&
                              !model_->settingsDrawerActive());
}

// ---- Login, reports and links ---------------------------------------------------------

QString SettingsController::UserName() const {
    return session_->GetUserName();
}

void SettingsController::OnLoginButtonPressed() {
    // Opens the popup only from INACTIVE, and the abort handler closes it only from ACTIVE; any
    // other state is left as it is.
    if (model_->CloudLoginPopup() == PopupState::INACTIVE)
        model_->SetCloudLoginPopup(PopupState::ACTIVE);
}

void SettingsController::OnAbortLoginButtonPressed() {
    if (model_->CloudLoginPopup() == PopupState::ACTIVE)
        model_->SetCloudLoginPopup(PopupState::INACTIVE);
}

void SettingsController::OnPdfButtonPressed() {
    Context::DoAction(Actions::ID::NavigateToPdfCreator);
    // Closed through the model, so that the slide and the fade run as for any other closing.
    model_->SetSettingsDrawerActive(false);
}

void SettingsController::tempCameraButtonClick() {
    camera_->Launch();
}

void SettingsController::OpenMakerPage(const char* path) {
    // An empty address, or one without a scheme, opens nothing.
    QUrl url(infoUrl_);
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    // Below the site's own path, if it has one.
    QString base = url.path();
    // Trailing slashes are cut so that joining does not double them: a base of "/site/" and a path
    // of "/help" give "/site/help", and a base of "/" becomes empty.
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + QLatin1String(path));
    SystemBrowser::Open(url);
}

void SettingsController::InfoButtonOnClick() {
    OpenMakerPage(MANUALS_PATH);
}

void SettingsController::PrivacyPolicyButtonOnClick() {
    OpenMakerPage(PRIVACY_POLICY_PATH);
}

// ---- The hidden gestures --------------------------------------------------------------

void SettingsController::SettingsSymbolOnClick() {
    ThreeClicksDetection(Tapped::SettingsSymbol);
}

void SettingsController::FwVersionsOnClick() {
    ThreeClicksDetection(Tapped::FwVersions);
}

void SettingsController::ThreeClicksDetection(Tapped tapped) {
    // One counter serves both targets, and the third tap decides which gesture runs. The first tap
    // (before is 0) opens the time window, the second does not extend it, and the third (before is
    // 2) acts if the window is still open.
    const int before = clickCounter++;
    if (before == 0)
        clickTimeout.start(
            TAP_WINDOW_SECONDS, false, [this] { OnClickTimeout(); }, this);
    if (before != 2)
        return;
    if (tapped == Tapped::SettingsSymbol) {
        shiftFilterMode();
    } else {
        fwVersionsVisible_ = true;
        Q_EMIT changed();
    }
    // The series starts over. Without the reset the count would run on past 2, and with the timer
    // stopped no later series would match.
    clickCounter = 0;
    clickTimeout.stop();
}

void SettingsController::OnClickTimeout() {
    clickCounter = 0;
    clickTimeout.stop();
}

void SettingsController::shiftFilterMode() {
    // VARO products keep the filter they got in Start; for them the gesture only writes the log
    // line.
    if (!Build::ProductIdExtensions::IsVaro(product_)) {
        // Switches between two states: the narrow mode becomes SHOWALL with the wide filter, and
        // any other mode goes back to the narrow one. Mode and filter change together, as in
        // Start.
        if (model_->SensorFilterMode == SensorBtFilterMode::NONQXBTONLY) {
            model_->SensorFilterMode = SensorBtFilterMode::SHOWALL;
            model_->SetBluetoothFilter(FilterAll());
            btInfo_ = QLatin1String(EXTENDED_INFO);
        } else {
            model_->SensorFilterMode = SensorBtFilterMode::NONQXBTONLY;
            model_->SetBluetoothFilter(FilterNonQxbt());
            btInfo_.clear();
        }
        btQueueVisible_ = model_->TalkativeBluetooth;
        Q_EMIT changed();
        model_->SetSettingsDrawerActive(false);
    }
    platform::Log::info(
        lcView(), QStringLiteral("Filtermode: ") +
                      QString::fromLatin1(QMetaEnum::fromType<SensorBtFilterMode>().valueToKey(
                          int(model_->SensorFilterMode))));
}
