#pragma once

#include "base/Math.h"
#include "engine/GameObject.h"
#include "farm/look/Puppet.h"

namespace ovandrel {

class Draggable;

/// How a creature of the farm stands and walks: its footprint on the ground and the footprint's centre, in world
/// units, and its pace in world units a second.
struct Stance {
    Vec3 footprint{1};
    Vec3 footprintCentre{0};
    float walkingSpeed = 1;
};

/// The parts that every creature of the farm has beside itself, put on `object` before it: touched as a sheep is,
/// standing on its footprint, and carried, as fast as any finger, by every sprite of `look`.
Draggable& addCarriedParts(GameObject& object, Puppet& look, const Stance& stance);

/// Puts a creature of the farm, a sheep or the servant, on `object` once its look is on it, with its parts, its
/// overlay for sickness and its walker.
template <class Creature>
Creature& addCreature(GameObject& object, Puppet& look, const Stance& stance) {
    Draggable& drag = addCarriedParts(object, look, stance);
    Creature& creature = object.addComponent<Creature>();
    creature.draggable = &drag;
    creature.mask = look.overlay("sick");
    creature.walker.puppet = &look;
    creature.walker.speed = stance.walkingSpeed;
    return creature;
}

}  // namespace ovandrel
