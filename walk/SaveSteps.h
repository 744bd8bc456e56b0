#pragma once

class SaveManager;

namespace walk {

class WalkRunner;

// The steps of saving a measurement: `save` starts a save as the result screen's save
// button does and prints `saved=true` or `saved=false` when it ends; `type TEXT` sets
// the text of the open text field; `file PATH [LINE]` fails unless the data folder
// holds PATH and, with LINE, that line ("\t" stands for a TAB; "~TEXT" a line holding
// TEXT). save is null where the workflow keeps no measurements.
void AddSaveSteps(WalkRunner& runner, SaveManager* save);

}  // namespace walk
