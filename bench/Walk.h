#pragma once

#include <functional>

namespace ovandrel {
class GameObject;
}

namespace ovandrel::bench {

/// Visits every object of every loaded scene, the kept one too, parents before their children.
void eachLoadedObject(const std::function<void(GameObject&)>& visit);

}  // namespace ovandrel::bench
