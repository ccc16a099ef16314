#pragma once

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Collider;
class Renderer;

/// The base of most of the game's own components: it looks up its object's collider and renderer once, since
/// per-frame code asks for them all the time.
class MBehaviour : public Component {
public:
    /// The first collider on this object, or none; none also once it is destroyed.
    Collider* collider();
    /// The first renderer on this object, or none; none also once it is destroyed.
    Renderer* renderer();

private:
    Handle<Collider> _collider;
    bool _colliderInit = true;
    Handle<Renderer> _renderer;
    bool _rendererInit = true;
};

}  // namespace ovandrel
