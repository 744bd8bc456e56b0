#pragma once

#include "walk/WalkRunner.h"

class AppShell;

// The polar plot's developer view in a window of its own, in place of a workflow: its
// scene ("polar_plot") in the shell's mirror, ticked by the shell. With a walk file it runs
// the walk and returns its result; otherwise the app's event loop.
int RunPolarPlot(AppShell& shell, const walk::WalkRunner::Options& walk);
