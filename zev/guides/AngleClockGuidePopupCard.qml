import QtQuick
import QtQuick.Layouts
import ShaftAlign.View
import ShaftAlign.Zev

// Which way to turn the shafts to the next clock position.
PopupCard {
    id: card
    objectName: "AngleClockGuidePopup"
    // The popup this card shows, set as the card is made.
    property AngleClockGuidePopup p: null
    popup: p
    title: qsTr("Turn the shafts")
    message: card.p === null ? "" : [qsTr("Turn to 9 o'clock."), qsTr("Turn to 12 o'clock."),
                                     qsTr("Turn to 3 o'clock."), qsTr("Turn to 6 o'clock."), "",
                                     qsTr("Turn on along both axes.")][card.p.icon]
    iconName: "info"
    Image {
        objectName: "ClockGuideImage"
        visible: card.p !== null && card.p.image !== ""
        source: card.p ? card.p.image : ""
        mirror: card.p !== null && card.p.mirrored
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: 480
        Layout.fillWidth: true
        Layout.preferredHeight: 384
    }
    buttons: [
        AppButton {
            objectName: "DismissClockGuide"
            text: qsTr("OK")
            accent: true
            onClicked: card.p.OnDismissed()
        }
    ]
}
