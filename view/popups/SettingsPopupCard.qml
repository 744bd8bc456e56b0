import QtQuick
import ShaftAlign.View

// The first-run settings panel.
PopupCard {
    objectName: "SettingsPopup"
    // The popup this card shows, set as the card is made.
    property SettingsPopup p: null
    popup: p
    title: qsTr("Settings")
    iconName: "info"
}
