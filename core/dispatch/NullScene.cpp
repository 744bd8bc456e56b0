/*
 * Answers perspective queries with a new Perspective, so callers get a non-null pointer whose
 * CameraTarget is null.
 */
#include "core/dispatch/NullScene.h"

PerspectivePtr NullScene::GetNextPerspective() {
    return std::make_shared<Perspective>();
}

PerspectivePtr NullScene::GetPreviousPerspective() {
    return std::make_shared<Perspective>();
}

PerspectivePtr NullScene::GetPerspectiveAtIndex(int) {
    return std::make_shared<Perspective>();
}
