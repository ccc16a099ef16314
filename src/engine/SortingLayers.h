#pragma once

#include <string>
#include <string_view>

namespace ovandrel {

/// The named layers that order what renderers draw, back to front. Each has an id that never changes and a place in
/// the order; "Default" (id 0) is there from the start.
class SortingLayers {
public:
    static constexpr int kDefault = 0;

    /// Adds a layer in front of all others and returns its id; a name that exists keeps its id.
    static int add(std::string name);
    /// The id of the layer of that name, or none.
    static int id(std::string_view name);
    static bool has(int id);
    /// The name of the layer, or "" for an unknown id.
    static std::string_view name(int id);
    /// The layer's place, back to front; an unknown id counts as "Default".
    static int order(int id);

    static constexpr int kNone = -1;
};

}  // namespace ovandrel
