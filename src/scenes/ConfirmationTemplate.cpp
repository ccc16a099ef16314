/*
 * Builds the confirmation window under a given holder: a shade, then a card with the question, a
 * price row and the two answers. The ConfirmationWindow component goes on the holder and not on
 * the window, so the window can be switched off while the component's own object stays active. It
 * is added last because it takes references to the finished parts.
 */
#include "scenes/ConfirmationTemplate.h"

#include "engine/GameObject.h"
#include "scenes/Theme.h"
#include "state/LocalizedLabel.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationButton.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {
namespace {

constexpr Vec2 kCard{600, 500};
constexpr Vec2 kQuestion{540, 260};
// Both question boxes reach up to 190, as 60 + 130 and 100 + 90. The short one ends at 10 and
// clears the price's amount, which spans -62 to 2; the full one reaches down to -70, across that
// row.
constexpr Vec2 kShortQuestion{540, 180};
constexpr Vec2 kButton{230, Theme::kButtonHeight};
constexpr float kButtonsHeight = -160;
constexpr float kPriceHeight = -30;

UiSprite& icon(Transform& parent, const char* name) {
    GameObject& holder = GameObject::create(name, parent);
    // Coin and gem get the same place left of the amount, so only one of them should show at a
    // time.
    holder.transform().setLocalPosition({-70, 0, 0});
    return Theme::sprite(holder, name, Vec2(Theme::kIconSize));
}

void answer(Transform& card, const char* name, Theme::ButtonColour colour, const char* key, bool confirm, float x) {
    Theme::FaceParts parts = Theme::buttonFace(card, name, colour, kButton, "");
    parts.object.transform().setLocalPosition({x, kButtonsHeight, 0});
    parts.label.gameObject().addComponent<TextLocalization::LocalizedLabel>(key);
    ConfirmationButton& button = parts.object.addComponent<ConfirmationButton>();
    button.confirm = confirm;
    button.setTarget(parts.face);
}

}  // namespace

void ConfirmationTemplate::build(GameObject& holder) {
    GameObject& window = GameObject::create("window", holder.transform());
    Theme::shade(window.transform());
    GameObject& cardObject = GameObject::create("card", window.transform());
    Theme::sprite(cardObject, "panel", kCard);
    Transform& card = cardObject.transform();

    Label& description = Theme::label(card, "description", "", Theme::kBodyText + 4, kQuestion);
    description.transform().setLocalPosition({0, 60, 0});
    Label& halfDes = Theme::label(card, "halfDes", "", Theme::kBodyText + 4, kShortQuestion);
    halfDes.transform().setLocalPosition({0, 100, 0});

    GameObject& price = GameObject::create("price", card);
    price.transform().setLocalPosition({0, kPriceHeight, 0});
    Label& amount = Theme::label(price.transform(), "priceLabel", "", Theme::kTitleText, {200, 64});
    amount.setAlignment(TextAlign::left);
    amount.transform().setLocalPosition({70, 0, 0});
    UiSprite& coin = icon(price.transform(), "coin");
    UiSprite& gem = icon(price.transform(), "gem");

    answer(card, "yes", Theme::ButtonColour::green, "yes", true, -kCard.x / 4);
    answer(card, "no", Theme::ButtonColour::red, "no", false, kCard.x / 4);

    // Matched by position, with the gem before the coin although the coin is made first. Swapping
    // the two would compile and show the wrong currency.
    holder.addComponent<ConfirmationWindow>().setParts({window, description, halfDes, amount, gem, coin});
}

}  // namespace ovandrel
