/*
 * Follows the low battery state and, on ACTIVE, turns both units' percentages into icon names and
 * those into image addresses. QML is told once, after all four strings are set.
 */
#include "view/popups/LowBatteryPopup.h"

#include <algorithm>

#include "core/model/Battery.h"
#include "platform/Log.h"

namespace Popups {

void LowBatteryPopup::Start() {
    FollowState(&AppModel::OnLowBatteryPopupChanged);
}

void LowBatteryPopup::OnStateChanged(AppModel::PopupState state) {
    if (state != AppModel::PopupState::ACTIVE) {
        Hide();
        return;
    }
    Show();
    // Runs even when Show found the popup already stacked, so a further ACTIVE event refreshes the
    // icons.
    RenderIcons();
}

QString LowBatteryPopup::IconName(int batteryPercent) {
    // An unreadable battery is no low battery: it gets a neutral icon of its own.
    if (Battery(batteryPercent).IsUnknown())
        return QLatin1String(ICON_PREFIX) + QLatin1String(UNKNOWN_ICON);
    // The clamp keeps the name within the packaged icons: a level of 7 would give "BatteryIcon5",
    // one of -1 "BatteryIcon0".
    const int level = std::clamp(Battery(batteryPercent).GetLevel(), 0, HIGHEST_ICON);
    return QLatin1String(ICON_PREFIX) + QString::number(level);
}

void LowBatteryPopup::RenderIcons() {
    mSprite_ = IconName(model()->BatteryM());
    sSprite_ = IconName(model()->BatteryS());
    mImage_ = Load(mSprite_);
    sImage_ = Load(sSprite_);
    Q_EMIT iconsChanged();
}

QString LowBatteryPopup::Load(const QString& sprite) {
    // The load serves as a check that the sprite exists; without it the address stays empty while
    // the sprite name is still reported.
    if (!resources_.GetOrLoadSprite(sprite)) {
        platform::Log::warning(lcView(), QStringLiteral("Missing sprite ") + sprite);
        return {};
    }
    return QStringLiteral("qrc:/assets/Sprites/%1.png").arg(sprite);
}

void LowBatteryPopup::Dismiss() {
    model()->SetLowBatteryPopup(AppModel::PopupState::DISMISSED);
}

}  // namespace Popups
