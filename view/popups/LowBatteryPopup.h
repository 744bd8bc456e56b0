#pragma once

#include "core/config/ResourceManager.h"
#include "view/popups/Popup.h"

namespace Popups {

// Warns of a low unit battery and shows both units' battery icons.
class LowBatteryPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    // The sprite names ("BatteryIcon0" to "BatteryIcon5") of popupMBattery and
    // popupSBattery, and the packaged files the overlay draws.
    Q_PROPERTY(QString mBatterySprite READ mBatterySprite NOTIFY iconsChanged)
    Q_PROPERTY(QString sBatterySprite READ sBatterySprite NOTIFY iconsChanged)
    Q_PROPERTY(QString mBatteryImage READ mBatteryImage NOTIFY iconsChanged)
    Q_PROPERTY(QString sBatteryImage READ sBatteryImage NOTIFY iconsChanged)

public:
    static constexpr const char* ICON_PREFIX = "BatteryIcon";
    static constexpr const char* UNKNOWN_ICON = "Unknown";
    // Icons exist for the levels 0 to this.
    static constexpr int HIGHEST_ICON = 5;

    using Popup::Popup;
    void Start() override;

    QString mBatterySprite() const { return mSprite_; }
    QString sBatterySprite() const { return sSprite_; }
    QString mBatteryImage() const { return mImage_; }
    QString sBatteryImage() const { return sImage_; }

    // The icon of a battery percentage, its level kept to the icons there are.
    static QString IconName(int batteryPercent);

    // Closed by the user: it stays away for this run.
    Q_INVOKABLE void Dismiss();

Q_SIGNALS:
    void iconsChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    void RenderIcons();
    // The packaged file of a loaded sprite, or empty when it is missing.
    QString Load(const QString& sprite);

    ResourceManager resources_;
    QString mSprite_, sSprite_, mImage_, sImage_;
};

}  // namespace Popups
