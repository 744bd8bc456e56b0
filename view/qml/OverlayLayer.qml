import QtQuick
import ShaftAlign.View

// Everything laid over the 3D view, bottom to top: the workflow's keypad, the
// app's own keyboards, the popups over their dimmer, and the
// text field that stands in for the system keyboard. The keypad, keyboards and
// text field are made when first needed.
Item {
    id: root
    visible: ViewOverlay !== null

    FirstUseLoader {
        anchors.fill: parent
        needed: ViewOverlay.numpad !== null && ViewOverlay.numpad.numpadPanelActive
        sourceComponent: NumpadPanel {}
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: ViewOverlay.keyboard !== null
                && (ViewOverlay.keyboard.numpadPanelActive || ViewOverlay.keyboard.alphaPanelActive)
        sourceComponent: KeyboardPanels {}
    }
    PopupLayer { anchors.fill: parent }
    FirstUseLoader {
        anchors.fill: parent
        needed: ViewOverlay.textField !== null && ViewOverlay.textField.open
        sourceComponent: TextFieldPanel {}
    }
}
