/*
 * Builds the hidden feed shop window as a grid of cards, one per feed ID from feed1 to feed9.
 * addFeedShopPanel works out the grid positions and feedCard fills them with picture, name, price
 * tag and buy button. The buttons are returned in feed order along with the window, so a caller
 * can wire them further without searching the scene.
 */
#include "scenes/FeedShopPanel.h"

#include <string>

#include "base/NumberFormat.h"
#include "economy/shops/BuyFeedButton.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "state/OvandarConfig.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr int kFeeds = 9;
constexpr int kColumns = 3;
constexpr Vec2 kCard{196, 236};
constexpr float kGap = 14;
// The grid is square, so kColumns also serves as the number of rows: 3 * 196 + 2 * 14 = 616 wide
// and 3 * 236 + 2 * 14 = 736 high before margins and banner.
constexpr Vec2 kPanelSize{kColumns * kCard.x + (kColumns - 1) * kGap + 2 * Theme::kPadding + 32,
                          kColumns* kCard.y + (kColumns - 1) * kGap + Theme::kBannerHeight + 2 * Theme::kPadding + 16};
constexpr float kPicture = 100;
constexpr float kTagScale = 0.85f;

BuyFeedButton& feedCard(Transform& grid, const std::string& feedID, int index, Vec2 at) {
    GameObject& card = GameObject::create("buyFeed" + std::to_string(index + 1), grid);
    card.transform().setLocalPosition({at, 0});
    UiSprite& face = Theme::sprite(card, "card", kCard);
    card.addComponent<TouchArea>();
    UiSprite& picture =
        SceneParts::picture(card.transform(), "picture", "Art/Feed/" + feedID + ".svg", {0, 56}, kPicture);
    // A tall picture is scaled down on both axes to keep its shape: 100 by 125 becomes 80 by 100.
    if (picture.size().y > kPicture) picture.setSize(picture.size() * (kPicture / picture.size().y));
    // Two lines, for the longer names.
    SceneParts::text(card.transform(), "name", feedID, Theme::kSmallText, {kCard.x - 16, 62}, {0, -26});
    const int price = OvandarConfig::FeedCfg()[feedID]["price"].asInt();
    Theme::PriceParts tag =
        Theme::priceTag(card.transform(), "price", Theme::Currency::coin, NumberFormat::N0(std::int64_t{price}));
    tag.object.transform().setLocalPosition({0, -kCard.y / 2 + 36, 0});
    tag.object.transform().setLocalScale(Vec3(kTagScale));

    BuyFeedButton& button = card.addComponent<BuyFeedButton>();
    static_cast<PressTint&>(button).setTarget(face);
    button.feedID = feedID;
    return button;
}

}  // namespace

FeedShopParts addFeedShopPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "feedPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "feedShop");
    FeedShopParts made{parts.object, {}};
    const Vec2 step = kCard + Vec2(kGap);
    for (int i = 0; i < kFeeds; ++i) {
        // Columns and rows count from the centre card, and y is negated because it grows upwards:
        // i = 5 gives column 1, row 0 and so (210, 0), while i = 0 gives (-210, 250).
        const float column = static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f;
        const float row = static_cast<float>(i / kColumns) - (kColumns - 1) / 2.0f;
        made.buttons.push_back(
            &feedCard(parts.content, "feed" + std::to_string(i + 1), i, {column * step.x, -row * step.y}));
    }
    parts.object.setActive(false);
    return made;
}

}  // namespace ovandrel
