#pragma once

namespace ovandrel {

class GameObject;

/// The busy overlay: a shade over the whole screen that takes every touch, and the word with its dots on a pill.
class LoadingTemplate {
public:
    static void build(GameObject& holder);
};

}  // namespace ovandrel
