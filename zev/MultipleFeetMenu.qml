import QtQuick
import ShaftAlign.View

// The menu that picks how many foot pairs the movable machine stands on: three toggles
// (3, 4 and 5 pairs; none on: the machine of two pairs), the confirm that goes on to the
// spacings and the back button. Its screen decides what the toggles show.
Rectangle {
    id: menu
    property list<bool> toggles
    signal toggled(int index, bool on)
    signal confirmed()
    signal back()

    width: column.width + 2 * Theme.margin
    height: column.height + 2 * Theme.margin
    radius: Theme.radius
    color: "#ee232a32"
    border.color: Theme.outline
    border.width: 2

    Column {
        id: column
        anchors.centerIn: parent
        spacing: Theme.spacing
        Text {
            text: qsTr("Foot pairs of the movable machine")
            color: Theme.text
            font.pixelSize: Theme.fontTitle
        }
        Column {
            objectName: "MultipleFeetToggles"
            spacing: Theme.spacing
            ToggleRow {
                objectName: "MultipleFeetToggle3"
                text: qsTr("3 foot pairs")
                checked: menu.toggles.length > 0 && menu.toggles[0]
                onToggled: menu.toggled(0, !checked)
            }
            ToggleRow {
                objectName: "MultipleFeetToggle4"
                text: qsTr("4 foot pairs")
                checked: menu.toggles.length > 1 && menu.toggles[1]
                onToggled: menu.toggled(1, !checked)
            }
            ToggleRow {
                objectName: "MultipleFeetToggle5"
                text: qsTr("5 foot pairs")
                checked: menu.toggles.length > 2 && menu.toggles[2]
                onToggled: menu.toggled(2, !checked)
            }
        }
        Row {
            spacing: Theme.spacing
            AppButton {
                objectName: "MultiFeetBackButton"
                text: qsTr("Back")
                onClicked: menu.back()
            }
            AppButton {
                objectName: "MultipleFeetConfirmButton"
                accent: true
                text: qsTr("Confirm")
                onClicked: menu.confirmed()
            }
        }
    }
}
