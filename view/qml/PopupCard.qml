import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The panel of one popup over the dimmed view: an icon, a title, a message,
// whatever the popup adds, and its buttons in a row at the bottom (the main
// choice last). It shows exactly while its popup is shown.
Rectangle {
    id: root
    property OverlayPopup popup: null
    property string title
    property string message
    property string iconName: "info"
    property color iconColor: Theme.info
    // An optional close button in the corner, for popups that may be set aside.
    property bool closable: false
    default property alias content: extra.data
    property alias buttons: buttonRow.data
    signal closeClicked()

    visible: popup !== null && popup.shown
    z: popup !== null ? popup.stackIndex : 0
    anchors.centerIn: parent
    width: 820
    height: layout.implicitHeight + 2 * Theme.margin + 8
    radius: Theme.radius * 1.6
    color: Theme.surface
    border.color: Theme.outline
    border.width: 1

    // The popup takes every touch that lands on it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin + 8 }
        spacing: Theme.spacing + 4

        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            Icon {
                Layout.preferredWidth: 52
                Layout.preferredHeight: 52
                name: root.iconName
                color: root.iconColor
                lineWidth: 2.2
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 4
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Item { Layout.preferredWidth: root.closable ? Theme.touch : 0; Layout.preferredHeight: 1 }
        }
        Text {
            Layout.fillWidth: true
            visible: root.message !== ""
            text: root.message
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody + 2
            wrapMode: Text.WordWrap
            lineHeight: 1.15
        }
        ColumnLayout {
            id: extra
            Layout.fillWidth: true
            spacing: Theme.spacing
        }
        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: Theme.spacing
        }
    }

    KeypadKey {
        objectName: "CloseButton"
        visible: root.closable
        anchors { right: parent.right; top: parent.top; margins: 16 }
        width: Theme.touch
        height: Theme.touch
        iconName: "close"
        fill: Theme.surfaceRaised
        onPressed: root.closeClicked()
    }
}
