// "solve CODE NUMBER": the solver's verdict on a deal, and for a win the
// actions as a pointer script that "play CODE NUMBER" replays; "solve CODE
// --deals A-B": one line per deal and a summary of times and speed.
#pragma once

namespace tablerun {

// argv[0] is "solve".
int fnSolveCommand(int argc, char** argv);

}  // namespace tablerun
