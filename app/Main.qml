import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import ShaftAlign.App

ApplicationWindow {
    id: window
    width: 1920
    height: 1080
    visible: true
    title: AppShell.productName
    Material.theme: Material.Dark
    Material.accent: Material.Amber
    color: "#1b2026"

    Rectangle {
        id: header
        objectName: "header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 72
        color: "#11151a"
        Label {
            objectName: "productLabel"
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            text: AppShell.productName
            font.pixelSize: 32
            font.bold: true
        }
        Label {
            objectName: "sceneLabel"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            text: AppShell.sceneName === "vy_diz" ? qsTr("Vertical machines") : qsTr("Horizontal machines")
            font.pixelSize: 26
        }
    }
}
