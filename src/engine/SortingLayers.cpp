/*
 * Keeps one program-wide list of layers whose positions give the drawing order and whose ids stay
 * fixed. The list is created on first use with "Default" in it, and layers are only ever added, so
 * it is never empty.
 */
#include "engine/SortingLayers.h"

#include <algorithm>
#include <vector>

namespace ovandrel {
namespace {

struct Layer {
    std::string name;
    int id;
};

// Back to front.
std::vector<Layer>& layers() {
    static std::vector<Layer> list{{"Default", SortingLayers::kDefault}};
    return list;
}

const Layer* byId(int id) {
    const auto& list = layers();
    const auto found = std::find_if(list.begin(), list.end(), [id](const Layer& each) { return each.id == id; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

int SortingLayers::add(std::string name) {
    if (const int existing = id(name); existing != kNone) return existing;
    auto& list = layers();
    // One above the highest id in use: with ids 0 and 1 present, the new layer gets 2.
    const int next = std::max_element(list.begin(), list.end(), [](auto& a, auto& b) { return a.id < b.id; })->id + 1;
    list.push_back({std::move(name), next});
    return next;
}

int SortingLayers::id(std::string_view name) {
    const auto& list = layers();
    const auto found = std::find_if(list.begin(), list.end(), [name](const Layer& each) { return each.name == name; });
    return found == list.end() ? kNone : found->id;
}

bool SortingLayers::has(int id) {
    return byId(id) != nullptr;
}

std::string_view SortingLayers::name(int id) {
    const Layer* layer = byId(id);
    // The view points into the list, so copy the name if it must outlast a later add.
    return layer ? std::string_view(layer->name) : std::string_view();
}

int SortingLayers::order(int id) {
    const auto& list = layers();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return static_cast<int>(i);
    }
    // This second call always finds its layer, since "Default" is never removed, so the recursion
    // ends there.
    return order(kDefault);
}

}  // namespace ovandrel
