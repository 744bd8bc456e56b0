/*
 * Runs a save as one routine on the frame loop: it settles a free name, fills the overlay's maps,
 * writes the record, switches the scene to its picture set-up, waits for the screenshot and
 * switches back. RecordValues gathers the numbers for both the overlay and the record, and the
 * shared saveTime_ gives them one date. What must outlive the waits sits in a Run, held jointly by
 * the routine and the screenshot callback. Once a save has started, its exits go through Finish,
 * directly or by way of Fail, which frees the manager for the next save. HideAllOverlays and
 * ShowAllOverlays belong together, as the second undoes the node and camera switches of the first.
 */
#include "storage/SaveManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/Tolerance.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/formats/Formats.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceGeneration.h"
#include "core/sensors/DeviceType.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "storage/CloudHelpers.h"
#include "storage/RecordSettings.h"
#include "storage/TextFiles.h"
#include "units/SensorList.h"
#include "view/SceneMirror.h"
#include "view/entry/NativeKeyboardController.h"

namespace {

const QString kNone = QStringLiteral("-----");

// These paths are looked up from the scene root, and HideAllOverlays and ShowAllOverlays must use
// the same ones to undo each other.
const char* const kSaveImageCamera = "SaveImage/SaveImageCamera";
// The unit models of this scene serve the GX7, GX8 and GX9 generations alike.
const char* const kRegularS = "Pump/Shaft/SensorS";
const char* const kRegularM = "Motor/Shaft/SensorM";
const char* const kEnlargedS = "SaveImage/EnlargedUnits/SensorS";
const char* const kEnlargedM = "SaveImage/EnlargedUnits/SensorM";

// An empty result stands for "no unit in this role", which unitLabel turns into dashes.
QString advertisedName(const DeviceType& role) {
    const SensorPtr sensor = SensorList::GetSensorFromDeviceType(role);
    return sensor ? sensor->GetName() : QString();
}

// The overlay's unit name: the advertised name without its first three characters,
// dashes as blanks.
QString unitLabel(const QString& name) {
    if (name.isEmpty())
        return kNone;
    // "ABC12-345" becomes "12 345"; a name of three characters or fewer leaves an empty label, not
    // the dashes.
    QString label = name.mid(3);
    label.replace(u'-', u' ');
    return label;
}

// Lets a target value that was not set appear as a plain zero on the overlay; the record still
// gets the NaN.
float zeroIfNaN(float v) {
    return std::isnan(v) ? 0.0f : v;
}

}  // namespace

// State of one save. The screenshot callback holds its own reference, so an answer that comes
// after the timeout still writes into a living object.
struct SaveManager::Run {
    OnSaved onSaved;
    QString recordPath;
    std::optional<QString> finalPicture;  // set by the screenshot's saved callback
};

// The manager hands itself to the screenshot handler, whose SaveFolder interface it implements
// through CurrentSaveFolder.
SaveManager::SaveManager(Parts parts, QObject* parent)
    : QObject(parent), parts_(parts), screenshots_(parts.toolkit, this) {}

SaveManager::~SaveManager() = default;

QString SaveManager::CurrentSaveFolder() const {
    const QString folder = parts_.model ? parts_.model->CurrentSaveFolder : QString();
    return folder.isEmpty() ? CloudHelpers::DefaultSavePath() : folder;
}

double SaveManager::Fs2fTextPos(int machineType) {
    // Longer stationary machines push the label of their feet further left.
    static constexpr std::array<double, 8> positions{0, 40, 20, 30, 20, 10, 30, 0};
    // Types outside 0 to 7 give 0 instead of reading past the table: type 1 gives 40, type 8 gives
    // 0.
    return machineType >= 0 && machineType < int(positions.size()) ? positions[size_t(machineType)]
                                                                   : 0.0;
}

void SaveManager::Save(OnSaved onSaved) {
    if (saving_) {
        platform::Log::info(lcStorage(), QStringLiteral("Save ignored: a save is running"));
        return;
    }
    saving_ = true;
    // Must be in place before the routine starts, because SaveRoutine takes only the manager and
    // picks its Run up from run_.
    run_ = std::make_shared<Run>();
    run_->onSaved = std::move(onSaved);
    platform::FrameLoop::instance().start(SaveRoutine(this), this);
}

platform::Routine SaveManager::SaveRoutine(SaveManager* self) {
    // Keeps the Run alive to the end of the routine, even after Finish has let go of run_.
    const std::shared_ptr<Run> run = self->run_;
    // The awaited condition further down captures this bare pointer rather than the shared one, so
    // that the awaited temporary has no destructor to run; the local above guarantees that it
    // stays valid.
    Run* const current = run.get();
    // A message routine left running from an earlier failure would clear message_ at its own time,
    // and so could wipe out a message of this save too early.
    if (self->messageRoutine_.isRunning())
        self->messageRoutine_.stop();
    if (!self->message_.isEmpty()) {
        self->message_.clear();
        Q_EMIT self->messageChanged();
    }

    // 1-2. The name prompt; a cancelled one keeps the name of an earlier save.
    if (NativeKeyboardController* keyboard = self->parts_.keyboard) {
        keyboard->DefaultText = defaultFileName;
        // Shared, because the slot has to disconnect itself but is built before connect returns; a
        // connection captured by value would still be the empty one.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(keyboard, &NativeKeyboardController::OnFinished, self,
                                       [self, connection](const std::optional<QString>& text) {
                                           QObject::disconnect(*connection);
                                           if (text && !text->contains(u"Cancelled"))
                                               self->heldName_ = *text;
                                       });
        // Enabled only after the slot is connected, so that an answer cannot arrive unheard.
        keyboard->SetEnabled(true);
        // The prompt counts as finished when it is no longer enabled, whether or not OnFinished
        // brought a text.
        co_await platform::whileTrue([keyboard] { return keyboard->IsEnabled(); });
        // Covers a prompt that closed without the signal; otherwise this slot would also answer
        // the prompt of the next save.
        QObject::disconnect(*connection);
    }
    // 3.
    if (!self->heldName_) {
        // No name was ever given: the user backed out, so the save ends with false but without a
        // message.
        self->Finish(run, false);
        co_return;
    }
    const QString typed = self->heldName_->trimmed();
    const QString name = BaseName(typed);
    if (!platform::Paths::isSafeName(name)) {
        // A refused name is forgotten; if it stayed, cancelling the next prompt would bring it
        // back and fail again.
        self->heldName_.reset();
        self->Fail(run, QStringLiteral("\"%1\" cannot be a file name").arg(typed));
        co_return;
    }
    // 4-5.
    const QString folder = self->CurrentSaveFolder();
    // Both paths are cleaned before the prefix is compared, and the slash ends the match at a
    // whole folder name. With data in "/app/data", the folder "/app/data/x" passes, while
    // "/app/data2/x" and "/app/data/../y" (cleaned to "/app/y") are refused, as is "/app/data"
    // itself.
    const QString dataDir = QDir::cleanPath(platform::Paths::dataDir());
    if (!QDir::cleanPath(folder).startsWith(dataDir + u'/')) {
        self->Fail(run, QStringLiteral("The save folder %1 is outside the app's data").arg(folder));
        co_return;
    }
    const QString unique = self->UniqueName(folder, name);
    // Refused before anything is written, rather than when the picture cannot be made.
    if (unique.toUtf8().size() > platform::ScreenshotHandler::kMaxNameBytes) {
        self->heldName_.reset();
        self->Fail(run, QStringLiteral("\"%1\" is too long for a file name").arg(typed));
        co_return;
    }
    // The name with its suffix is what a cancelled prompt reuses. After saving "Pump(1)", a
    // cancelled prompt starts from "Pump(1)", finds it taken and saves "Pump(1)(1)".
    self->heldName_ = unique;
    if (!QDir().mkpath(folder)) {
        self->Fail(run, QStringLiteral("The folder %1 cannot be made").arg(folder));
        co_return;
    }
    // Taken once and before SetupImage, as both the overlay's date and time and the record's date
    // are read from it.
    self->saveTime_ = QDateTime::currentDateTime();
    // 6-7.
    self->SetupImage(unique);
    self->ShowPanel(true);
    // Remembered now, since RecordPath follows the model's current folder and that may be another
    // one after the waits below.
    run->recordPath = self->RecordPath(unique);
    if (!self->saveTextFile(unique)) {
        self->ShowPanel(false);
        self->Fail(run, QStringLiteral("The measurement could not be saved"));
        co_return;
    }
    // 8-9.
    self->HideAllOverlays();
    // Gives the overlay and the switched camera time on screen before the picture is taken. The
    // record is already on disk at this point, so a failure from here on has to remove it.
    co_await platform::seconds(showImageTime);
    // 10-11.
    // With its extension, so that the handler cuts only that and keeps the record's name.
    const QString requested = self->screenshots_.SaveScreenshot(
        QDir(folder).filePath(unique + QStringLiteral(".jpg")), {},
        [run](const QString& finalPath) { run->finalPicture = finalPath; });
    const double asked = platform::FrameLoop::instance().time();
    // An empty return skips the wait; the check below then judges finalPicture as it stands.
    if (!requested.isEmpty()) {
        // Ends as soon as the callback has set finalPicture, even to an empty path, or once
        // screenshotTimeout has passed on the frame loop's clock.
        co_await platform::whileTrue([current, asked] {
            return !current->finalPicture &&
                   platform::FrameLoop::instance().time() - asked < screenshotTimeout;
        });
    }
    // The screen is put back before the outcome is looked at, so that success and failure both
    // leave it as it was.
    self->ShowPanel(false);
    self->ShowAllOverlays();
    // Unset means that no answer came in time, empty that the answer named no file; both count as
    // a failed picture.
    if (!run->finalPicture || run->finalPicture->isEmpty()) {
        // A record is only kept with its picture.
        QFile::remove(run->recordPath);
        self->Fail(run, QStringLiteral("The picture of the measurement could not be saved"));
        co_return;
    }
    self->Finish(run, true);
}

// Expects message_ to be set already: it announces the text, keeps it for messageTime and then
// clears it.
platform::Routine SaveManager::MessageRoutine(SaveManager* self) {
    Q_EMIT self->messageChanged();
    co_await platform::seconds(messageTime);
    self->message_.clear();
    Q_EMIT self->messageChanged();
}

// The manager is made free before onSaved is called, so the callback may start the next save at
// once; nothing of the manager is touched after the call.
void SaveManager::Finish(const std::shared_ptr<Run>& run, bool saved) {
    saving_ = false;
    if (run_ == run)
        run_.reset();
    if (run->onSaved)
        run->onSaved(saved);
}

void SaveManager::Fail(const std::shared_ptr<Run>& run, const QString& text) {
    platform::Log::info(lcStorage(), QStringLiteral("Save failed: ") + text);
    message_ = text;
    // Started before Finish, so that a new save begun from the callback finds this routine and can
    // stop it.
    messageRoutine_ = platform::FrameLoop::instance().start(MessageRoutine(this), this);
    Finish(run, false);
}

QString SaveManager::RecordPath(const QString& name) const {
    return QDir(CurrentSaveFolder()).filePath(name + QStringLiteral(".txt"));
}

QString SaveManager::BaseName(const QString& typed) {
    // Returns at the first ending that fits, so only one is cut: "Pump.TXT" gives "Pump", and
    // "Pump.txt.jpg" gives "Pump.txt".
    for (const QLatin1String ending :
         {QLatin1String(".txt"), QLatin1String(".jpg"), QLatin1String(".png")}) {
        if (typed.endsWith(ending, Qt::CaseInsensitive))
            return typed.chopped(ending.size());
    }
    return typed;
}

QString SaveManager::UniqueName(const QString& folder, const QString& name) const {
    const QDir dir(folder);
    const auto taken = [&](const QString& candidate) {
        // Without extension, because one base name has to be free for the record and for the
        // picture alike.
        const QString path = dir.filePath(candidate);
        return QFileInfo::exists(path + QStringLiteral(".txt")) || screenshots_.IsTaken(path);
    };
    QString unique = name;
    // The number is always put after the original name, so suffixes do not pile up within one
    // search. With "Pump.txt" and "Pump(1).jpg" in the folder, "Pump" and "Pump(1)" are taken and
    // the result is "Pump(2)".
    for (int n = 1; taken(unique); ++n)
        unique = QStringLiteral("%1(%2)").arg(name).arg(n);
    return unique;
}

// Called twice in a save, by SetupImage for the overlay and by saveTextFile for the record. A part
// that is null leaves its fields at the defaults of Values, which is NaN for distances and target
// values.
MeasurementRecord::Values SaveManager::RecordValues(const QString& fileName) const {
    MeasurementRecord::Values v = CurrentRecordSettings();
    // Before the first save there is no save time, and the clock reading from
    // CurrentRecordSettings stays.
    if (saveTime_.isValid())
        v.date = saveTime_;
    v.fileName = fileName;
    const AppModel* model = parts_.model;
    if (model) {
        v.machineName = model->CurrentMachineName;
        if (const MethodPtr method = model->MeasurementMethod())
            v.method = method->Type;
        v.spacerShaft = model->SpacerShaft();
        v.targetValues = model->TargetValues;
        // Both sets of target values are read whenever they exist, whichever kind is chosen;
        // v.targetValues tells the kind.
        if (const auto* tv = model->targetValuesCoupling) {
            v.tova = tv->VerticalAngle();
            v.tovo = tv->VerticalOffset();
            v.toha = tv->HorizontalAngle();
            v.toho = tv->HorizontalOffset();
        }
        if (const auto* tv = model->targetValuesFeet) {
            v.tovfm1 = tv->VerticalFootM1();
            v.tovfm2 = tv->VerticalFootM2();
            v.tohfm1 = tv->HorizontalFootM1();
            v.tohfm2 = tv->HorizontalFootM2();
            v.tovfs1 = tv->VerticalFootS1();
            v.tovfs2 = tv->VerticalFootS2();
            v.tohfs1 = tv->HorizontalFootS1();
            v.tohfs2 = tv->HorizontalFootS2();
        }
    }
    if (parts_.machineLook) {
        v.stationaryMachineType = parts_.machineLook->StationaryMachineType();
        v.motorColor = parts_.machineLook->MotorColor();
    }
    v.sensorM = advertisedName(DeviceType::M);
    v.sensorS = advertisedName(DeviceType::S);
    if (const ZevMachineDimensionsModel* d = parts_.dimensions) {
        v.s2m = d->S2M();
        v.c2m = d->C2M();
        v.m2f = d->M2F();
        v.f2f = d->F2F();
        v.fs2fs = d->Fs2Fs();
        v.fs2f = d->Fs2F();
        v.ss = d->SS();
        v.ssm = d->SS2M();
    }
    // Coupling and feet results come from static functions, so they are read even when parts_
    // holds no model or dimensions.
    v.va = Coupling::getVAResult();
    v.vo = Coupling::getVOResult();
    v.ha = Coupling::getHAResult();
    v.ho = Coupling::getHOResult();
    v.vf1 = Feet::GetF1V();
    v.vf2 = Feet::GetF2V();
    v.hf1 = Feet::GetF1H();
    v.hf2 = Feet::GetF2H();
    // Without a spacer shaft these four stay NaN. With one, va and ha are still filled in above,
    // and SetupImage chooses between the two sets.
    if (v.spacerShaft) {
        v.ssva1 = SpacerShaft::getVA1Result();
        v.ssva2 = float(SpacerShaft::getVA2Result());
        v.ssha1 = SpacerShaft::getHA1Result();
        v.ssha2 = float(SpacerShaft::getHA2Result());
    }
    return v;
}

bool SaveManager::saveTextFile(const QString& name) {
    const QString path = RecordPath(name);
    // The overlay's unit names are set before the record, as the record reads the units too.
    texts_[QStringLiteral("TdsName")] = unitLabel(advertisedName(DeviceType::S));
    texts_[QStringLiteral("TdmName")] = unitLabel(advertisedName(DeviceType::M));
    QString error;
    // The record names itself with its extension, so the file name is taken from the path:
    // "Pump.txt" for the base name "Pump".
    if (!storage::WriteLines(
            path, MeasurementRecord::FullRecord(RecordValues(QFileInfo(path).fileName())),
            &error)) {
        platform::Log::info(lcStorage(), QStringLiteral("Save text file failed ") + error);
        return false;
    }
    return true;
}

// Fills one result box under the key box: its text, its band level and, for an angle only, the
// reference distance under box + "PerDist". Angles and offsets have separate formats and tolerance
// bands, hence the flag.
void SaveManager::SetErrorBox(const QString& box, float value, bool angle) {
    const bool metric = AppModel::IsMetric();
    const int level = parts_.model ? parts_.model->ToleranceLevel() : 1;
    ErrorLevel band;
    if (angle) {
        texts_[box] = AngleErrorFormat::ToString(value, metric);
        texts_[box + QStringLiteral("PerDist")] = AngleErrorFormat::GetPerDistText(metric);
        band = Tolerance::GetAngleErrorLevel(value, level, metric);
    } else {
        texts_[box] = OffsetErrorFormat::ToString(value, metric);
        band = Tolerance::GetOffsetErrorLevel(value, level, metric);
    }
    // A value without a band gets level 0, the middle of the range, so the key is present for each
    // box that is set.
    levels_[box] = band.value_or(0);
}

void SaveManager::SetupImage(const QString& name) {
    const bool metric = AppModel::IsMetric();
    const AppModel* model = parts_.model;
    const MeasurementRecord::Values v = RecordValues(name);
    // Emptied first, since some keys are set only in certain cases: foot targets of an earlier
    // save would otherwise remain in a save with coupling targets.
    texts_.clear();
    shown_.clear();
    levels_.clear();
    turned_.clear();
    const auto set = [this](const char* key, const QString& text) {
        texts_[QString::fromLatin1(key)] = text;
    };
    set("MeasurementName", name);
    set("Date", saveTime_.toString(Formats::DateFormat()));
    set("Time", saveTime_.toString(QStringLiteral("HH:mm")));
    set("Version", v.appName + u' ' + v.version.left(10));
    set("TdsName", unitLabel(v.sensorS));
    set("TdmName", unitLabel(v.sensorM));
    set("MachineName", v.machineName.isEmpty() ? QStringLiteral("Unknown") : v.machineName);
    // The method's picture, where the build packages one.
    const MethodPtr method = model ? model->MeasurementMethod() : nullptr;
    // The path stays empty without a method or a packaged picture, and then no "qrc" is put before
    // it. For a resource path, ":/a.png" becomes the URL "qrc:/a.png".
    const QString sprite = method ? platform::Assets::resolve(method->MethodSprite) : QString();
    set("MethodImage", sprite.isEmpty() ? QString() : QStringLiteral("qrc") + sprite);
    // A machine without a name has "Unknown" as its text, but that part of the overlay is hidden.
    shown_[QStringLiteral("MachineName")] = !v.machineName.isEmpty();

    // With a spacer shaft there are two angles per plane: the first takes the place of the
    // ordinary coupling angle here, the second goes to the VA2SS and HA2SS boxes.
    SetErrorBox(QStringLiteral("VA"), v.spacerShaft ? v.ssva1 : v.va, true);
    SetErrorBox(QStringLiteral("VO"), v.vo, false);
    SetErrorBox(QStringLiteral("HA"), v.spacerShaft ? v.ssha1 : v.ha, true);
    SetErrorBox(QStringLiteral("HO"), v.ho, false);
    if (v.spacerShaft) {
        SetErrorBox(QStringLiteral("VA2SS"), v.ssva2, true);
        SetErrorBox(QStringLiteral("HA2SS"), v.ssha2, true);
    }
    // Set in both cases, so that QML finds a plain false rather than a missing key.
    shown_[QStringLiteral("VA2SS")] = v.spacerShaft;
    shown_[QStringLiteral("HA2SS")] = v.spacerShaft;

    set("F1V", FeetFormat::ToString(v.vf1, metric));
    set("F2V", FeetFormat::ToString(v.vf2, metric));
    set("F1H", FeetFormat::ToString(v.hf1, metric));
    set("F2H", FeetFormat::ToString(v.hf2, metric));

    set("S2M", MeasurementsFormat::ToString(v.s2m, metric));
    set("C2M", MeasurementsFormat::ToString(v.c2m, metric));
    set("M2F", MeasurementsFormat::ToString(v.m2f, metric));
    set("F2F", MeasurementsFormat::ToString(v.f2f, metric));
    set("FS2FS", MeasurementsFormat::ToString(v.fs2fs, metric));
    set("FS2F", MeasurementsFormat::ToString(v.fs2f, metric));
    set("SS", MeasurementsFormat::ToString(v.ss, metric));
    set("SS2M", MeasurementsFormat::ToString(v.ssm, metric));
    // The metric distance is shown as it is, the imperial one is turned from mils into inches: 100
    // mm gives "100", 1000 mils give "1.00".
    const QString diameter =
        metric ? QString::number(AngleErrorFormat::AnglePerMetricDistance())
               : QString::number(AngleErrorFormat::AnglePerImperialDistance() / 1000.0, 'f', 2);
    set("CouplingDiameterLabel", diameter);
    set("CouplingDiameterLabelSS", diameter);
    // The distance between the stationary feet decides for the whole group; NaN there, as without
    // a dimensions part, hides it.
    shown_[QStringLiteral("StationaryDistances")] = !std::isnan(v.fs2fs);
    fsTextPosition_ = Fs2fTextPos(v.stationaryMachineType);

    const TargetValuesType targets = model ? model->TargetValues : TargetValuesType::UNDEFINED;
    shown_[QStringLiteral("TargetValeusCoupling")] = targets == TargetValuesType::COUPLING;
    shown_[QStringLiteral("TargetValeusFeet")] = targets == TargetValuesType::FEET;
    if (targets == TargetValuesType::COUPLING) {
        // The flag in each entry picks the angle or the offset format, and the key plus "Pic"
        // names the picture that goes with it.
        const std::array<std::tuple<const char*, float, bool>, 4> coupling{
            {{"ToVa", v.tova, true},
             {"ToVo", v.tovo, false},
             {"ToHa", v.toha, true},
             {"ToHo", v.toho, false}}};
        for (const auto& [key, value, angle] : coupling) {
            const float shown = zeroIfNaN(value);
            set(key, angle ? AngleErrorFormat::ToString(shown, metric)
                           : OffsetErrorFormat::ToString(shown, metric));
            // Uses the value after NaN became zero: -0.3 turns the picture, while 0 and an unset
            // target leave it upright.
            turned_[QString::fromLatin1(key) + QStringLiteral("Pic")] = shown < 0;
        }
    } else if (targets == TargetValuesType::FEET) {
        const std::array<std::pair<const char*, float>, 8> feet{{{"ToFs2V", v.tovfs2},
                                                                 {"ToFs1V", v.tovfs1},
                                                                 {"ToF1V", v.tovfm1},
                                                                 {"ToF2V", v.tovfm2},
                                                                 {"ToFs2H", v.tohfs2},
                                                                 {"ToFs1H", v.tohfs1},
                                                                 {"ToF1H", v.tohfm1},
                                                                 {"ToF2H", v.tohfm2}}};
        for (const auto& [key, value] : feet)
            set(key, FeetFormat::ToString(zeroIfNaN(value), metric));
    }

    // Works on a copy for the overlay, where the range is broken after the dash: "1000-2000"
    // becomes "1000-" with "2000" on the next line.
    QString rpm = v.rpm;
    rpm.replace(u'-', QStringLiteral("-\r\n"));
    set("RPM", rpm);
    set("AngleTol", v.angleTol);
    set("OffsetTol", v.spacerShaft ? QString() : v.offsetTol);
    // One signal at the end, when the maps and the label position agree with each other.
    Q_EMIT panelChanged();
}

void SaveManager::ShowPanel(bool visible) {
    panelVisible_ = visible;
    Q_EMIT panelChanged();
}

void SaveManager::HideAllOverlays() {
    screenshotMode_ = true;
    platform::Node* root = parts_.sceneRoot;
    if (root) {
        platform::Node* camera = root->find(QString::fromLatin1(kSaveImageCamera));
        // Switched only if there is both a mirror and a save camera; otherwise the view keeps the
        // camera it has.
        if (parts_.mirror && camera) {
            // Remembered for ShowAllOverlays. The member is a QPointer, so it turns null if the
            // node is deleted while the save waits.
            regularCamera_ = parts_.mirror->cameraNode();
            if (regularCamera_)
                regularCamera_->setActive(false);
            camera->setActive(true);
            parts_.mirror->setCameraNode(camera);
        }
        if (DeviceGeneration::IsGX7() || DeviceGeneration::IsGX8() || DeviceGeneration::IsGX9()) {
            for (const auto& [regularPath, enlargedPath] :
                 {std::pair{kRegularS, kEnlargedS}, std::pair{kRegularM, kEnlargedM}}) {
                platform::Node* regular = root->find(QString::fromLatin1(regularPath));
                platform::Node* enlarged = root->find(QString::fromLatin1(enlargedPath));
                // A pair is swapped only if both nodes exist, so a unit is not hidden without its
                // enlarged model to replace it.
                if (!regular || !enlarged)
                    continue;
                // The enlarged model stands where the unit stands now, turned as it is.
                enlarged->setPosition(regular->position());
                enlarged->setRotation(regular->rotation());
                regular->setActive(false);
                enlarged->setActive(true);
            }
        }
    }
    Q_EMIT panelChanged();
}

void SaveManager::ShowAllOverlays() {
    screenshotMode_ = false;
    platform::Node* root = parts_.sceneRoot;
    if (root) {
        platform::Node* camera = root->find(QString::fromLatin1(kSaveImageCamera));
        // Switched off whether or not a regular camera was remembered; the view itself goes back
        // only if there is one.
        if (camera)
            camera->setActive(false);
        if (parts_.mirror && regularCamera_) {
            regularCamera_->setActive(true);
            parts_.mirror->setCameraNode(regularCamera_);
        }
        // Needs no look at the device generation: an enlarged model that is active shows that the
        // swap was made, and other pairs are left alone.
        for (const auto& [regularPath, enlargedPath] :
             {std::pair{kRegularS, kEnlargedS}, std::pair{kRegularM, kEnlargedM}}) {
            platform::Node* regular = root->find(QString::fromLatin1(regularPath));
            platform::Node* enlarged = root->find(QString::fromLatin1(enlargedPath));
            if (enlarged && enlarged->active() && regular) {
                regular->setActive(true);
                enlarged->setActive(false);
            }
        }
    }
    // Tells QML that screenshotMode is off again, which brings back what was hidden for the
    // picture, even without a scene root.
    Q_EMIT panelChanged();
}
