import QtQuick
import ShaftAlign.View

// Every popup of the scene over one shared dimmer: one card per row of the
// overlay's popup list, each from its own file, made when the popup first
// shows. A card shows while its popup is shown, and a popup shown later lies
// above those shown before it; the buttons only call the popup's operations.
Item {
    id: root

    Rectangle {
        objectName: "ScreenDimmer"
        anchors.fill: parent
        z: -1
        visible: ViewOverlay.dimmer.active
        color: Theme.dimmer
        // The view behind takes no touches while a popup is up.
        MouseArea { anchors.fill: parent }
    }

    Repeater {
        model: ViewOverlay.popups
        // Centred, not sized: the loader takes the card's own size.
        delegate: Loader {
            id: slot
            required property OverlayPopup popup
            required property string card
            anchors.centerIn: parent
            z: popup.stackIndex
            // A card is made when its popup first shows (most never do in a session) and
            // kept from then on.
            readonly property bool wanted: popup.shown
            function make() {
                if (slot.status === Loader.Null)
                    slot.setSource(Qt.resolvedUrl(slot.card), { p: slot.popup })
            }
            onWantedChanged: if (slot.wanted) slot.make()
            Component.onCompleted: if (slot.wanted) slot.make()
        }
    }
}
