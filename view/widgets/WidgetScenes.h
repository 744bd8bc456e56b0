#pragma once

#include "core/dispatch/IScene.h"

namespace ViewControllers::Widgets {

// The running workflow's own scenes that the shared widgets' rules name (by exact type):
// the workflow's composition answers for the scene types only it has.
class WidgetScenes {
public:
    virtual ~WidgetScenes() = default;
    // A scene on which the units measure, so the stop signs show each unit's hit.
    virtual bool IsMeasuring(const IScene* scene) const = 0;
    // A scene of the workflow's on which the logo shows, besides the shared ones.
    virtual bool ShowsLogo(const IScene* scene) const = 0;
};

}  // namespace ViewControllers::Widgets

// Whether the scene is of exactly one of the shared scene types of the live widgets'
// rules (a derived type does not count).
namespace LiveWidgetScenes {
bool IsSample(const IScene* scene);
bool IsReview(const IScene* scene);
bool IsMachineList(const IScene* scene);
}  // namespace LiveWidgetScenes
