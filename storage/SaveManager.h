#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "core/ports/IMeasurementSaver.h"
#include "platform/Routine.h"
#include "platform/ScreenshotHandler.h"
#include "storage/MeasurementRecord.h"
#include "view/QmlSingleton.h"

class AppModel;
class NativeKeyboardController;
class SceneMirror;
class ZevMachineDimensionsModel;
namespace platform {
class Node;
}

// Saves the current horizontal result as a pair of files in the current save folder:
// the measurement record and a picture of the 3D view under the result overlay
// (SaveImagePanel). One per horizontal scene; QML reaches it as the singleton SaveImage.
//
// A save asks for a name, writes the record, stands the overlay for showImageTime,
// takes the screenshot and tells its caller whether both files are there. Both files
// carry one base name that no record or picture of the folder has. Anything
// that fails on the way ends the save with false, a line in the log and a message on
// screen, and leaves neither a record without its picture nor a changed screen.
class SaveManager : public QObject,
                    public platform::ScreenshotHandler::SaveFolder,
                    public IMeasurementSaver,
                    public QmlSingleton<SaveManager> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveImage)
    QML_SINGLETON
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY panelChanged)
    // Hides the result panel, the settings button and the large logo while the picture
    // is taken.
    Q_PROPERTY(bool screenshotMode READ screenshotMode NOTIFY panelChanged)
    // The overlay's texts by objectName (maps, seen by QML as plain objects).
    Q_PROPERTY(QVariant texts READ textsValue NOTIFY panelChanged)
    // Which optional parts stand: MachineName, VA2SS, HA2SS, StationaryDistances,
    // TargetValeusCoupling, TargetValeusFeet.
    Q_PROPERTY(QVariant shown READ shownValue NOTIFY panelChanged)
    // Band level -3 to 3 of each result box (VA, VO, HA, HO, VA2SS, HA2SS).
    Q_PROPERTY(QVariant levels READ levelsValue NOTIFY panelChanged)
    // The target-value pictures turned half a turn (ToVaPic ... ToHoPic).
    Q_PROPERTY(QVariant turned READ turnedValue NOTIFY panelChanged)
    // The horizontal place of the FS distance label, by the stationary machine type.
    Q_PROPERTY(double fsTextPosition READ fsTextPosition NOTIFY panelChanged)
    // What the user must know of the last save that failed; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    // The stationary machine type selector and the motor colour switcher.
    class MachineLook {
    public:
        virtual ~MachineLook() = default;
        virtual int StationaryMachineType() const = 0;
        virtual int MotorColor() const = 0;
    };

    struct Parts {
        AppModel* model = nullptr;
        NativeKeyboardController* keyboard = nullptr;
        ZevMachineDimensionsModel* dimensions = nullptr;
        platform::ScreenshotToolkit* toolkit = nullptr;
        // The 3D view's camera switch and the scene's nodes; either may be null.
        SceneMirror* mirror = nullptr;
        platform::Node* sceneRoot = nullptr;
        // Null: type 0 and colour 0.
        const MachineLook* machineLook = nullptr;
    };

    using OnSaved = std::function<void(bool saved)>;

    static inline const QString defaultFileName = QStringLiteral("Untitled");
    static constexpr double showImageTime = 2.0;
    // How long the screenshot may take before the save counts as failed.
    static constexpr double screenshotTimeout = 5.0;
    static constexpr double messageTime = 4.0;

    explicit SaveManager(Parts parts, QObject* parent = nullptr);
    ~SaveManager() override;

    // Starts a save; onSaved gets the outcome. Ignored (logged, never called back) while
    // a save runs.
    void Save(OnSaved onSaved) override;
    bool IsSaving() const { return saving_; }

    // The full record writer: name + ".txt" in the save folder, name being the base name
    // the record shares with its picture. False, with "Save text file failed " and the
    // reason in the log, when it fails (the disk full included; nothing is left then).
    bool saveTextFile(const QString& name);
    // The base name of a typed name: a ".txt", ".jpg" or ".png" ending (in any case) cut
    // once, so that the record and the picture are the base name with their extensions.
    static QString BaseName(const QString& typed);
    // name, or "{0}({1})" with n = 1, 2, ..., the first that no record (".txt") and no
    // picture (".jpg", ".png", or one being written) in the folder has.
    QString UniqueName(const QString& folder, const QString& name) const;
    // The record's values as the running scene holds them now.
    MeasurementRecord::Values RecordValues(const QString& fileName) const;

    // The save folder; the default folder while none is chosen.
    QString CurrentSaveFolder() const override;
    platform::ScreenshotHandler& screenshots() { return screenshots_; }

    bool panelVisible() const { return panelVisible_; }
    bool screenshotMode() const { return screenshotMode_; }
    QVariantMap texts() const { return texts_; }
    QVariant textsValue() const { return texts_; }
    QVariantMap shown() const { return shown_; }
    QVariant shownValue() const { return shown_; }
    QVariantMap levels() const { return levels_; }
    QVariant levelsValue() const { return levels_; }
    QVariantMap turned() const { return turned_; }
    QVariant turnedValue() const { return turned_; }
    double fsTextPosition() const { return fsTextPosition_; }
    QString message() const { return message_; }

    // Per stationary machine type: where the FS distance label stands (px from the
    // distance group's left edge).
    static double Fs2fTextPos(int machineType);

Q_SIGNALS:
    void panelChanged();
    void messageChanged();

private:
    struct Run;
    // Routines take only the component: what a save carries lives in run_, so nothing
    // with a destructor sits in a routine's parameters or awaited temporaries.
    static platform::Routine SaveRoutine(SaveManager* self);
    static platform::Routine MessageRoutine(SaveManager* self);

    void Finish(const std::shared_ptr<Run>& run, bool saved);
    void Fail(const std::shared_ptr<Run>& run, const QString& text);
    void SetupImage(const QString& name);
    void SetErrorBox(const QString& box, float value, bool angle);
    void HideAllOverlays();
    void ShowAllOverlays();
    void ShowPanel(bool visible);
    QString RecordPath(const QString& name) const;

    Parts parts_;
    platform::ScreenshotHandler screenshots_;
    std::optional<QString> heldName_;
    QDateTime saveTime_;
    bool saving_ = false;
    bool panelVisible_ = false;
    bool screenshotMode_ = false;
    QVariantMap texts_;
    QVariantMap shown_;
    QVariantMap levels_;
    QVariantMap turned_;
    double fsTextPosition_ = 0;
    QString message_;
    std::shared_ptr<Run> run_;
    platform::RoutineHandle messageRoutine_;
    QPointer<platform::Node> regularCamera_;
};
