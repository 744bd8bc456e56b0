#pragma once

class Composition;
class WalkRunner;

// The walk steps that reach into the running workflow: commands, model
// properties, dimensions, measurement points and results.
void addWorkflowWalkSteps(WalkRunner& runner, Composition& composition);
