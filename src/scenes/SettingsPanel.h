#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the settings panel on the farm's interface, hidden: the sound and music sliders, the three language
/// buttons, the name-tag choice, and the buttons to confirm and to log out.
GameObject& addSettingsPanel(Transform& interface);

}  // namespace ovandrel
