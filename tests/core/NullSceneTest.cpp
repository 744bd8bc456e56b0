/*
 * Checks that a fresh NullScene ignores a state change and answers queries with inactive, empty or
 * newly made values, never with a null viewpoint.
 */
#include <gtest/gtest.h>

#include "core/dispatch/NullScene.h"

namespace {

TEST(NullScene, IsAlwaysReadyAndGivesNewEmptyViewpoints) {
    NullScene scene;
    EXPECT_TRUE(scene.IsReady());
    EXPECT_FALSE(scene.IsInTransition());
    EXPECT_EQ(scene.SetSceneState(SceneState::Active), SceneState::Inactive);
    EXPECT_EQ(scene.GetSceneState(), SceneState::Inactive);
    EXPECT_EQ(scene.FindTransition(nullptr, nullptr), nullptr);
    EXPECT_TRUE(scene.GetPerspectives().isEmpty());

    const PerspectivePtr next = scene.GetNextPerspective();
    ASSERT_NE(next, nullptr);
    // next is still held, so a new object cannot reuse its address.
    EXPECT_NE(scene.GetNextPerspective(), next);
    EXPECT_NE(scene.GetPreviousPerspective(), next);
    EXPECT_NE(scene.GetPerspectiveAtIndex(0), nullptr);
    EXPECT_EQ(next->CameraTarget, nullptr);
}

}  // namespace
