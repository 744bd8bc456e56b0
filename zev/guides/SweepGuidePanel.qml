import QtQuick
import QtQuick3D as Q3D
import ShaftAlign.View
import ShaftAlign.Zev

// The sweep guide's panel: a live picture of the guide's two small units going round
// the way the sweep turns the shafts, drawn through the sweep camera, and a disc that
// fills with the progress.
Rectangle {
    id: root
    objectName: "SweepGuidePanel"
    // The 3D scene its live picture is drawn from, and the mirror that gives the
    // sweep camera's pose; set as the panel is made.
    property Q3D.Node scene: null
    property SceneMirror mirror: null
    readonly property SweepGuidePopup sweep: GuideOverlays.sweep
    visible: root.sweep !== null && root.sweep.visible
    width: image.width + 2 * Theme.spacing
    height: title.height + image.height + 3 * Theme.spacing
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.outline

    Text {
        id: title
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.spacing }
        text: qsTr("Turn the shafts slowly")
        color: Theme.text
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    // The sweep camera's live picture of the guide's two units.
    Q3D.View3D {
        id: image
        objectName: "SweepGuideImage"
        anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.spacing }
        width: root.sweep ? root.sweep.imageSize.width * 0.8 : 0
        height: root.sweep ? root.sweep.imageSize.height * 0.8 : 0
        importScene: root.scene
        camera: sweepCamera
        environment: Q3D.SceneEnvironment {
            backgroundMode: Q3D.SceneEnvironment.Color
            clearColor: Theme.backdrop
            antialiasingMode: Q3D.SceneEnvironment.MSAA
        }
        Q3D.CustomCamera {
            id: sweepCamera
            position: root.mirror ? root.mirror.textureCameraPosition : Qt.vector3d(0, 0, 0)
            rotation: root.mirror ? root.mirror.textureCameraRotation : Qt.quaternion(1, 0, 0, 0)
            projection: root.mirror ? root.mirror.textureCameraProjection : Qt.matrix4x4()
        }

        // The progress disc: fills from the start angle the way the sweep turns.
        Canvas {
            id: disc
            objectName: "SweepProgressDisc"
            visible: root.sweep !== null && root.sweep.progressShown
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
            width: 120
            height: 120
            property real progress: root.sweep ? root.sweep.progress : 0
            onProgressChanged: requestPaint()
            onVisibleChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                const r = width / 2
                ctx.reset()
                ctx.fillStyle = Theme.surfaceHigh
                ctx.beginPath()
                ctx.arc(r, r, r - 2, 0, 2 * Math.PI)
                ctx.fill()
                if (!root.sweep)
                    return
                const start = (root.sweep.startAngle - 90) * Math.PI / 180
                const sweepAngle = 2 * Math.PI * progress
                const cw = root.sweep.clockwise
                ctx.fillStyle = Theme.accent
                ctx.beginPath()
                ctx.moveTo(r, r)
                ctx.arc(r, r, r - 2, start, cw ? start + sweepAngle : start - sweepAngle, !cw)
                ctx.closePath()
                ctx.fill()
            }
        }
    }
}
