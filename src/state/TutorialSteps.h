#pragma once

#include "base/Signal.h"

namespace ovandrel {

/// The tutorial as the code beneath it knows it. A step of the player's that moves the tutorial on raises the stage
/// and runs it through `reach`; a hint that leaves the stage as it is runs through `show`. The tutorial connects
/// `run` to its stage scripts.
class TutorialSteps {
public:
    /// Runs the script of a stage, or of a hint numbered outside the stages.
    static inline Signal<int> run;

    /// When the tutorial stands at `from`, raises it to `to` and runs that stage; says whether it did.
    static bool reach(int from, int to);
    /// Runs the script `script` without changing the stage.
    static void show(int script) { run.emit(script); }
};

}  // namespace ovandrel
