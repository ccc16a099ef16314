#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace ovandrel {

class GameObject;
class Transform;

/// Fills a new object made from a template: its components, their fields and its children.
using TemplateBuilder = std::function<void(GameObject&)>;

/// The object templates of the game, by path ("Sheep/AA01001"). Later code registers them; anyone may make objects
/// from them.
class Templates {
public:
    /// Registers, or replaces, the template at `path`.
    static void add(std::string path, TemplateBuilder build);
    static bool has(std::string_view path);
    static void clear();

    /// A new object from the template at `path`, named after its last part, standing at `position` under `parent`
    /// (or at the top of the active scene). Its components are created once the whole tree is built. None when no
    /// template has that path.
    static GameObject* instantiate(std::string_view path, Vec3 position = Vec3(0), Transform* parent = nullptr);
};

}  // namespace ovandrel
