/*
 * Builds the catalogue from a grid of cards, one for each type in the range, with a detail tab
 * below. A type's code ties the pieces together: each card carries it in its BuyBuildingButt, and
 * the tab's chosenItem holds the code of the current choice. The BuyBuildingTab component is
 * created first and collects handles to the cards in order of type, then to the labels and
 * pictures of the tab. The build button calls its confirmBuy.
 */
#include "scenes/CataloguePanel.h"

#include <algorithm>
#include <string>

#include "economy/buildings/BuyBuildingButt.h"
#include "economy/buildings/BuyBuildingTab.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{680, 1100};
// The choice set before any tap. It has to be the code of one of the cards, and typeName(2) gives
// this same BD02.
constexpr const char* kFirstChoice = "BD02";
// Every type but the home, which the farm starts with.
constexpr int kFirstType = 2;
constexpr int kLastType = 11;
constexpr int kTypes = kLastType - kFirstType + 1;

// Four cards to a row leave each name room for a long word at the small text size, "Warehouse", and two lines for a
// long name, "Spinning Workshop" or "子ひつじ保育園". A short last row stands centred.
constexpr int kColumns = 4;
// Rounds up, so a partly filled row counts: (10 + 3) / 4 gives 3 rows, of 4, 4 and 2 cards.
constexpr int kRows = (kTypes + kColumns - 1) / kColumns;
constexpr Vec2 kCardSize{150, 172};
constexpr float kCardGap = 8;
constexpr float kCardPicture = 92;
constexpr float kCardPictureAt = kCardSize.y / 2 - 8 - kCardPicture / 2;
constexpr Vec2 kCardName{kCardSize.x - 8, 72};
constexpr float kCardNameAt = -kCardSize.y / 2 + 6 + kCardName.y / 2;
constexpr float kFirstRow = 420;

constexpr Vec2 kTabSize{624, 476};
constexpr float kTabGap = 10;
// The rows stand at 420, 240 and 60, so the last cards end at -26. With the gap of 10 the tab is
// centred at -274 and ends at -512. One more row would push it down by 180, past the panel's lower
// edge at -550.
constexpr float kTabAt =
    kFirstRow - kCardSize.y / 2 - (kRows - 1) * (kCardSize.y + kCardGap) - kTabGap - kTabSize.y / 2;
constexpr float kPicture = 170;
constexpr Vec2 kDescription{350, 170};
constexpr Vec2 kNameBox{560, 52};
// Rows of the tab, from its centre.
constexpr float kNameRow = 194;
constexpr float kInfoRow = 70;
constexpr float kPriceRow = -70;
constexpr float kBuildRow = -168;
constexpr float kBuildButtonWidth = 360;

// Pads the number to two digits: 2 gives BD02 and 11 gives BD11. The code serves as the card's
// name, text key and type and as part of its picture's path, so these must all agree.
std::string typeName(int type) {
    return (type < 10 ? "BD0" : "BD") + std::to_string(type);
}

Handle<BuyBuildingButt> addCard(Transform& content, int type, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const int inRow = std::min(kColumns, kTypes - row * kColumns);
    // Centres a row by its own number of cards. At a pitch of 158 a full row stands at -237, -79,
    // 79 and 237, and the last row of two at -79 and 79. The cast comes before the halving because
    // integer division would cut 3 / 2 to 1 and shift the row.
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * (kCardSize.x + kCardGap);
    const float y = kFirstRow - static_cast<float>(row) * (kCardSize.y + kCardGap);
    const std::string name = typeName(type);
    GameObject& card = SceneParts::placed(content, name, {x, y});
    UiSprite& face = Theme::sprite(card, "card", kCardSize);
    card.addComponent<TouchArea>();
    GameObject& picture = SceneParts::placed(card.transform(), "picture", {0, kCardPictureAt});
    UiSprite& art = picture.addComponent<UiSprite>();
    art.setSpriteName("Art/Buildings/" + name + "_low.svg");
    art.setSize(Vec2(kCardPicture));
    SceneParts::text(card.transform(), "name", name, Theme::kSmallText, kCardName, {0, kCardNameAt});

    BuyBuildingButt& button = card.addComponent<BuyBuildingButt>();
    button.type = name;
    button.mySprite = face;
    button.restCard = Theme::piece("card");
    button.chosenCard = Theme::piece("card_green");
    return button;
}

void addTab(Transform& content, BuyBuildingTab& tab) {
    GameObject& holder = SceneParts::placed(content, "tab", {0, kTabAt});
    Theme::sprite(holder, "card", kTabSize);
    Transform& inside = holder.transform();

    tab.itemName = Theme::label(inside, "itemName", "", Theme::kButtonText, kNameBox);
    tab.itemName->transform().setLocalPosition({0, kNameRow, 0});

    // Picture and description each keep 24 from their side of the tab. The picture is centred at
    // -203 and ends at -118; the description, centred at 113, begins at -62.
    GameObject& picture = SceneParts::placed(inside, "itemPicture", {-kTabSize.x / 2 + kPicture / 2 + 24, kInfoRow});
    UiSprite& art = picture.addComponent<UiSprite>();
    art.setSize(Vec2(kPicture));
    tab.itemPicture = art;

    Label& description = Theme::label(inside, "itemDescription", "", Theme::kBodyText, kDescription);
    description.transform().setLocalPosition({kTabSize.x / 2 - kDescription.x / 2 - 24, kInfoRow, 0});
    description.setAlignment(TextAlign::left);
    tab.itemDescription = description;

    Theme::PriceParts price = Theme::priceTag(inside, "price", Theme::Currency::coin, "");
    price.object.transform().setLocalPosition({-140, kPriceRow, 0});
    tab.priceLabel = price.amount;
    tab.coinIcon = price.coin.gameObject();
    tab.gemIcon = price.gem.gameObject();

    tab.timeLabel = SceneParts::duration(inside, {140, kPriceRow});

    Theme::ButtonParts build = SceneParts::button(inside, "buyBuilding", Theme::ButtonColour::green,
                                                  {kBuildButtonWidth, Theme::kButtonHeight}, "build", {0, kBuildRow});
    Handle<BuyBuildingTab> handle = tab;
    // A handle is captured so that a click after the tab is gone does nothing.
    build.button.clicked.connect([handle] {
        if (BuyBuildingTab* each = handle.get()) each->confirmBuy();
    });
}

}  // namespace

GameObject& addCataloguePanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "buildPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "buildings");
    BuyBuildingTab& tab = parts.object.addComponent<BuyBuildingTab>();
    tab.chosenItem = kFirstChoice;
    for (int type = kFirstType; type <= kLastType; ++type) {
        tab.buttons.push_back(addCard(parts.content, type, type - kFirstType));
    }
    addTab(parts.content, tab);
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
