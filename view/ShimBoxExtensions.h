#pragma once

#include "view/SceneNodeLookup.h"

// Named children of a shim box: the add and remove arrows in three sizes and the feet-lock
// markers. Each is called like a function on a node: GetAddArrow(box).
namespace ShimBoxExtensions {

using SceneNodeLookup::Child;
using SceneNodeLookup::FirstChild;

inline constexpr Child<"Add"> GetAddArrow{};
inline constexpr Child<"Remove"> GetRemoveArrow{};
inline constexpr Child<"AddMedium"> GetMediumAddArrow{};
inline constexpr Child<"RemoveMedium"> GetMediumRemoveArrow{};
inline constexpr Child<"AddSmall"> GetSmallAddArrow{};
inline constexpr Child<"RemoveSmall"> GetSmallRemoveArrow{};
inline constexpr FirstChild<"LockedFS2", "LockedFS1", "LockedF1", "LockedF2"> GetLocked{};
inline constexpr FirstChild<"UnlockedFS2", "UnlockedFS1", "UnlockedF1", "UnlockedF2"> GetUnlocked{};

}  // namespace ShimBoxExtensions
