#pragma once

// The shared command table. Each workflow registers its own navigator beside it
// (ZevNavigators::Register, DizNavigators::Register).
namespace Navigators {

// Registers the shared navigator with ContextConfiguration. The composition calls it
// once, with its workflow's, before any AppScene is started (the tables are built when
// the scene's controller is created).
void RegisterGlobal();

}  // namespace Navigators
