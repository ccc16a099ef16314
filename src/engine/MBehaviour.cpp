/*
 * Each getter searches the object on its first call only and keeps even an empty result, so a
 * component added later is not picked up.
 */
#include "engine/MBehaviour.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace ovandrel {

Collider* MBehaviour::collider() {
    if (_colliderInit) {
        _collider = gameObject().getComponent<Collider>();
        _colliderInit = false;
    }
    return _collider.get();
}

Renderer* MBehaviour::renderer() {
    if (_rendererInit) {
        _renderer = gameObject().getComponent<Renderer>();
        _rendererInit = false;
    }
    return _renderer.get();
}

}  // namespace ovandrel
