import QtQuick
import ShaftAlign.View
import ShaftAlign.Storage

// No network: nothing was sent or fetched.
PopupCard {
    id: card
    objectName: "NoInternetPopup"
    // The popup this card shows, set as the card is made.
    property NoInternetPopup p: null
    popup: p
    title: qsTr("No internet connection")
    message: qsTr("This device has no network connection. Connect it to a network and try again.")
    iconName: "info"
    iconColor: Theme.caution
    buttons: [
        AppButton {
            objectName: "CloseButton"
            text: qsTr("Close")
            accent: true
            onClicked: card.p.CloseButtonOnClick()
        }
    ]
}
