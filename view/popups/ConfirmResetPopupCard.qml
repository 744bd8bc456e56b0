import QtQuick
import ShaftAlign.View

// Asks before the machine's distances and settings return to their defaults.
PopupCard {
    id: card
    objectName: "ConfirmResetPopup"
    // The popup this card shows, set as the card is made.
    property ConfirmResetPopup p: null
    popup: p
    title: qsTr("Start over?")
    message: qsTr("All distances and settings of this machine return to their defaults.")
    iconName: "warning"
    iconColor: Theme.caution
    buttons: [
        AppButton {
            objectName: "CancelReset"
            text: qsTr("Cancel")
            onClicked: card.p.CancelReset()
        },
        AppButton {
            objectName: "Reset"
            text: qsTr("Start over")
            accent: true
            onClicked: card.p.Reset()
        }
    ]
}
