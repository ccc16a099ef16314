/*
 * Builds a tree of sprites from a rig and one look of it, then blinks the eyes on a timer. The
 * parts hang from a single holder whose scale both sizes and mirrors the drawing. Parts are built
 * before the blink and the overlays, because both look up their parents among them. While the
 * puppet runs, two countdowns alternate: one until the next blink, one for what is left of the
 * current one.
 */
#include "farm/look/Puppet.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "farm/look/Rig.h"
#include "farm/look/RigAnimation.h"
#include "farm/look/RigLook.h"
#include "farm/look/RigSpace.h"

namespace ovandrel {
namespace {

// The drawings are in their own units, one to a sprite unit; the holder scales them to the world.
constexpr float kDrawingUnitsPerSpriteUnit = 1;
constexpr std::string_view kBlinkObject = "blink";

// Figures walk at the sheep's scale, so that both stand together as drawn.
float worldScale(const Rig& rig) {
    const Rig& measure = rig.unitsWide > 0 ? rig : Rig::sheep();
    // World units per drawing unit: 2 units across a canvas of 400 give 0.005. A canvas without
    // width gives 0 instead of a division by zero.
    return measure.canvas.x > 0 ? measure.unitsWide / measure.canvas.x : 0;
}

std::vector<bool> neededParts(const Rig& rig, const RigLook& look) {
    std::vector<bool> needed(rig.parts.size(), false);
    for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        if (look.parts[i].file.empty()) continue;
        // The climb stops at a part already marked, as its ancestors were marked by the climb that
        // reached it. With 2 under 1 under 0, part 2 marks all three, and a later sibling of 2
        // marks itself and stops at 1.
        for (int at = static_cast<int>(i); at >= 0 && !needed[static_cast<std::size_t>(at)];
             at = rig.parts[static_cast<std::size_t>(at)].parent) {
            needed[static_cast<std::size_t>(at)] = true;
        }
    }
    // buildOverlays uses an overlay's parent without a null check, so that part has to be made
    // even when the look draws nothing there.
    for (const RigOverlay& overlay : rig.overlays) {
        for (int at = overlay.parent; at >= 0; at = rig.parts[static_cast<std::size_t>(at)].parent) {
            needed[static_cast<std::size_t>(at)] = true;
        }
    }
    return needed;
}

}  // namespace

Puppet& Puppet::dress(GameObject& object, const Rig& rig, const RigLook& look) {
    const Engine::Batch batch;
    Puppet& puppet = object.addComponent<Puppet>(rig, look);
    puppet.animator_ = &object.addComponent<Animator>(RigAnimation::controller(rig, look));
    return puppet;
}

Puppet::Puppet(const Rig& rig, const RigLook& look) : rig_(rig), lookingRight_(rig.facesRight) {
    holder_ = &GameObject::create(std::string(RigSpace::kHolder), transform());
    setLookingRight(lookingRight_);
    buildParts(look);
    buildBlink(look);
    buildOverlays(look);
    scheduleBlink();
}

Sprite& Puppet::addSprite(GameObject& object, const std::string& file, const ColorSwaps& swaps, Vec2 pivot,
                          float alpha) {
    Sprite& sprite = object.addComponent<Sprite>(file, swaps);
    sprite.pivot = pivot;
    sprite.pixelsPerUnit = kDrawingUnitsPerSpriteUnit;
    sprite.color.a = alpha;
    sprites_.push_back(&sprite);
    return sprite;
}

void Puppet::buildParts(const RigLook& look) {
    const std::vector<bool> needed = neededParts(rig_, look);
    parts_.assign(rig_.parts.size(), nullptr);
    // Parents may come after their children in the rig, so each part is made once its parent is.
    const auto make = [&](auto& self, int index) -> GameObject* {
        const auto at = static_cast<std::size_t>(index);
        if (parts_[at] || !needed[at]) return parts_[at];
        const RigPart& part = rig_.parts[at];
        // Since neededParts marks ancestors too, the parent of a needed part is made here rather
        // than returned as null.
        GameObject* parent = part.parent >= 0 ? self(self, part.parent) : holder_;
        GameObject& object = GameObject::create(part.name, parent->transform());
        const RigLook::Part& shown = look.parts[at];
        object.transform().setLocalPosition(
            {RigSpace::place(rig_, index, shown.position), RigSpace::depth(rig_, part.order, part.parent)});
        object.transform().setLocalScale({shown.scale, 1});
        if (!shown.file.empty())
            addSprite(object, shown.file, shown.swaps, RigSpace::pivot(part.pivot, part.size), look.opacity);
        parts_[at] = &object;
        return &object;
    };
    for (std::size_t i = 0; i < rig_.parts.size(); ++i) make(make, static_cast<int>(i));
}

// Takes the closed eyes from the first swap of the blink clip's first track. When the clip, that
// drawing or the eyes themselves are missing, `blink_` stays null and update does nothing.
void Puppet::buildBlink(const RigLook& look) {
    const RigClip* blink = rig_.clip(rig_.overlayClip);
    if (!blink || blink->tracks.empty() || blink->tracks.front().swap.empty()) return;
    const RigTrack& track = blink->tracks.front();
    const auto at = static_cast<std::size_t>(track.part);
    const std::string* closed = rig_.parts[at].file(track.swap.front().second);
    if (!parts_[at] || look.parts[at].file.empty() || !closed) return;
    eyes_ = parts_[at]->getComponent<Sprite>();
    restingEyes_ = look.parts[at].file;
    blinkLength_ = blink->length;
    // As a child of the eyes' object the lids follow its movement, and they take the same pivot so
    // that both drawings turn about one point.
    GameObject& lids = GameObject::create(std::string(kBlinkObject), parts_[at]->transform());
    blink_ = &addSprite(lids, look.resolve(*closed), look.parts[at].swaps, eyes_->pivot, look.opacity);
    blink_->setEnabled(false);
}

void Puppet::buildOverlays(const RigLook& look) {
    // The overlays take an order one above the highest of the parts: parts at 3, 12 and 7 put them
    // at 13.
    int nearest = 0;
    for (const RigPart& part : rig_.parts) nearest = std::max(nearest, part.order);
    for (const RigOverlay& overlay : rig_.overlays) {
        GameObject* parent = overlay.parent >= 0 ? parts_[static_cast<std::size_t>(overlay.parent)] : holder_;
        GameObject& object = GameObject::create(overlay.name, parent->transform());
        object.transform().setLocalPosition({RigSpace::placeIn(rig_, overlay.parent, overlay.position),
                                             RigSpace::depth(rig_, nearest + 1, overlay.parent)});
        // An overlay covers the frame from its top left corner.
        addSprite(object, overlay.file, {}, Vec2(0, 1), look.opacity);
        object.setActive(false);
        overlays_.push_back(&object);
    }
}

void Puppet::setLookingRight(bool right) {
    lookingRight_ = right;
    const float scale = worldScale(rig_);
    // Facing the way the drawings do keeps x positive; the other way negates it, which mirrors the
    // parts, lids and overlays together under the holder.
    holder_->transform().setLocalScale({right == rig_.facesRight ? scale : -scale, scale, 1});
}

GameObject* Puppet::overlay(std::string_view name) const {
    for (GameObject* each : overlays_) {
        if (each->name() == name) return each;
    }
    return nullptr;
}

void Puppet::update() {
    if (!blink_) return;
    const float step = time().delta();
    if (blinkLeft_ > 0) {
        blinkLeft_ -= step;
        if (blinkLeft_ <= 0) endBlink();
        return;
    }
    untilBlink_ -= step;
    if (untilBlink_ > 0) return;
    // Drawing the next wait before looking at the eyes means that a blink passed over costs a full
    // new wait, rather than being tried again on the next frame.
    scheduleBlink();
    // Eyes that a clip holds closed or happy are left as they are.
    if (eyes_->picture() == restingEyes_) startBlink();
}

// A sheep hidden mid-blink comes back with its eyes open.
void Puppet::onDisable() {
    if (blinking()) endBlink();
}

void Puppet::scheduleBlink() {
    untilBlink_ = Random::game().between(rig_.overlayEvery.x, rig_.overlayEvery.y);
}

void Puppet::startBlink() {
    blinkLeft_ = blinkLength_;
    // Only the sprite is switched off; its object stays active, since the lids hang under it.
    eyes_->setEnabled(false);
    blink_->setEnabled(true);
}

void Puppet::endBlink() {
    blinkLeft_ = 0;
    blink_->setEnabled(false);
    eyes_->setEnabled(true);
}

}  // namespace ovandrel
