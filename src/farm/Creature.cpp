/*
 * Gives an object what it needs to be touched and carried: a layer, a collider and a Draggable
 * that holds the look's sprites.
 */
#include "farm/Creature.h"

#include <bit>

#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "farm/Draggable.h"
#include "farm/SheepFunction.h"

namespace ovandrel {
namespace {

// A carried creature keeps up with any finger.
constexpr float kCarrySpeed = 40;

}  // namespace

Draggable& addCarriedParts(GameObject& object, Puppet& look, const Stance& stance) {
    // Turns a layer mask into a layer number by counting the zeros below its lowest set bit: a
    // mask of 8 gives 3.
    object.setLayer(std::countr_zero(static_cast<unsigned>(SheepFunction::SheepLayer)));
    object.addComponent<BoxCollider>(stance.footprint, stance.footprintCentre);
    Draggable& drag = object.addComponent<Draggable>();
    for (Sprite* sprite : look.sprites()) drag.sprites.push_back(sprite);
    drag.NonStackable = true;
    drag.MaxSpeed = kCarrySpeed;
    return drag;
}

}  // namespace ovandrel
