import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// One line of a check list: a text and a mark that is either good (a green
// circle with a tick) or failed (a red octagon with a cross).
RowLayout {
    id: root
    property string text
    property bool ok: true
    property string okName
    property string failName
    spacing: Theme.spacing
    Layout.fillWidth: true
    Text {
        Layout.fillWidth: true
        text: root.text
        color: Theme.text
        font.pixelSize: Theme.fontBody + 2
    }
    Icon {
        objectName: root.okName
        visible: root.ok
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        name: "within"
        color: Theme.within
    }
    Icon {
        objectName: root.failName
        visible: !root.ok
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        name: "beyond"
        color: Theme.beyond
    }
}
