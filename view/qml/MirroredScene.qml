import QtQuick
import QtQuick3D as Q3D
import ShaftAlign.View

// The node graph as its mirror copies it: a model per shown mesh or line segment, and the
// lights. The window's 3D view and the camera pictures draw it alike.
Q3D.Node {
    id: root
    required property SceneMirror mirror

    Q3D.Repeater3D {
        model: root.mirror.models
        delegate: Q3D.Model {
            id: mesh
            required property var model
            source: model.source
            position: model.position
            rotation: model.rotation
            scale: model.scale
            materials: Q3D.PrincipledMaterial {
                baseColor: mesh.model.color
                opacity: mesh.model.opacity
                metalness: mesh.model.metalness
                roughness: mesh.model.roughness
                alphaMode: mesh.model.opacity < 1 ? Q3D.PrincipledMaterial.Blend : Q3D.PrincipledMaterial.Opaque
            }
        }
    }
    Q3D.Repeater3D {
        model: root.mirror.directionalLights
        // The mirror's quality level decides the shadows of every light.
        onObjectAdded: (index, object) => {
            const light = object as Q3D.DirectionalLight
            light.castsShadow = Qt.binding(() => root.mirror.shadows)
            light.shadowMapQuality = Qt.binding(() => root.mirror.shadowMapQuality)
        }
        delegate: Q3D.DirectionalLight {
            required property var model
            rotation: model.rotation
            color: model.color
            brightness: model.brightness
            ambientColor: Qt.rgba(0.12, 0.12, 0.14, 1)
        }
    }
    Q3D.Repeater3D {
        model: root.mirror.pointLights
        delegate: Q3D.PointLight {
            required property var model
            position: model.position
            color: model.color
            brightness: model.brightness
        }
    }
}
