import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick3D as Q3D
import ShaftAlign.View

// The polar plot's developer window: the plot's own 3D view on the left, its sliders and
// buttons on the right. A swipe over the 3D view flips the plot.
ApplicationWindow {
    id: window
    required property PolarPlotView plot
    width: plot.windowWidth
    height: plot.windowHeight
    visible: true
    title: qsTr("Polar plot")
    Material.theme: Material.Dark
    Material.accent: Theme.accent
    color: Theme.backdrop

    Q3D.View3D {
        id: view3d
        objectName: "polarView3d"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: window.plot.viewWidth
        camera: plotCamera
        importScene: plotScene
        onWidthChanged: window.plot.mirror.viewSize = Qt.size(width, height)
        onHeightChanged: window.plot.mirror.viewSize = Qt.size(width, height)
        environment: MirrorEnvironment {
            clearColor: window.plot.mirror.clearColor
        }
        Q3D.CustomCamera {
            id: plotCamera
            position: window.plot.mirror.cameraPosition
            rotation: window.plot.mirror.cameraRotation
            projection: window.plot.mirror.cameraProjection
        }
    }
    MirroredScene {
        id: plotScene
        mirror: window.plot.mirror
    }

    // One slider with its caption: it reports the value the finger moved it to.
    component PlotSlider: Column {
        id: row
        required property string name
        property alias caption: label.text
        property real to: 1
        property real stepSize: 1
        property real value: 0
        signal moved(real value)
        spacing: 4
        width: parent.width
        Label {
            id: label
            objectName: row.name + "Text"
            font.pixelSize: Theme.fontBody
            color: Theme.text
        }
        Slider {
            objectName: row.name + "Slider"
            width: parent.width
            from: 0
            to: row.to
            stepSize: row.stepSize
            value: row.value
            snapMode: Slider.SnapAlways
            onMoved: row.moved(value)
        }
    }

    Column {
        objectName: "polarControls"
        anchors { left: view3d.right; right: parent.right; top: parent.top; margins: Theme.margin * 2 }
        spacing: Theme.spacing * 2

        PlotSlider {
            name: "Lines"
            caption: window.plot.linesText
            to: window.plot.linesMax
            stepSize: 1
            value: window.plot.lines
            onMoved: (value) => window.plot.setLines(value)
        }
        PlotSlider {
            name: "Tolerance"
            caption: window.plot.toleranceText
            to: window.plot.toleranceMax
            stepSize: window.plot.toleranceStep
            value: window.plot.tolerance
            onMoved: (value) => window.plot.setTolerance(value)
        }
        PlotSlider {
            name: "Radians"
            caption: window.plot.radiansText
            to: window.plot.angleMax
            stepSize: window.plot.angleStep
            value: window.plot.angle
            onMoved: (value) => window.plot.setAngle(value)
        }
        PlotSlider {
            name: "Magnitude"
            caption: window.plot.magnitudeText
            to: window.plot.magnitudeMax
            stepSize: window.plot.magnitudeStep
            value: window.plot.magnitude
            onMoved: (value) => window.plot.setMagnitude(value)
        }
        Row {
            spacing: Theme.spacing
            AppButton { objectName: "AddPointButton"; text: qsTr("Add point"); onClicked: window.plot.addPoint() }
            AppButton { objectName: "ClearPointsButton"; text: qsTr("Clear"); onClicked: window.plot.clearPoints() }
            AppButton {
                objectName: "FlipButton"
                text: qsTr("Flip")
                onClicked: window.plot.flip()
            }
        }
        Label {
            objectName: "PointsText"
            text: window.plot.pointsText
            font.pixelSize: Theme.fontBody
            color: Theme.textMuted
        }
    }
}
