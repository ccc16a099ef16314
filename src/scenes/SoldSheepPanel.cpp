/*
 * Builds the panel shown for a sold sheep: the header common to the sheep panels, a price row and
 * a button to close it. The labels, stars and portrait made here are handed to the `SoldPanel`
 * component on the panel's object, which keeps the layout apart from what fills it in.
 */
#include "scenes/SoldSheepPanel.h"

#include "economy/sheep/SoldPanel.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/SheepPanelParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{600, 780};
// Uses the sheep panels' common width rule, which keeps the price row as wide as the breed's name
// above it.
constexpr float kInner = SheepPanelParts::innerWidth(kPanelSize.x);
// The meadow is 300 high around 180, so it ends at 30. The breed's label, 52 high around -8,
// starts at 18 and leaves 12 units between them.
constexpr SheepPanelParts::HeaderRows kHeader{180, {450, 300}, -8, -60};

// The rows below the stars, from the top of the content down.
constexpr float kPriceRow = -146;
constexpr float kCloseRow = -264;

constexpr Vec2 kPricePill{300, 76};
constexpr float kCoinSize = 64;
// Room between the caption and the pill it introduces.
constexpr float kCaptionGap = 16;
constexpr Vec2 kCloseButton{260, Theme::kButtonHeight};

// The price the sheep fetched: "sold for", then the amount beside a coin on a butter pill.
Label& priceRow(Transform& content) {
    GameObject& row = GameObject::create("soldPrice", content);
    row.transform().setLocalPosition({0, kPriceRow, 0});
    // The caption takes what the pill and the gap leave of the width. Its centre is at -158, so
    // its box starts at the content's left edge and ends 16 units before the pill; the right
    // alignment brings the words up to that gap.
    Label& caption =
        SceneParts::text(row.transform(), "soldFor", "soldFor", Theme::kBodyText,
                         {kInner - kPricePill.x - kCaptionGap, kPricePill.y}, {-kPricePill.x / 2 - kCaptionGap / 2, 0});
    caption.setAlignment(TextAlign::right);
    GameObject& pill = GameObject::create("pricePill", row.transform());
    // Puts the pill's right edge on the content's right edge.
    pill.transform().setLocalPosition({(kInner - kPricePill.x) / 2, 0, 0});
    Theme::sprite(pill, "pill", kPricePill);
    GameObject& coin = GameObject::create("coin", pill.transform());
    // Leaves 6 units between the pill's left end and the coin.
    coin.transform().setLocalPosition({-kPricePill.x / 2 + kCoinSize / 2 + 6, 0, 0});
    Theme::sprite(coin, "coin", Vec2(kCoinSize));
    Label& amount = Theme::label(pill.transform(), "priceLabel", "0", Theme::kButtonText,
                                 {kPricePill.x - kCoinSize - 36, kPricePill.y - 12});
    // The label is 200 wide around 28, so it starts 8 units after the coin and ends 22 before the
    // pill's right end.
    amount.transform().setLocalPosition({kCoinSize / 2 - 4, 0, 0});
    amount.setAlignment(TextAlign::right);
    return amount;
}

void closeButton(Transform& content) {
    Theme::FaceParts face =
        SceneParts::face(content, "soldOk", Theme::ButtonColour::green, kCloseButton, "ok", {0, kCloseRow});
    OpenPanelButton& button = face.object.addComponent<OpenPanelButton>();
    // The cast reaches the `setTarget` of `PressTint`, which takes the sprite to tint;
    // `OpenPanelButton` has its own, which takes a panel. No panel is set on this button.
    static_cast<PressTint&>(button).setTarget(face.face);
}

}  // namespace

GameObject& addSoldSheepPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "soldPanel", kPanelSize, "");
    Transform& content = parts.content;
    SoldPanel& panel = parts.object.addComponent<SoldPanel>();

    SheepPanelParts::Header header = SheepPanelParts::header(parts, kHeader);
    Label& price = priceRow(content);
    closeButton(content);

    // The order here is not that of `Header`: the price comes after the stars, and the portrait
    // goes last.
    panel.setParts({header.name, header.breed, header.stars, price, header.portrait});
    // Hidden only once it is complete, so the panel is returned inactive with its parts already
    // set.
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
