import QtQuick
import QtQuick.Layouts
import ShaftAlign.View
import ShaftAlign.Zev

// The looseness warning: the two units turn differently, so one of them (or its
// bracket) is loose.
PopupCard {
    id: card
    objectName: "LoosenessPopup"
    // The popup this card shows, set as the card is made.
    property LoosenessIndicatorPopup p: null
    popup: p
    title: qsTr("Check the units")
    message: qsTr("The two units turn differently. Tighten the units and their brackets on the shafts.")
    iconName: "warning"
    iconColor: Theme.caution
    Image {
        objectName: "LoosenessImage"
        visible: card.p !== null && card.p.image !== ""
        source: card.p ? card.p.image : ""
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: 480
        Layout.fillWidth: true
        Layout.preferredHeight: 384
    }
    buttons: [
        AppButton {
            objectName: "DismissLooseness"
            text: qsTr("OK")
            accent: true
            onClicked: card.p.OnDismissed()
        }
    ]
}
