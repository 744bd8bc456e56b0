#pragma once

// The vertical workflow's command table.
namespace DizNavigators {

// Registers the shared navigator and the navigator of "vy_diz" with ContextConfiguration,
// before any AppScene of the workflow is started.
void Register();

}  // namespace DizNavigators
