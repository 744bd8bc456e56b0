#pragma once

#include <optional>

// Pairs of live values and arrows: x the horizontal plane, y the vertical plane.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vector2Int {
    int x = 0;
    int y = 0;
};

// A signed tolerance level per plane; empty when the value is missing (no result).
struct LevelVector2 {
    std::optional<int> x;
    std::optional<int> y;
};
