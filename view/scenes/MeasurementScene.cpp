/*
 * Sets up the perspectives of the distance entry and the camera moves between them, and translates
 * between perspective names and objects. One table ties each name to its member and its object
 * path; filling the members, finding one by name and naming the current one all walk it, so a new
 * distance needs a member and a table entry. Set-up runs in a fixed order: the base scene, the
 * perspectives, then the transitions, whose root depends on how the screen is turned at that
 * moment.
 */
#include "view/scenes/MeasurementScene.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "view/SceneObjects.h"

// Does the whole set-up, so the scene is ready once made. No shared_ptr owns the object yet, so
// shared_from_this, and with it Scene(), cannot be used in here.
MeasurementScene::MeasurementScene(platform::AnimationCurve curve,
                                   std::function<void()> onStateChangeCallback) {
    Initialize(std::move(curve), std::move(onStateChangeCallback));
}

void MeasurementScene::Initialize(platform::AnimationCurve curve,
                                  std::function<void()> onStateChangeCallback) {
    WorkflowScene::Initialize(std::move(curve), std::move(onStateChangeCallback));
    InitializePerspectives();
    // Without a model the unflipped set is taken. The flag is read only here, so a later turn of
    // the screen needs a new InitializeTransitions call with the other root.
    const AppModel* model = Context::GetModel();
    InitializeTransitions(model && model->ScreenFlipped ? QStringLiteral("Measurement_Flipped")
                                                        : QStringLiteral("Measurement"));
}

namespace {

using Field = PerspectivePtr MeasurementScene::*;

// One row of the table: the public name, the member it fills, held as a pointer to member so one
// loop can serve them all, and the path below "MainDistTargets/".
struct Entry {
    const char* name;
    Field field;
    const char* path;
};

// In list order; the spacer-shaft entries repeat the S-M and C-M objects.
const Entry kPerspectives[] = {
    {"StationaryToMovable", &MeasurementScene::StationaryToMovable, "s2m"},
    {"CenterToMovable", &MeasurementScene::CenterToMovable, "c2m"},
    {"MovableToFoot", &MeasurementScene::MovableToFoot, "m2f"},
    {"FootToFoot", &MeasurementScene::FootToFoot, "f2f"},
    {"FootStationaryToFoot", &MeasurementScene::FootStationaryToFoot, "fs2f"},
    {"FootStationaryToFootStationary", &MeasurementScene::FootStationaryToFootStationary, "fs2fs"},
    {"SpacerShaft", &MeasurementScene::SpacerShaft, "s2m"},
    {"SpacerShaftToMovable", &MeasurementScene::SpacerShaftToMovable, "c2m"},
    {"MultiFoot0ToFoot1", &MeasurementScene::MultiFoot0ToFoot1, "MultipleFeet/Feet1"},
    {"MultiFoot1ToFoot2", &MeasurementScene::MultiFoot1ToFoot2, "MultipleFeet/Feet2"},
    {"MultiFoot2ToFoot3", &MeasurementScene::MultiFoot2ToFoot3, "MultipleFeet/Feet3"},
    {"MultiFoot3ToFoot4", &MeasurementScene::MultiFoot3ToFoot4, "MultipleFeet/Feet4"},
    {"MultiFoot4ToFoot5", &MeasurementScene::MultiFoot4ToFoot5, "MultipleFeet/Feet5"},
    {"MultiFoot0ToFoot1B", &MeasurementScene::MultiFoot0ToFoot1B, "MultipleFeet/Feet1B"},
    {"MultiFoot1ToFoot2B", &MeasurementScene::MultiFoot1ToFoot2B, "MultipleFeet/Feet2B"},
    {"MultiFoot2ToFoot3B", &MeasurementScene::MultiFoot2ToFoot3B, "MultipleFeet/Feet3B"},
};

}  // namespace

std::shared_ptr<IMeasurementScene> MeasurementScene::Make(
    const platform::AnimationCurve& curve, std::function<void()> onStateChangeCallback) {
    // Ownership by shared_ptr is required, since Scene() hands out shared_from_this.
    return std::make_shared<MeasurementScene>(curve, std::move(onStateChangeCallback));
}

void MeasurementScene::InitializePerspectives() {
    for (const Entry& e : kPerspectives) {
        // For example, the path "m2f" looks up "MainDistTargets/m2f" and stores the result in
        // MovableToFoot.
        this->*e.field = PerspectiveAt(QStringLiteral("MainDistTargets/") + QLatin1String(e.path));
        // Table order becomes the order in which the scene receives its perspectives; SpacerShaft,
        // with the path "s2m" again, comes seventh.
        AddPerspective(this->*e.field);
    }
}

PerspectivePtr MeasurementScene::PerspectiveNamed(const QString& name) const {
    for (const Entry& e : kPerspectives) {
        if (name == QLatin1String(e.name))
            return this->*e.field;
    }
    // An unknown name gives null, which the two name-based overloads below pass on to the base
    // scene as it is.
    return nullptr;
}

QString MeasurementScene::CurrentPerspectiveName() {
    const PerspectivePtr current = GetCurrentPerspective();
    for (const Entry& e : kPerspectives) {
        // The test of current keeps an unset member from matching when there is no current
        // perspective. The first match wins, so an object shared by two entries is reported as
        // "StationaryToMovable" and not as "SpacerShaft".
        if (current && this->*e.field == current)
            return QLatin1String(e.name);
    }
    return QString();
}

void MeasurementScene::GoToPerspective(const QString& name) {
    WorkflowScene::GoToPerspective(PerspectiveNamed(name));
}

void MeasurementScene::SetCurrentPerspective(const QString& name) {
    WorkflowScene::SetCurrentPerspective(PerspectiveNamed(name));
}

void MeasurementScene::InitializeTransitions(const QString& root) {
    // Cleared first, so that a second call with another root replaces the moves instead of adding
    // to them.
    ClearTransitions();
    const QString base = QStringLiteral("Transitions/") + root;
    // Each path starts with a slash and is joined to the base directly: "Transitions/Measurement"
    // and "/S2M_C2M" give "Transitions/Measurement/S2M_C2M".
    for (const char* path :
         {"/S2M_C2M", "/C2M_M2F", "/M2F_F2F", "/FS2FS_FS2F", "/F2F_FS2FS",
          "/MultipleFeet/MultipleFeet0ToFeet1", "/MultipleFeet/MultipleFeet1ToFeet2",
          "/MultipleFeet/MultipleFeet2ToFeet3", "/MultipleFeet/MultipleFeet3ToFeet4",
          "/MultipleFeet/MultipleFeet4ToFeet5", "/MultipleFeet/MultipleFeet0ToFeet1B",
          "/MultipleFeet/MultipleFeet1ToFeet2B", "/MultipleFeet/MultipleFeet2ToFeet3B"})
        AddTransition(GetTransitionFromName(base + QLatin1String(path)));
    // These two names carry no slash, as the bare name is also used in the log line; the slash is
    // put in when the path is built.
    for (const char* name : {"Config_C2M", "Config_M2F"}) {
        TransitionPtr t = GetTransitionFromName(base + u'/' + QLatin1String(name));
        if (!t)
            platform::Log::debug(lcView(), QLatin1String(name) + QStringLiteral(" is null"));
        AddTransition(t);
    }
}

TransitionPtr MeasurementScene::GetTransitionFromName(const QString& path) {
    return BoundTransitionAt(path);
}

platform::Node* MeasurementScene::GetCameraTargetFromName(const QString& name) {
    // Looks from the cheapest source to the last resort: the lookup by name, then the tree below
    // the root if there is one, and only then a new object. A misspelt name therefore raises no
    // error here but yields a new, empty target.
    if (platform::Node* found = SceneObjects::Find(name))
        return found;
    if (platform::Node* root = SceneObjects::Root()) {
        if (platform::Node* found = root->findInDescendants(name))
            return found;
    }
    return SceneObjects::Create(name);
}
