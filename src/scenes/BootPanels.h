#pragma once

#include "scenes/Theme.h"

namespace ovandrel {

class OvandarInit;
class Transform;

/// The panels of the title scene: the new account's pass, the recovery, the name entry, the two alerts. Each starts
/// hidden.
class BootPanels {
public:
    /// The id and password of a new account, with a snapshot button; `passClose` closes it.
    static GameObject& passPanel(Transform& root);
    /// The id and password inputs and the recovery button, which shows `choices` again when it is refused.
    static GameObject& recoverPanel(Transform& root);
    /// The name the player signs in with.
    static GameObject& namePanel(Transform& root);
    /// Login failed for good; its button restarts the game.
    static GameObject& offlineAlert(Transform& root, OvandarInit& boot);
    /// A newer version is out; its button opens the download page.
    static GameObject& oldVersionAlert(Transform& root, OvandarInit& boot);
};

}  // namespace ovandrel
