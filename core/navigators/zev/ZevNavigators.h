#pragma once

// The horizontal workflow's command table.
namespace ZevNavigators {

// Registers the shared navigator and the navigator of "vy_zev" with ContextConfiguration,
// before any AppScene of the workflow is started.
void Register();

}  // namespace ZevNavigators
