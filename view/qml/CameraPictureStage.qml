import QtQuick
import QtQuick3D as Q3D
import ShaftAlign.View

// What a camera picture is drawn from, offscreen at the picture's size: the mirrored scene
// through the mirror's camera, with the look of the window's 3D view.
Item {
    id: root
    required property SceneMirror mirror

    Q3D.View3D {
        anchors.fill: parent
        camera: camera
        environment: MirrorEnvironment {}

        MirroredScene {
            mirror: root.mirror
        }
        Q3D.CustomCamera {
            id: camera
            position: root.mirror.cameraPosition
            rotation: root.mirror.cameraRotation
            projection: root.mirror.cameraProjection
        }
    }
}
