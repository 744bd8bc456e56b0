#pragma once

// Which product runs: the horizontal one or the vertical one. One binary runs both
// workflows, so the running scene tells the product; without a scene it is the
// horizontal one.
namespace ProductVariant {

bool IsZEV();

}  // namespace ProductVariant
