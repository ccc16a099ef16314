#pragma once

#include <string>

namespace ovandrel {

class GameObject;

/// The speaker's window: a cream box low on the screen for the typed line, the speaker's portrait above its left
/// end, and the markers for "more to come" and "the end". While it shows it keeps touches from the farm.
class DialogTemplate {
public:
    /// The guide, who speaks unless the farm sets another portrait.
    static constexpr const char* kSpeaker = "Art/Characters/Portraits/luna.svg";

    static void build(GameObject& holder);
};

}  // namespace ovandrel
