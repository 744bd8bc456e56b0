import QtQuick
import ShaftAlign.View

// Asks before a measurement taken so far is discarded.
PopupCard {
    id: card
    objectName: "ConfirmRemeasurePopup"
    // The popup this card shows, set as the card is made.
    property ConfirmRemeasurePopup p: null
    popup: p
    title: qsTr("Measure again?")
    message: qsTr("The measurement taken so far is discarded.")
    iconName: "warning"
    iconColor: Theme.caution
    buttons: [
        AppButton {
            objectName: "CancelRemeasure"
            text: qsTr("Cancel")
            onClicked: card.p.CancelRemeasure()
        },
        AppButton {
            objectName: "Remeasure"
            text: qsTr("Measure again")
            iconName: "rotate"
            accent: true
            onClicked: card.p.Remeasure()
        }
    ]
}
