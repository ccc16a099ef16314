/*
 * Shows one breed's portrait and keeps it in step with the scroll position. SetBreed activates a
 * hidden slot, onEnable looks up its parts and schedules ShowSheep, and Refresh asks the gallery
 * list whether the breed is unlocked. Each update compares the slot with the clip region and
 * toggles the portrait only on a change.
 */
#include "economy/gallery/GallerySheep.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "farm/look/SheepSprite.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "ui/Panel.h"
#include "ui/Tooltip.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

}  // namespace

void GallerySheep::SetBreed(std::string breedName) {
    // Stored before activation, because onEnable schedules no portrait while the name is empty.
    breed = std::move(breedName);
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void GallerySheep::onEnable() {
    if (!inited) {
        if (!mySprite) mySprite = gameObject().getComponent<UiSprite>();
        if (!sheep) sheep = gameObject().getComponentInChildren<SheepSprite>(true);
        if (!panel) {
            if (Transform* parent = transform().parent()) panel = parent->gameObject().getComponent<Panel>();
        }
        inited = true;
    }
    if (breed.empty()) return;
    if (sheep) sheep->Toggle(isVisible, true);
    invoke(&GallerySheep::ShowSheep, kShowDelay);
}

void GallerySheep::ShowSheep() {
    Refresh();
}

void GallerySheep::Refresh() {
    if (breed.empty() || !sheep) return;
    unlocked = GameServer::GalleryList().contains(breed);
    if (unlocked) sheep->TurnWhite();
    sheep->Show(breed, true);
    if (!unlocked) sheep->TurnBlack();
    sheep->Toggle(isVisible, true);
}

bool GallerySheep::insideView() const {
    const Panel* clip = panel.get();
    const UiSprite* frame = mySprite.get();
    if (!clip || !frame) return true;
    const Rect region = clip->finalClipRegion();
    const Vec2 centre = (region.min + region.max) / 2.0f;
    const Vec2 half = (region.max - region.min) / 2.0f;
    const Vec2 at{transform().localPosition()};
    const Vec2 extent = kVisibleExtent * frame->size();
    // For a region from -200 to 200 and a frame 100 wide the extent is 48: a slot at x 150 reaches
    // 198 and counts as inside, one at 155 reaches 203 and does not.
    return at.x + extent.x <= centre.x + half.x && at.x - extent.x >= centre.x - half.x &&
           at.y + extent.y <= centre.y + half.y && at.y - extent.y >= centre.y - half.y;
}

void GallerySheep::update() {
    const bool visible = insideView();
    if (visible == isVisible) return;
    isVisible = visible;
    if (sheep) sheep->Toggle(visible, false);
}

void GallerySheep::onPress(bool pressed) {
    // Refresh sets unlocked only for a breed found in the gallery list, so the lookup below has an
    // entry to read.
    if (!pressed || !unlocked) return;
    const std::int64_t sold = GameServer::GalleryList()[breed].asInt64();
    Tooltip::show(Language::text(breed) + "\n" + Language::text("sold") + std::to_string(sold));
}

}  // namespace ovandrel
