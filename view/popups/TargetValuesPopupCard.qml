import QtQuick
import ShaftAlign.View

// The choice between target values for the feet and for the coupling.
PopupCard {
    id: card
    objectName: "TargetValuesPopup"
    // The popup this card shows, set as the card is made.
    property TargetValuesPopup p: null
    popup: p
    title: qsTr("Target values")
    message: qsTr("Enter the wanted misalignment for the feet or for the coupling.")
    iconName: "info"
    closable: true
    onCloseClicked: card.p.CloseButtonPressed()
    buttons: [
        AppButton {
            objectName: "MakeFeetChoice"
            text: qsTr("Feet")
            accent: true
            onClicked: card.p.MakeFeetChoice()
        },
        AppButton {
            objectName: "MakeCouplingChoice"
            text: qsTr("Coupling")
            accent: true
            onClicked: card.p.MakeCouplingChoice()
        }
    ]
}
