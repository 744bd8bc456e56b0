import QtQuick
import QtQuick.Layouts
import ShaftAlign.View
import ShaftAlign.Zev

// The soft-foot check measures at twelve o'clock: the way to turn the units there.
PopupCard {
    id: card
    objectName: "GuideTwelve"
    // The popup this card shows, set as the card is made.
    property GuideTwelve p: null
    popup: p
    title: qsTr("Turn to 12 o'clock")
    message: card.p !== null && card.p.fromThree ? qsTr("Turn the units back from 3 o'clock to 12 o'clock.")
                                                  : qsTr("Turn the units on from 9 o'clock to 12 o'clock.")
    iconName: "info"
    Image {
        objectName: "GuideTwelveImage"
        visible: card.p !== null && card.p.image !== ""
        source: card.p ? card.p.image : ""
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: 480
        Layout.fillWidth: true
        Layout.preferredHeight: 384
    }
    buttons: [
        AppButton {
            objectName: "DismissGuideTwelve"
            text: qsTr("OK")
            accent: true
            onClicked: card.p.OnDismissed()
        }
    ]
}
