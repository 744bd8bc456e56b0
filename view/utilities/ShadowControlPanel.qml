import QtQuick
import ShaftAlign.View

// The developer's shadow switch: three tiers of the 3D view's quality level.
Item {
    id: root
    anchors.fill: parent

    Rectangle {
        objectName: "ShadowControl"
        visible: ShadowManager.controlShown
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: column.implicitWidth + 2 * Theme.spacing
        height: column.implicitHeight + 2 * Theme.spacing
        radius: Theme.radius
        color: "#e6232a32"
        border.color: Theme.outline
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 8
            Row {
                spacing: 8
                Text {
                    text: qsTr("Shadows, quality level")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: "QualityLevel"
                    text: ShadowManager.qualityLevel
                    color: Theme.text
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
            Row {
                spacing: 8
                AppButton { objectName: "ShadowTier0"; text: qsTr("Fine"); onClicked: ShadowManager.SetShadow(0) }
                AppButton { objectName: "ShadowTier1"; text: qsTr("Plain"); onClicked: ShadowManager.SetShadow(1) }
                AppButton { objectName: "ShadowTier2"; text: qsTr("Off"); onClicked: ShadowManager.SetShadow(2) }
            }
        }
    }
}
