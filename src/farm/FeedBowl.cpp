/*
 * Builds the food plan's bowl as a draggable object and ends the plan when the player throws it
 * out. A placed bowl listens to its Draggable from start on; a throw leads to a yes-or-no window
 * and from there to ConfirmDiscard. The picture is shared static state, so it can be chosen before
 * a bowl stands.
 */
#include "farm/FeedBowl.h"

#include <bit>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/SheepFunction.h"
#include "state/FarmItem.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

constexpr std::string_view kQuestion = "throwBowl";
constexpr float kCarrySpeed = 40;
// The bowl's footprint about the point where it stands, world units.
constexpr Vec3 kFootprint{1.4f, 1.0f, 1};
constexpr Vec3 kFootprintCentre{0, 0.5f, 0};
// The picture stands on its bottom centre.
constexpr Vec2 kStandingPivot{0.5f, 0.06f};

// The layer constant is a mask, 512, while setLayer is given the index of its lowest set bit, 9.
void build(GameObject& bowl) {
    Engine::Batch wiring;
    // Touched and carried as a sheep is; the feed passes it by, since it is no sheep.
    bowl.setLayer(std::countr_zero(static_cast<unsigned>(SheepFunction::SheepLayer)));
    bowl.addComponent<BoxCollider>(kFootprint, kFootprintCentre);
    Sprite& sprite = bowl.addComponent<Sprite>(FeedBowl::picture());
    sprite.pivot = kStandingPivot;
    Draggable& drag = bowl.addComponent<Draggable>();
    drag.sprites.push_back(&sprite);
    drag.NonStackable = true;
    drag.MaxSpeed = kCarrySpeed;
    bowl.addComponent<FeedBowl>().draggable = &drag;
}

}  // namespace

void FeedBowl::addTemplate() {
    if (!Templates::has(kTemplate)) Templates::add(std::string(kTemplate), build);
}

void FeedBowl::setPicture(std::string picture) {
    picture_ = std::move(picture);
    // With no bowl standing the choice is only stored, and start applies it to the next one.
    if (FeedBowl* bowl = standing_.get()) {
        if (Sprite* sprite = bowl->gameObject().getComponent<Sprite>()) sprite->setPicture(picture_);
    }
}

void FeedBowl::start() {
    standing_ = this;
    if (Sprite* sprite = gameObject().getComponent<Sprite>()) sprite->setPicture(picture_);
    if (draggable) draggable->AddListener(bound(&FeedBowl::Thrown));
}

void FeedBowl::Thrown() {
    ConfirmationWindow::Create(Language::text(kQuestion), bound(&FeedBowl::ConfirmDiscard));
}

void FeedBowl::ConfirmDiscard(bool confirm) {
    // A no leaves item, listener and bowl as they are, so another throw asks again.
    if (!confirm) return;
    SaveData::RemoveItem(FarmItem::food1);
    if (draggable) draggable->RemoveListener(bound(&FeedBowl::Thrown));
    gameObject().destroy();
    // Saved last, so that the save records the removed item.
    SaveData::save();
}

}  // namespace ovandrel
