import QtQuick
import ShaftAlign.View

// Everything laid over the 3D view, bottom to top: the workflow's keypad with
// its backdrop, the app's own keyboards, the popups over their dimmer, and the
// text field that stands in for the system keyboard.
Item {
    id: root
    visible: ViewOverlay !== null

    NumpadPanel { anchors.fill: parent }
    KeyboardPanels { anchors.fill: parent }
    PopupLayer { anchors.fill: parent }
    TextFieldPanel { anchors.fill: parent }
}
