#pragma once

namespace ovandrel {

class GameObject;
class Transform;

/// Lays out the inspection panel, hidden: the sheep's name on the banner, its portrait on a meadow, the breed and
/// stars, the hunger, happiness and health bars, the favourite foods and the row of care and sale buttons. After a
/// sale the sell button opens `soldPanel`.
GameObject& addInspectionPanel(Transform& panels, GameObject& soldPanel);

}  // namespace ovandrel
