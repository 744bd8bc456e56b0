import QtQuick
import ShaftAlign.View

// The settings drawer over the 3D view: the guided settings button in the top bar, the
// dimmer and the panel that slides in from the left; over them the firmware upgrade and
// the system test that the drawer opens. Each panel is made the first time it shows.
Item {
    id: root
    // A saved measurement's picture is being taken: the button is no part of it.
    property bool takingPicture: false

    AppButton {
        id: settingsButton
        objectName: "SettingsButton"
        z: 3
        visible: Settings.settingsButtonVisible && !root.takingPicture
        anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 4 }
        implicitWidth: Theme.touch
        iconName: "gear"
        guidedState: Settings.settingsButton
        // Guided on the start screen for as long as no pair is chosen.
        breathes: false
        onClicked: Settings.SettingsButtonOnClick()
    }

    Rectangle {
        objectName: "SettingsDarkMask"
        anchors.fill: parent
        anchors.topMargin: 72
        z: 1
        visible: Settings.darkMaskVisible
        color: Theme.dimmer
        opacity: Settings.darkMaskAlpha
        MouseArea {
            anchors.fill: parent
            onClicked: Settings.OnCloseSettingsClick()
        }
    }

    FirstUseLoader {
        id: drawer
        z: 2
        y: 72
        width: Math.min(1180, root.width)
        height: root.height - 72
        x: (width + 20) * (Settings.drawerPosition - 1)
        visible: Settings.drawerPosition > 0
        needed: Settings.drawerOpen
        sourceComponent: Component { SettingsPanel {} }
    }

    FirstUseLoader {
        anchors.fill: parent
        z: 4
        needed: SystemTestView.panelVisible
        sourceComponent: Component { SystemTestPanel {} }
    }

    FirstUseLoader {
        anchors.fill: parent
        z: 5
        needed: FirmwareUpgradeView.panelVisible
        sourceComponent: Component { FirmwareUpgradePanel {} }
    }
}
