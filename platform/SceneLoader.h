#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/Node.h"

namespace platform {

// Loads a scene description (JSON, packaged as assets/scenes/<name>.json) into a
// node tree. The returned root is named after the scene; the described top-level
// nodes are its children, so paths such as "Motor/Feet/F1" are found from it.
//
// Scene units: 1 unit = 100 mm. Right-handed, y up; the horizontal machine train
// runs along x with the movable machine on +x, and its front faces +z.
//
// Format:
//   { "about": "free text",
//     "templates": { "<template name>": <node>, ... },
//     "nodes": [ <node>, ... ] }
// <node> (every key optional except a name, which a template may supply):
//   "name":       "Motor"
//   "template":   "<template name>"  start from a copy of that template; the keys
//                 below then replace the template's values (inside a component and
//                 in "properties" key by key), "children" are appended to the
//                 template's children
//   "position":   [x, y, z]          local, scene units
//   "rotation":   [x, y, z]          local Euler angles, degrees (Node::setLocalEulerAngles)
//   "scale":      [x, y, z] or s
//   "lookAt":     [x, y, z]          a world point the node is turned to face (-Z)
//                                    once the whole scene stands; replaces "rotation"
//   "active":     true
//   "mesh":       { "shape": "Cube" | "Sphere" | "Cylinder" | "Cone" | "Plane",
//                   "size": [x, y, z] }
//   "material":   { "color": "#rrggbb" | "#aarrggbb" | SVG name, "alpha": 1,
//                   "floats": { "_Alpha": 0.5 }, "colors": { "_Color": "#ffffff" } }
//   "camera":     { "fieldOfView": 60, "near": 0.3, "far": 1000, "aspect": 1.78,
//                   "enabled": true }
//   "line":       { "points": [[x, y, z], ...], "worldSpace": false, "width": 0.1,
//                   "startWidth": 1, "endWidth": 1, "color": "#ffffff" }
//   "light":      { "kind": "Directional" | "Point", "color": "#ffffff",
//                   "brightness": 1, "enabled": true }
//   "properties": { any JSON }        copied into Node::properties()
//   "children":   [ <node>, ... ]
//
// Bad input never stops the app: a missing file or malformed JSON gives nullptr,
// a node with a wrong value is left out with its children, an unknown key is
// ignored; each is written to the log (app.platform) with the scene's name.
class SceneLoader {
public:
    // The packaged scene "scenes/<name>".
    static std::unique_ptr<Node> load(const QString& name);
    // A description given as text; sceneName names the root and the log lines.
    static std::unique_ptr<Node> fromJson(const QByteArray& json, const QString& sceneName);
};

}  // namespace platform
