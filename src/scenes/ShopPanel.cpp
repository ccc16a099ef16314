/*
 * Builds the shop panel and wires up what sells on the farm. `addShopPanels` is the entry: it
 * points the HUD's shop button at the panel, makes the feed bar's tiles sell, and adds the ad
 * pieces with their two rewards. The panel holds three pages in the order of its tabs, and a tab's
 * click shows the page of its own index and hides the others. Lamb offers each carry their own
 * buying button; on the item and coin pages the cards are gathered and handed to a tab component
 * on the page, whose `confirmBuy` the page's button calls.
 */
#include "scenes/ShopPanel.h"

#include <array>
#include <string>
#include <vector>

#include "base/NumberFormat.h"
#include "economy/shops/BuyCoinBut.h"
#include "economy/shops/BuyCoinTab.h"
#include "economy/shops/BuyFeedButton.h"
#include "economy/shops/BuyItemBut.h"
#include "economy/shops/BuyItemTab.h"
#include "economy/shops/BuySheepButton.h"
#include "economy/shops/RewardedAdBalloon.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "farm/FeedBar.h"
#include "scenes/AdLayouts.h"
#include "scenes/FarmHud.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/AdsController.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{680, 1040};
// The width shared by the tab row, the lamb cards, the headings and the description, which keeps
// their edges in line.
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 32;
constexpr float kTabsAt = 410;
// Each page fills the panel below the tabs.
constexpr float kPageTop = 340;

// The lamb offers.
constexpr Vec2 kOfferCard{kInner, 250};
constexpr float kOfferGap = 20;
constexpr float kPortraitWidth = 170;
// Works from the card's left edge inwards: 24 units of margin, then half the portrait's width to
// reach its centre.
constexpr float kOfferPortraitX = -kOfferCard.x / 2 + 24 + kPortraitWidth / 2;
// The centre line of the title, the price and the button, to the right of the portrait.
constexpr float kOfferRightX = 90;
constexpr Vec2 kOfferButton{300, Theme::kButtonHeight};
constexpr float kMarkerIcon = 52;

// The item offers: a scrolled grid of cards, with the chosen offer's details below it.
constexpr int kGridColumns = 5;
// The step from one cell to the next. The card drawn in a cell is 8 units smaller, which leaves
// the gap between neighbours.
constexpr float kCell = 116;
constexpr float kCellIcon = 84;
constexpr float kGridHeight = 400;
constexpr float kHeadingHeight = 44;
// Follows from the grid: 340 - 400 - 24 = -84. The description, the buy row and the free gem
// button are all placed down from here, so a taller grid pushes them down as well.
constexpr float kDetailsTop = kPageTop - kGridHeight - 24;
constexpr Vec2 kDescriptionBox{kInner, 110};
constexpr Vec2 kBuyButton{280, Theme::kButtonHeight};
constexpr Vec2 kFreeGemButton{420, Theme::kButtonHeight};

// The gem amounts.
constexpr std::array<int, 4> kGemAmounts{10, 50, 100, 500};
constexpr Vec2 kAmountCard{270, 150};

constexpr const char* kSelectedCard = "card_green";
constexpr const char* kIdleCard = "card";

// A chosen card is green, the others cream.
void chosenLook(ChoiceButton& button, UiSprite& card) {
    // One sprite serves twice: it is the target of the press tint and the card that
    // `selectedSprite` and `idleSprite` are meant for.
    static_cast<PressTint&>(button).setTarget(card);
    button.card = card;
    button.selectedSprite = Theme::piece(kSelectedCard);
    button.idleSprite = Theme::piece(kIdleCard);
}

Label& text(Transform& parent, std::string name, const std::string& key, float size, Vec2 box, Vec2 at) {
    return SceneParts::text(parent, std::move(name), key, size, box, at);
}

// --- Lambs

struct LambOffer {
    // Names the button's object and, with "Card" added, the card's object.
    const char* name;
    // The text key of the title, not the text that is shown.
    const char* title;
    // Goes to the button, and also decides in `lambOffer` which extras the card gets.
    BuySheepEnum type;
    Theme::Currency currency;
    int price;
    // The portrait's file name, without folder or extension.
    const char* portrait;
};

const std::array<LambOffer, 3> kLambOffers{{
    {"drawCoin", "drawCoin", BuySheepEnum::coin400, Theme::Currency::coin, BuySheepButton::kCheapPrice, "AA01001L"},
    {"drawPremium", "drawPremium", BuySheepEnum::coin5k, Theme::Currency::coin, BuySheepButton::kDearPrice, "AD02001L"},
    {"drawGem", "drawGem", BuySheepEnum::gem, Theme::Currency::gem, BuySheepButton::kGemPrice, "AD05001L"},
}};

// A marker of a pool that a pot and a tree open: the two side by side on a pill.
GameObject& poolMarker(Transform& card, const std::string& name, const char* pot, const char* tree, Vec2 at) {
    GameObject& marker = SceneParts::placed(card, name, at);
    // The pill is 132 by 64. The icons stand at -28 and 28, which leaves 4 units between them and
    // 12 at either end.
    Theme::sprite(marker, "pill", {2 * kMarkerIcon + 28, kMarkerIcon + 12});
    for (const auto& [file, x] : {std::pair{pot, -kMarkerIcon / 2 - 2}, std::pair{tree, kMarkerIcon / 2 + 2}}) {
        UiSprite& icon = SceneParts::picture(marker.transform(), file, std::string("Art/Decorations/") + file + ".svg",
                                             {x, 0}, kMarkerIcon);
        // Forces both pictures into the same square, whatever size they were given when placed.
        icon.setSize(Vec2(kMarkerIcon));
    }
    return marker;
}

// Builds one offer card centred at `y`. What all offers share comes first; the early returns
// further down then leave out the extras that an offer doesn't have.
void lambOffer(Transform& page, const LambOffer& offer, float y) {
    GameObject& card = SceneParts::placed(page, std::string(offer.name) + "Card", {0, y});
    Theme::sprite(card, kIdleCard, kOfferCard);
    const std::string portrait = std::string("Art/Sheep/Portraits/") + offer.portrait + ".svg";
    SceneParts::picture(card.transform(), "portrait", portrait, {kOfferPortraitX, 14}, kPortraitWidth);

    text(card.transform(), "title", offer.title, Theme::kButtonText, {kOfferButton.x + 60, 48}, {kOfferRightX, 80});
    Theme::PriceParts price =
        Theme::priceTag(card.transform(), "price", offer.currency, NumberFormat::N0(std::int64_t{offer.price}));
    price.object.transform().setLocalPosition({kOfferRightX, 20, 0});

    Theme::FaceParts face =
        Theme::buttonFace(card.transform(), offer.name, Theme::ButtonColour::green, kOfferButton, "");
    face.object.transform().setLocalPosition({kOfferRightX, -70, 0});
    BuySheepButton& button = face.object.addComponent<BuySheepButton>();
    static_cast<PressTint&>(button).setTarget(face.face);
    button.type = offer.type;
    // The face is made with an empty caption, and its label is handed to the button to fill.
    button.myLabel = face.label;

    // The extras by type: `coin5k` stops here with none, `coin400` gets the ticket count, and
    // `gem` gets the ticket count and the two pool markers. A new type would get the ticket count
    // unless it is excluded here.
    if (offer.type == BuySheepEnum::coin5k) return;
    Label& tickets = Theme::label(card.transform(), "tickets", "", Theme::kSmallText, {kPortraitWidth + 60, 36});
    tickets.transform().setLocalPosition({kOfferPortraitX, -kOfferCard.y / 2 + 30, 0});
    button.couponCount = tickets;
    if (offer.type != BuySheepEnum::gem) return;
    // With a pill 132 wide and 64 high, this puts its right end 16 units inside the card and lets
    // its top stand 22 units above the card's upper edge.
    const Vec2 corner{kOfferCard.x / 2 - kMarkerIcon - 30, kOfferCard.y / 2 - 10};
    // Both markers are placed at the same corner, so they cover each other if both are active.
    button.extra = {&poolMarker(card.transform(), "poolTulipMaple", "POT02", "TREE03", corner),
                    &poolMarker(card.transform(), "poolLavenderPine", "POT03", "TREE04", corner)};
}

void addLambPage(Transform& page) {
    // The cards' centres come out at 215, -55 and -325, and the last card ends at -450. A fourth
    // offer would need room below that.
    float y = kPageTop - kOfferCard.y / 2;
    for (const LambOffer& offer : kLambOffers) {
        lambOffer(page, offer, y);
        y -= kOfferCard.y + kOfferGap;
    }
}

// --- Items and decorations

struct ItemOffer {
    FarmItem item;
    // Empty for a farm item, which `item` alone identifies; set for a decoration, character or
    // extra.
    std::string id;
    std::string art;
};

// The loop index serves both as the `FarmItem` value and as the position in `BuyItemTab::des`, so
// the two must keep the same order. The `des` entry is also the name of the art file, so renaming
// one means renaming the other.
std::vector<ItemOffer> farmItemOffers() {
    std::vector<ItemOffer> offers;
    for (int i = 0; i < BuyItemTab::kItemCount; ++i) {
        const std::string key = BuyItemTab::des[static_cast<std::size_t>(i)];
        offers.push_back({static_cast<FarmItem>(i), "", "Art/Item/" + key + ".svg"});
    }
    return offers;
}

std::vector<ItemOffer> decorationOffers() {
    std::vector<ItemOffer> offers;
    // `FarmItem::doll` only fills the field here; these offers are told apart by their id.
    auto add = [&offers](std::string id, std::string art) { offers.push_back({FarmItem::doll, std::move(id), art}); };
    for (const char* id : {"POT01", "POT02", "POT03", "TREE01", "TREE02", "TREE03", "TREE04", "TREE05", "TREE06",
                           "TREE07", "FENCE02", "GROUND01", "STATUE01", "STATUE02"})
        add(id, std::string("Art/Decorations/") + id + ".svg");
    // The characters' and tools' files are not named after their ids, so each path is written out.
    add("CHAR_ALEX", "Art/Characters/Portraits/alex.svg");
    add("CHAR_ED", "Art/Characters/Portraits/edward.svg");
    add("CHAR_CH", "Art/Characters/Portraits/charlotte.svg");
    add("EXTRA_SHEAR", "Art/Tools/shears2.svg");
    add("EXTRA_MILK", "Art/Tools/milk2.svg");
    return offers;
}

BuyItemBut& itemCell(Transform& grid, const ItemOffer& offer, Vec2 at) {
    // The object's name comes from the id, or from the item's `des` entry when the id is empty.
    const std::string name =
        "offer" + (offer.id.empty() ? BuyItemTab::des[static_cast<std::size_t>(offer.item)] : offer.id);
    GameObject& cell = SceneParts::placed(grid, name, at);
    UiSprite& card = Theme::sprite(cell, kIdleCard, Vec2(kCell - 8));
    cell.addComponent<TouchArea>().setCompact(true);
    UiSprite& icon = SceneParts::picture(cell.transform(), "icon", offer.art, Vec2(0), kCellIcon);
    const Vec2 drawn = icon.size();
    // Art that comes out taller than the cell allows is shrunk with its proportions kept: 84 by
    // 126 is scaled by 84 / 126 to 56 by 84.
    if (drawn.y > kCellIcon) icon.setSize(drawn * (kCellIcon / drawn.y));
    BuyItemBut& button = cell.addComponent<BuyItemBut>();
    button.item = offer.item;
    button.itemID = offer.id;
    chosenLook(button, card);
    return button;
}

// Lays out a heading and the offers' rows below `y`; returns where the next group starts.
float itemGroup(Transform& list, const char* name, const char* heading, const std::vector<ItemOffer>& offers, float y,
                std::vector<BuyItemBut*>& buttons) {
    Label& title = text(list, name, heading, Theme::kBodyText, {kInner, kHeadingHeight}, {0, y - kHeadingHeight / 2});
    title.setColor(Theme::kTextSoft);
    y -= kHeadingHeight;
    // Centres the five columns on the list: their middles are at -232, -116, 0, 116 and 232.
    const float left = -kCell * (kGridColumns - 1) / 2.0f;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const std::size_t line = i / kGridColumns;
        const float column = static_cast<float>(i % kGridColumns);
        const float row = static_cast<float>(line);
        // `y` is the top edge of the first row, so half a cell is taken off to reach its centre.
        // The eighth offer, index 7, lands in the third column of the second row.
        buttons.push_back(&itemCell(list, offers[i], {left + column * kCell, y - kCell / 2 - row * kCell}));
    }
    // Rounds up so that a partly filled row counts whole: the 19 decorations give (19 + 4) / 5 = 4
    // rows.
    const std::size_t rows = (offers.size() + kGridColumns - 1) / kGridColumns;
    return y - static_cast<float>(rows) * kCell - 12;
}

void addItemPage(Transform& page) {
    BuyItemTab& tab = page.gameObject().addComponent<BuyItemTab>();

    GameObject& list = SceneParts::placed(page, "itemList", {0, kPageTop - kGridHeight / 2});
    // Clipping and touch use the same box, which is 400 high around the list's centre and reaches
    // from 340 down to -60 on the page.
    const Rect region = Rect::around(Vec2(0), {kInner + 20, kGridHeight});
    list.addComponent<Panel>().setClipping(region);
    list.addComponent<TouchArea>().setBox(region);
    list.addComponent<ScrollView>();
    // Both groups append to this one vector, so the tab receives the farm items first and then the
    // decorations.
    std::vector<BuyItemBut*> buttons;
    // Starts at the list's upper edge, 200 above its centre; the returned `y` is where the
    // decorations begin.
    float y = itemGroup(list.transform(), "farmItems", "farmItems", farmItemOffers(), kGridHeight / 2, buttons);
    itemGroup(list.transform(), "decorations", "decorations", decorationOffers(), y, buttons);
    tab.setOffers(buttons);

    Label& description = Theme::label(page, "itemDescription", "", Theme::kBodyText, kDescriptionBox);
    description.transform().setLocalPosition({0, kDetailsTop - kDescriptionBox.y / 2, 0});

    const float buyRow = kDetailsTop - kDescriptionBox.y - 16 - Theme::kButtonHeight / 2;
    Theme::PriceParts price = Theme::priceTag(page, "itemPrice", Theme::Currency::coin, "");
    price.object.transform().setLocalPosition({-kInner / 2 + 110, buyRow, 0});
    Theme::ButtonParts buy = Theme::button(page, "buyItem", Theme::ButtonColour::green, kBuyButton, "");
    buy.object.transform().setLocalPosition({kInner / 2 - kBuyButton.x / 2, buyRow, 0});
    // The clicks hold a handle instead of a reference, so a click that finds the tab gone does
    // nothing.
    Handle<BuyItemTab> handle = tab;
    buy.button.clicked.connect([handle] {
        if (BuyItemTab* each = handle.get()) each->confirmBuy();
    });
    // The price tag is made for coins, but the tab gets the objects of both currencies, as its
    // offers need not share one.
    tab.setParts({price.amount, description, buy.button, buy.label, price.gem.gameObject(), price.coin.gameObject()});

    Theme::ButtonParts freeGem =
        Theme::button(page, "freeGem", Theme::ButtonColour::yellow, kFreeGemButton, "", Theme::piece("gem"));
    freeGem.object.transform().setLocalPosition({0, buyRow - Theme::kButtonHeight - 20, 0});
    SceneParts::localize(freeGem.label, "freeGem");
    freeGem.button.clicked.connect([handle] {
        if (BuyItemTab* each = handle.get()) each->WatchToGetFreeGem();
    });
}

// --- Gems to coins

void addCoinPage(Transform& page) {
    BuyCoinTab& tab = page.gameObject().addComponent<BuyCoinTab>();
    text(page, "gemToCoin", "gemToCoin", Theme::kButtonText, {kInner, 56}, {0, kPageTop - 40});

    const float gridTop = kPageTop - 100;
    std::vector<BuyCoinBut*> amounts;
    for (std::size_t i = 0; i < kGemAmounts.size(); ++i) {
        // Even indices go left and odd ones right, 147 units from the middle, which leaves 24
        // units between the two columns.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kAmountCard.x / 2 + 12);
        const std::size_t row = i / 2;
        // The two rows are centred at 165 and -9, so the 100 gem card, index 2, stands at (-147,
        // -9).
        const float y = gridTop - kAmountCard.y / 2 - static_cast<float>(row) * (kAmountCard.y + 24);
        const std::string amount = std::to_string(kGemAmounts[i]);
        GameObject& card = SceneParts::placed(page, "gems" + amount, {x, y});
        UiSprite& face = Theme::sprite(card, kIdleCard, kAmountCard);
        card.addComponent<TouchArea>();
        GameObject& icon = SceneParts::placed(card.transform(), "gem", {-50, 0});
        Theme::sprite(icon, "gem", Vec2(80));
        Label& label = Theme::label(card.transform(), "amount", NumberFormat::N0(std::int64_t{kGemAmounts[i]}),
                                    Theme::kTitleText, {140, 64});
        label.transform().setLocalPosition({50, 0, 0});
        BuyCoinBut& button = card.addComponent<BuyCoinBut>();
        button.gemCost = kGemAmounts[i];
        chosenLook(button, face);
        amounts.push_back(&button);
    }
    tab.setAmounts(amounts);

    // Steps below two rows of cards and the gap between them, then 90 more: 240 - 300 - 24 - 90 =
    // -174. The count of two rows is fixed here, so more than four amounts would run into the
    // price.
    const float chosenRow = gridTop - 2 * kAmountCard.y - 24 - 90;
    Theme::PriceParts chosen = Theme::priceTag(page, "chosenGems", Theme::Currency::gem, "");
    chosen.object.transform().setLocalPosition({0, chosenRow, 0});
    tab.setPriceLabel(chosen.amount);

    Theme::ButtonParts exchange = Theme::button(page, "exchange", Theme::ButtonColour::green,
                                                {360, Theme::kButtonHeight}, "", Theme::piece("coin"));
    exchange.object.transform().setLocalPosition({0, chosenRow - 130, 0});
    SceneParts::localize(exchange.label, "coinShop");
    Handle<BuyCoinTab> handle = tab;
    exchange.button.clicked.connect([handle] {
        if (BuyCoinTab* each = handle.get()) each->confirmBuy();
    });
}

// Each feed of the feed bar sells its portion.
void sellFeed(Transform& panels) {
    // The feed bar must already stand under the panels when this runs; if it is missing, building
    // the shop stops with an exception.
    Transform* holder = panels.find("feedBar");
    FeedBar* bar = holder ? holder->gameObject().getComponent<FeedBar>() : nullptr;
    if (!bar) throw std::logic_error("the farm has no feed bar to sell from");
    for (const Handle<GameObject>& feed : bar->feeds) {
        GameObject& tile = *feed;
        BuyFeedButton& button = tile.addComponent<BuyFeedButton>();
        // The tile's object name becomes the feed's id, so renaming a tile changes what it sells.
        button.feedID = tile.name();
        if (UiSprite* card = tile.getComponent<UiSprite>()) static_cast<PressTint&>(button).setTarget(*card);
    }
}

}  // namespace

// Returns the panel inactive, for the caller to hook up to a button.
GameObject& addShopPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "shopPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "shop");
    Transform& content = parts.content;

    // Keys, tabs and pages are matched by index, so all three lists must keep the same order.
    const std::vector<std::string> keys{"lambShop", "itemShop", "coinShop"};
    Theme::TabParts row = Theme::tabs(content, "shopTabs", kInner, {"", "", ""});
    row.row.transform().setLocalPosition({0, kTabsAt, 0});
    std::vector<GameObject*> pages;
    for (const char* name : {"lambPage", "itemPage", "coinPage"})
        pages.push_back(&SceneParts::placed(content, name, Vec2(0)));
    addLambPage(pages[0]->transform());
    addItemPage(pages[1]->transform());
    addCoinPage(pages[2]->transform());

    // The click handlers outlive this function, so they share a copy of the tab parts that lives
    // as long as they do.
    auto shared = std::make_shared<Theme::TabParts>(row);
    for (std::size_t i = 0; i < row.tabs.size(); ++i) {
        Theme::ButtonParts& tab = row.tabs[i];
        tab.object.setName(keys[i]);
        SceneParts::localize(tab.label, keys[i]);
        std::vector<Handle<GameObject>> held(pages.begin(), pages.end());
        tab.button.clicked.connect([shared, held, i] {
            Theme::selectTab(*shared, i);
            for (std::size_t page = 0; page < held.size(); ++page) {
                if (GameObject* each = held[page].get()) each->setActive(page == i);
            }
        });
    }
    // Only the lamb page starts active. The pages are hidden after they have been filled.
    for (std::size_t page = 1; page < pages.size(); ++page) pages[page]->setActive(false);

    parts.object.setActive(false);
    return parts.object;
}

void addShopPanels(Scene& scene, const FarmInterface& farm) {
    using MorVaneAds::AdsController;
    hudButton(farm, "shop").setTarget(&addShopPanel(farm.panels));
    sellFeed(farm.panels);
    addAdBalloon(farm.hud);
    // The ad card goes under the parent of the panels, beside them and not among them, so
    // `farm.panels` must have a parent.
    addAdCard(*farm.panels.parent());
    GameObject::create("AdsController", scene).addComponent<AdsController>();

    // Rewards are registered on the class, one callback for each kind of ad.
    AdsController::setReward(AdsController::kFreeGem, &BuyItemTab::OnFreeGemReceive);
    AdsController::setReward(AdsController::kBalloon, &RewardedAdBalloon::OnBalloonAdRewardReceive);
}

}  // namespace ovandrel
