#pragma once

namespace ovandrel {

/// The system's requests that the game end: SIGTERM, SIGINT and SIGHUP. Once installed, the first of them is noted
/// and the game ends at the end of its frame as the player's own Leave ends it, with everything stored; a program
/// that waits for input outside the frames watches `wakeHandle` to hear one at once.
class StopSignals {
public:
    /// Takes over the three signals for the rest of the process; calling it again changes nothing.
    static void install();
    /// Whether one of them came.
    static bool requested();
    /// A descriptor that turns readable when one came, for `poll`; -1 before `install`.
    static int wakeHandle();
};

}  // namespace ovandrel
