#pragma once

#include "view/SceneNodeLookup.h"

// Named children of a result error box: the sign icons, the tolerance backgrounds, the
// value label with its per-distance label, and the offset and angle parts. The label nodes
// carry the text and image the view layer draws. Each is called like a function on a
// node: GetLabel(box).
namespace TransformExtensions {

using SceneNodeLookup::Child;

inline constexpr Child<"WithinNegative"> GetWithinNegativeIcon{};
inline constexpr Child<"WithinPositive"> GetWithinPositiveIcon{};
inline constexpr Child<"OutsideNegative"> GetOutsideNegativeIcon{};
inline constexpr Child<"OutsidePositive"> GetOutsidePositiveIcon{};
inline constexpr Child<"Within"> GetWithinTolBackground{};
inline constexpr Child<"OneTol"> GetOneTolBackground{};
inline constexpr Child<"TwoTol"> GetTwoTolBackground{};
inline constexpr Child<"Positive"> GetPositiveIcon{};
inline constexpr Child<"Negative"> GetNegativeIcon{};
inline constexpr Child<"LabelBackground"> GetLabelBackground{};
inline constexpr Child<"Label"> GetLabel{};
inline constexpr Child<"Label/PerdistLabel"> GetPerdistLabel{};
inline constexpr Child<"Offset"> GetOffset{};
inline constexpr Child<"Angular"> GetAngular{};

// Shows the icon and background of an error level (-3 to 3) and hides the others: the
// sign icon is WithinNegative at -1, WithinPositive at 0 and 1, OutsideNegative/Positive
// beyond; the background is Within for -1 to 1, OneTol at ±2, TwoTol beyond.
template <SceneNode N>
void RenderToleranceLevel(N* box, int level) {
    const auto show = [box](const auto& get, bool visible) {
        if (N* part = get(box))
            part->setActive(visible);
    };
    show(GetWithinNegativeIcon, level == -1);
    show(GetWithinPositiveIcon, level == 0 || level == 1);
    show(GetOutsideNegativeIcon, level < -1);
    show(GetOutsidePositiveIcon, level > 1);
    show(GetWithinTolBackground, level >= -1 && level <= 1);
    show(GetOneTolBackground, level == -2 || level == 2);
    show(GetTwoTolBackground, level < -2 || level > 2);
}

}  // namespace TransformExtensions
