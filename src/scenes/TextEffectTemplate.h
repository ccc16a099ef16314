#pragma once

namespace ovandrel {

class GameObject;

/// The floating texts and the notice line, on an interface of their own above every scene's.
class TextEffectTemplate {
public:
    static void build(GameObject& service);
    /// One floating text: as wide as the screen allows, shrinking to fit it, outlined so that it reads anywhere.
    static void buildFloatingText(GameObject& text);
};

}  // namespace ovandrel
