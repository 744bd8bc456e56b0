import QtQuick
import ShaftAlign.View

// Asks for the location service the unit search needs.
PopupCard {
    id: card
    objectName: "RequestLocationPopup"
    // The popup this card shows, set as the card is made.
    property RequestLocationPopup p: null
    popup: p
    title: qsTr("Location needed")
    message: qsTr("This phone finds measuring units only while its location service is on.")
    iconName: "info"
    buttons: [
        AppButton {
            objectName: "CloseButtonOnClick"
            text: qsTr("Not now")
            onClicked: card.p.CloseButtonOnClick()
        },
        AppButton {
            objectName: "OnConfirmClick"
            text: qsTr("Turn on")
            accent: true
            onClicked: card.p.OnConfirmClick()
        }
    ]
}
