#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/config/BuildConfiguration.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "platform/Timer.h"
#include "platform/Tween.h"
#include "view/QmlSingleton.h"
#include "view/components/Button.h"
#include "view/components/TamrikRotator.h"
#include "view/settings/DeviceList.h"
#include "view/settings/SettingsButtonRequests.h"

// The settings drawer of the top bar: the device list where the user searches for
// units and picks the S and M unit, the unit system, the product's toggles, battery
// icons and firmware texts, cloud login, the PDF and camera buttons, the links and
// the version. It changes nothing itself but the model: screens and units change
// through the commands it dispatches. One per running scene; QML reaches it as the
// singleton Settings.
class SettingsController : public QObject,
                           public SettingsButtonRequests,
                           public QmlSingleton<SettingsController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
    Q_PROPERTY(Tamrik::Component::Button* settingsButton READ settingsButton CONSTANT)
    Q_PROPERTY(DeviceList* devices READ devices CONSTANT)
    Q_PROPERTY(TamrikRotator* searchSpinner READ searchSpinner CONSTANT)
    Q_PROPERTY(bool settingsButtonVisible MEMBER settingsButtonVisible_ NOTIFY changed)
    Q_PROPERTY(bool drawerOpen MEMBER drawerOpen_ NOTIFY changed)
    Q_PROPERTY(bool darkMaskVisible MEMBER darkMaskVisible_ NOTIFY changed)
    Q_PROPERTY(double darkMaskAlpha MEMBER darkMaskAlpha_ NOTIFY changed)
    // 0 closed, 1 open; the drawer slides between them in 0.7 s.
    Q_PROPERTY(double drawerPosition MEMBER drawerPosition_ NOTIFY changed)
    Q_PROPERTY(bool searchSymbolVisible MEMBER searchSymbolVisible_ NOTIFY changed)
    Q_PROPERTY(bool searchButtonVisible MEMBER searchButtonVisible_ NOTIFY changed)
    Q_PROPERTY(
        bool cancelDiscoveryButtonVisible MEMBER cancelDiscoveryButtonVisible_ NOTIFY changed)
    Q_PROPERTY(bool leftArrowVisible MEMBER leftArrowVisible_ NOTIFY changed)
    Q_PROPERTY(bool rightArrowVisible MEMBER rightArrowVisible_ NOTIFY changed)
    Q_PROPERTY(bool mmChecked MEMBER mmChecked_ NOTIFY changed)
    Q_PROPERTY(bool inchChecked MEMBER inchChecked_ NOTIFY changed)
    Q_PROPERTY(bool longDecimals MEMBER longDecimals_ NOTIFY changed)
    Q_PROPERTY(bool horizontal READ horizontal CONSTANT)
    Q_PROPERTY(bool inclinometerRowVisible MEMBER inclRowVisible_ NOTIFY changed)
    // On: measuring without the inclinometers.
    Q_PROPERTY(bool inclToggle MEMBER inclToggle_ NOTIFY changed)
    Q_PROPERTY(bool twoAxisRowVisible MEMBER twoAxisRowVisible_ NOTIFY changed)
    // On: the user switched two-axis alignment off.
    Q_PROPERTY(bool twoAxisToggle MEMBER twoAxisToggle_ NOTIFY changed)
    Q_PROPERTY(bool vibrationModeVisible MEMBER vibrationRowVisible_ NOTIFY changed)
    Q_PROPERTY(bool vibrationModeToggle MEMBER vibrationToggle_ NOTIFY changed)
    Q_PROPERTY(bool fwVersionsVisible MEMBER fwVersionsVisible_ NOTIFY changed)
    Q_PROPERTY(QString fwVerM MEMBER fwVerM_ NOTIFY changed)
    Q_PROPERTY(QString fwVerS MEMBER fwVerS_ NOTIFY changed)
    Q_PROPERTY(bool fwUpgradeButtonMVisible MEMBER fwUpgradeM_ NOTIFY changed)
    Q_PROPERTY(bool fwUpgradeButtonSVisible MEMBER fwUpgradeS_ NOTIFY changed)
    Q_PROPERTY(bool loginButtonVisible MEMBER loginButtonVisible_ NOTIFY changed)
    Q_PROPERTY(QString userName MEMBER userName_ NOTIFY changed)
    Q_PROPERTY(bool cameraButtonVisible MEMBER cameraButtonVisible_ NOTIFY changed)
    // The PDF button's shift from its place: 140 to the left while the camera
    // button is hidden.
    Q_PROPERTY(double pdfButtonShift MEMBER pdfButtonShift_ NOTIFY changed)
    Q_PROPERTY(QString versionLabel MEMBER versionLabel_ NOTIFY changed)
    Q_PROPERTY(QString btInfo MEMBER btInfo_ NOTIFY changed)
    Q_PROPERTY(bool btQueueVisible MEMBER btQueueVisible_ NOTIFY changed)

public:
    using SensorBtFilterMode = AppModel::SensorBtFilterMode;

    // The logged-in cloud user; none until the cloud session is there.
    class CloudSession {
    public:
        virtual ~CloudSession() = default;
        virtual bool IsUserLogged() const { return false; }
        virtual QString GetUserName() const { return {}; }
    };
    // The thermal-camera app; a desktop has none to launch.
    class ThermalCamera {
    public:
        virtual ~ThermalCamera() = default;
        virtual bool IsLaunchable() const { return false; }
        virtual void Launch() {}
    };

    static constexpr double TAP_WINDOW_SECONDS = 3.0;
    static constexpr double SLIDE_SECONDS = 0.7;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double PDF_SHIFT_WITHOUT_CAMERA = -140.0;
    static constexpr const char* EXTENDED_INFO = "EXTENDED";
    static constexpr const char* MANUALS_PATH = "/Downloads/Manuals/";
    static constexpr const char* PRIVACY_POLICY_PATH = "/privacy-policy/";

    // session and camera may be null: none.
    SettingsController(AppModel* model, CloudSession* session = nullptr,
                       ThermalCamera* camera = nullptr, QObject* parent = nullptr);
    ~SettingsController() override;

    // The horizontal-product test every subsystem makes.
    static bool isZEV();
    // The five digits at the end of a name, or the whole name without them.
    static QString GetSerialFromName(const QString& name);
    static const QStringList& FilterAll();
    static const QStringList& FilterNonQxbt();

    // When the scene object starts: picks the filter, subscribes to the model and the
    // unit registry and closes the drawer.
    void Start();

    Tamrik::Component::Button* settingsButton() { return &settingsButton_; }
    DeviceList* devices() { return &devices_; }
    TamrikRotator* searchSpinner() { return &searchSpinner_; }
    bool horizontal() const { return isZEV(); }

    // Controls of the drawer.
    Q_INVOKABLE void SettingsButtonOnClick();
    Q_INVOKABLE void OnCloseSettingsClick();
    Q_INVOKABLE void SearchButtonOnClick();
    Q_INVOKABLE void CancelDiscoveryButtonOnClick();
    Q_INVOKABLE void DeviceCheckboxOnClick();
    Q_INVOKABLE void MMButtonOnClick();
    Q_INVOKABLE void InchButtonOnClick();
    Q_INVOKABLE void ToggleUnitDecimalLengthButtonOnClick();
    // The inclinometer toggle changed; on: without inclinometers.
    Q_INVOKABLE void SetUseInclinometer(bool on);
    Q_INVOKABLE void OnVibrationModeChanged(bool on);
    Q_INVOKABLE void ToggleTwoAxisAlignment();
    Q_INVOKABLE void OnLoginButtonPressed();
    Q_INVOKABLE void OnAbortLoginButtonPressed();
    Q_INVOKABLE void OnPdfButtonPressed();
    Q_INVOKABLE void tempCameraButtonClick();
    Q_INVOKABLE void InfoButtonOnClick();
    Q_INVOKABLE void PrivacyPolicyButtonOnClick();
    // The three-tap gestures: on the settings symbol (the name filter) and on the
    // firmware-version area (shows the versions).
    Q_INVOKABLE void SettingsSymbolOnClick();
    Q_INVOKABLE void FwVersionsOnClick();
    // A tap on the row of the unit with this advertised name.
    Q_INVOKABLE void ListItemOnClick(const QString& name);

    // The button shows on the views that keep it, while no screen asks it away.
    void HideSettingsButton(const void* requester, bool hide) override;

    // The rows follow the registry's units (through the product's filters), in place. A
    // unit of these without a row, or forceRedraw, draws every row afresh; otherwise the
    // rows of these units are refreshed from their units' flags.
    void UpdateSensorList(SensorPtrList units, bool forceRedraw);
    // Before a search: the registry lets go of every unit that is not chosen and holds no
    // socket, and the rows follow.
    void CleanDeviceList();
    bool SensorNotCompatible(const ISensor& unit) const;
    void UpdateBattery(const Battery& battery, const DeviceType& role);

Q_SIGNALS:
    void changed();
    // After the two-axis option flipped.
    void OnTwoAxisToggled(AppModel* model);
    // The inclinometer toggle changed; on: without inclinometers.
    void OnInclinometerToggled(bool inclOff);
    // The drawer's content goes back to its top.
    void scrollToTop();

private:
    enum class Tapped { SettingsSymbol, FwVersions };

    void SettingsDrawerActive(bool open);
    void ToggleSettingsDrawer(bool appear);
    void UpdateSearchButtons();
    void EvaluateSearchSpinnerVisibility();
    void UpdateButtons();
    void UpdateSettingsUnitDrawer();
    void UpdateLowBatteryPopup(const Battery& battery);
    void UpdateFirmwareTexts();
    void OnSensorConnected();
    void setSettingsButtonStatus();
    void ApplyGx8VibrationRule(bool redraw);
    void RefreshFromSelected(bool forceRedraw);
    // The units of the list that get rows: the product's filters on a copy.
    SensorPtrList Shown(const SensorPtrList& units) const;
    // The row as a redraw makes it for its unit.
    void DrawRow(BTDeviceListItem& row, const ISensor& unit);
    void ThreeClicksDetection(Tapped tapped);
    void OnClickTimeout();
    void shiftFilterMode();
    void UpdatePdfButton();
    QString UserName() const;
    void OpenMakerPage(const char* path);
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    void TweenMask(double to);

    AppModel* model_;
    CloudSession* session_;
    ThermalCamera* camera_;
    CloudSession noSession_;
    ThermalCamera noCamera_;
    Tamrik::Component::Button settingsButton_;
    DeviceList devices_;
    TamrikRotator searchSpinner_;
    Build::ProductId product_ = Build::ProductId::ZEV;
    QString infoUrl_;

    int clickCounter = 0;
    platform::Timer clickTimeout;
    bool settingsDarkMaskShowing = false;
    platform::RoutineHandle fade_;
    bool vibrationModeTempStoredSetting = false;
    bool sensorIsGX8 = false;

    bool settingsButtonVisible_ = true;
    bool viewKeepsSettingsButton_ = true;
    QList<const void*> settingsButtonHiddenBy_;
    bool drawerOpen_ = false;
    bool darkMaskVisible_ = false;
    double darkMaskAlpha_ = 0;
    double drawerPosition_ = 0;
    platform::Tween::Ptr maskTween_;
    platform::Tween::Ptr slide_;
    bool searchSymbolVisible_ = false;
    bool searchButtonVisible_ = false;
    bool cancelDiscoveryButtonVisible_ = false;
    bool leftArrowVisible_ = false;
    bool rightArrowVisible_ = false;
    bool mmChecked_ = true;
    bool inchChecked_ = false;
    bool longDecimals_ = false;
    bool inclRowVisible_ = false;
    bool inclToggle_ = false;
    bool twoAxisRowVisible_ = false;
    bool twoAxisToggle_ = false;
    bool vibrationRowVisible_ = false;
    bool vibrationToggle_ = false;
    bool fwVersionsVisible_ = true;
    QString fwVerM_, fwVerS_;
    bool fwUpgradeM_ = false;
    bool fwUpgradeS_ = false;
    bool loginButtonVisible_ = false;
    QString userName_;
    bool cameraButtonVisible_ = false;
    double pdfButtonShift_ = 0;
    QString versionLabel_;
    QString btInfo_;
    bool btQueueVisible_ = false;
};
