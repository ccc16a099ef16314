#pragma once

namespace ovandrel {

class DeviceClock;
class Preferences;

/// The services of the system that the game state keeps its things in: the preferences store of the save, its
/// backup and the logs, and the device clock of the last save. The game puts them in place at start-up.
class StateServices {
public:
    static void use(Preferences& preferences, DeviceClock& clock);

    /// A fault when nothing was put in place.
    static Preferences& preferences();
    static DeviceClock& clock();
};

}  // namespace ovandrel
