#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ovandrel {

/// Named pools of ready-made objects from one template, handed out in turn. The copies stand out of sight and
/// survive scene loads.
class ObjectPool {
public:
    static ObjectPool& instance();

    /// Makes the pool `bullet` of `count` objects from the template `path` + `bullet`, each reached through its
    /// component `T`. A pool of that name that exists is kept; false when nothing could be made.
    template <class T>
    bool RegisterObj(const std::string& bullet, const std::string& path, int count) {
        return registerCopies(bullet, path, count,
                              [](GameObject& object) -> Component* { return object.getComponent<T>(); });
    }

    /// The next object of the pool, in turn; none when there is no such pool or the element is not a `T`.
    template <class T>
    T* GetObj(std::string_view bullet) {
        return dynamic_cast<T*>(next(bullet));
    }

private:
    struct Pool {
        std::vector<Handle<Component>> elements;
        std::size_t next = 0;
    };

    bool registerCopies(const std::string& bullet, const std::string& path, int count, Component* (*pick)(GameObject&));
    Component* next(std::string_view bullet);

    std::map<std::string, Pool, std::less<>> objDict;
};

}  // namespace ovandrel
