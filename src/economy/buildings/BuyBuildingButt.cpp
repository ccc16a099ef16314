/*
 * Makes a tapped button's type the tab's choice and refreshes the tab, which in turn calls
 * `setChosen` on its buttons, so one tap updates the old and new cards.
 */
#include "economy/buildings/BuyBuildingButt.h"

#include "economy/buildings/BuyBuildingTab.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void BuyBuildingButt::start() {
    if (!mySprite) mySprite = gameObject().getComponent<UiSprite>();
}

void BuyBuildingButt::setChosen(bool chosen) {
    UiSprite* card = mySprite.get();
    const std::string& picture = chosen ? chosenCard : restCard;
    // Without a picture name the card keeps its look.
    if (card && !picture.empty()) card->setSpriteName(picture);
}

void BuyBuildingButt::released() {
    Audio::instance().play(kClick);
    BuyBuildingTab* tab = BuyBuildingTab::instance();
    if (!tab) return;
    tab->chosenItem = type;
    tab->Refresh();
}

}  // namespace ovandrel
