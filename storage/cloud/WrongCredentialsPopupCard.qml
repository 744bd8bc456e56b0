import QtQuick
import ShaftAlign.View
import ShaftAlign.Storage

// The service did not accept the login.
PopupCard {
    id: card
    objectName: "WrongCredentialsPopup"
    // The popup this card shows, set as the card is made.
    property WrongCredentialsPopup p: null
    popup: p
    title: qsTr("Login failed")
    message: qsTr("The server did not accept the domain, user name and password. Check them and the server address, then log in again.")
    iconName: "beyond"
    iconColor: Theme.beyond
    buttons: [
        AppButton {
            objectName: "CloseButton"
            text: qsTr("Close")
            accent: true
            onClicked: card.p.CloseButtonOnClick()
        }
    ]
}
