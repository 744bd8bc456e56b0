#pragma once

// The command tables of both workflows.
namespace Navigators {

// Registers the shared navigator and the navigators of "vy_zev" and "vy_diz" with
// ContextConfiguration. The composition calls it once, before any AppScene is
// started (the tables are built when the scene's controller is created).
void RegisterAll();

}  // namespace Navigators
