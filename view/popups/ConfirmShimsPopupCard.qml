import QtQuick
import ShaftAlign.View

// Offers to save an unsaved result before the shims.
PopupCard {
    id: card
    objectName: "ConfirmShimsPopup"
    // The popup this card shows, set as the card is made.
    property ConfirmShimsPopup p: null
    popup: p
    title: qsTr("Save the result first?")
    message: qsTr("The result has not been saved yet.")
    iconName: "info"
    closable: true
    onCloseClicked: card.p.Dismiss()
    buttons: [
        AppButton {
            objectName: "ChooseShims"
            text: qsTr("Go to shims")
            onClicked: card.p.ChooseShims()
        },
        AppButton {
            objectName: "ChooseSave"
            text: qsTr("Save")
            iconName: "check"
            accent: true
            onClicked: card.p.ChooseSave()
        }
    ]
}
