import QtQuick
import ShaftAlign.View

// The soft-foot guide's hint.
PopupCard {
    objectName: "SoftGuideRight"
    // The popup this card shows, set as the card is made.
    property SoftGuideRight p: null
    popup: p
    title: qsTr("Soft foot")
    message: qsTr("Work on the foot marked in the view.")
    iconName: "info"
}
