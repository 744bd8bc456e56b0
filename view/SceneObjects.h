#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <memory>
#include <optional>

#include "core/dispatch/IScene.h"
#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/Spline.h"

class CameraTarget;
class MatrixBlender;
class OffAxisProjection;

// The running workflow's 3D scene as the presentation code reaches it: objects by fixed
// paths from the loaded scene's root ("MainDistTargets/s2m"), and the presentation
// components those objects carry. A component is described in the object's scene-data
// properties and made once per object on first use, so every scene that finds the same
// object shares the same perspective or transition.
//
// Scene-data properties of the components (paths are relative to the object, else to the
// root):
//   "perspective":  { "cameraTarget": "<path of the look-at object>" }
//   "transition":   { "from": "<perspective path>", "to": "<perspective path>",
//                     "duration": 1.0, "reverse": false,
//                     "path": "<spline path>" or [[x, y, z], ...],
//                     "targetPath": same forms (optional),
//                     "curve": "easeInOut" | "linear" | [[t, v], ...] }
//   "spline":       [[x, y, z], ...]   points in the object's own space
//   "cameraTarget": { "cameraPosition": "<path>" }
//   "offAxisProjection": { "projectionScreen": "<path>", "viewportHeight": 1.0 }
namespace SceneObjects {

// Reads the perspectives and transitions of every object below root at once.
void SetRoot(platform::Node* root);
platform::Node* Root();

// The object at path below the root; null when absent or when no scene is loaded.
platform::Node* Find(QStringView path);
// A path looked up below from first, then below the root.
platform::Node* Resolve(const platform::Node* from, QStringView path);
// A new empty object under the root (or, with no scene loaded, under a holder that lives
// until the statics are reset).
platform::Node* Create(const QString& name);

// The perspective the object carries; null for a null object or one without.
PerspectivePtr PerspectiveOf(platform::Node* node);
// Gives the object a new perspective with no camera target (objects made at run time).
PerspectivePtr AddPerspective(platform::Node* node);
// The object a perspective sits on; null for one made without an object.
platform::Node* ObjectOf(const Perspective* perspective);
// The object's name, empty for none.
QString NameOf(const Perspective* perspective);

TransitionPtr TransitionOf(platform::Node* node);
std::shared_ptr<CameraTarget> CameraTargetOf(platform::Node* node);
OffAxisProjection* OffAxisProjectionOf(platform::Node* node);
// Every camera object has one, made on first use.
MatrixBlender* BlenderOf(platform::Node* node);

// The spline an object describes, in world coordinates; none when it describes none.
std::optional<platform::Spline> SplineOf(const platform::Node* node);
// A spline given by a path to a spline object or by its points in world coordinates.
std::optional<platform::Spline> SplineFrom(const platform::Node* from, const QVariant& value);
// "easeInOut", "linear" or a list of [time, value] keys with smooth tangents; anything else
// is the empty curve (linear progress).
platform::AnimationCurve CurveFrom(const QVariant& value);
// [x, y, z] as a vector; the fallback for anything else.
QVector3D VectorFrom(const QVariant& value, const QVector3D& fallback = {});

}  // namespace SceneObjects
