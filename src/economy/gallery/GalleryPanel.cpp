/*
 * Fills a fixed set of slots with the breeds of one star rating and empties the slots left over. A
 * change of tab stores the rating, hands out the breeds, then redraws.
 */
#include "economy/gallery/GalleryPanel.h"

#include <algorithm>

#include "economy/gallery/GallerySheep.h"
#include "engine/GameObject.h"
#include "state/OvandarConfig.h"
#include "ui/ScrollView.h"
#include "ui/Tooltip.h"

namespace ovandrel {

void GalleryPanel::SetPanel(int idx) {
    star = std::clamp(idx, 0, OvandarConfig::kStars - 1);
    fillSlots();
    for (Handle<GallerySheep>& slot : sheeps) {
        // SetBreed only stores the name on a slot already active, so the portrait is redrawn here;
        // an emptied slot returns early.
        if (GallerySheep* each = slot.get()) each->Refresh();
    }
    if (ScrollView* list = myPanel.get()) list->resetPosition();
}

void GalleryPanel::onEnable() {
    fillSlots();
}

void GalleryPanel::onDisable() {
    Tooltip::hide();
}

void GalleryPanel::fillSlots() {
    const auto& breeds =
        OvandarConfig::BreedList()[static_cast<std::size_t>(std::clamp(star, 0, OvandarConfig::kStars - 1))];
    for (std::size_t i = 0; i < sheeps.size(); ++i) {
        GallerySheep* slot = sheeps[i].get();
        if (!slot) continue;
        if (i < breeds.size()) {
            slot->SetBreed(breeds[i]);
        } else {
            slot->breed.clear();
            slot->gameObject().setActive(false);
        }
    }
}

}  // namespace ovandrel
