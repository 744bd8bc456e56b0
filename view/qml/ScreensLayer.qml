import QtQuick
import ShaftAlign.View

// The running workflow's screens over the 3D view, one per row of its screen list, each
// from its own file, a screen listed later lying over those before it. A screen is made
// the first time it is needed (start-up builds only what the first frame shows), at once,
// so it sees the change that asked for it (a focus request right after opening), and is
// kept from then on: a screen that comes up again is there with its state.
Item {
    Repeater {
        model: ViewOverlay.screens
        delegate: Loader {
            id: slot
            required property url component
            required property bool needed
            // The layer's own size: the Repeater lays its slots in the layer.
            anchors.fill: parent
            function make() {
                if (slot.status === Loader.Null)
                    slot.source = slot.component
            }
            onNeededChanged: if (slot.needed) slot.make()
            Component.onCompleted: if (slot.needed) slot.make()
        }
    }
}
