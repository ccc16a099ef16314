/*
 * Builds two pieces of the ad interface under a parent that the caller gives: a card window with a
 * countdown and a close button, and a drifting balloon that can be tapped. Each function creates
 * the objects, adds the component that runs them and connects its button through a handle. The
 * card's rows are computed from one another at compile time, so a change to one size moves the
 * rows beneath it, except the close button, which is placed from the bottom edge.
 */
#include "scenes/AdLayouts.h"

#include "economy/shops/RewardedAdBalloon.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/AdCardWindow.h"

namespace ovandrel {
namespace {

// Top to bottom, each clear of the next: the camera, three lines of the note, the countdown and the close button.
constexpr Vec2 kCard{600, 560};
constexpr float kPicture = 96;
// Positions are centres measured from the middle of the card, with y upwards: 560 / 2 - 106 = 174,
// so the picture reaches from 222 down to 126.
constexpr float kPictureAt = kCard.y / 2 - 106;
constexpr Vec2 kNoteBox{kCard.x - 2 * Theme::kPadding - 40, 150};
// 174 - 48 - 8 - 75 = 43: the note begins at 118, 8 below the picture, and ends at -32.
constexpr float kNoteAt = kPictureAt - kPicture / 2 - 8 - kNoteBox.y / 2;
constexpr float kCountdownHeight = 56;
// 43 - 75 - 10 - 28 = -70, so the countdown ends at -98.
constexpr float kCountdownAt = kNoteAt - kNoteBox.y / 2 - 10 - kCountdownHeight / 2;
constexpr float kCloseRow = -kCard.y / 2 + 90;
constexpr Vec2 kCloseButton{280, Theme::kButtonHeight};
// The button's centre is at -280 + 90 = -190, so the build stops once its height reaches 184 and
// its top edge meets the countdown.
static_assert(kCountdownAt - kCountdownHeight / 2 > kCloseRow + kCloseButton.y / 2);

// The balloon drifts in a band across the screen below the display's top corners and above the bottom bar.
constexpr Vec3 kBalloonRange{0, 120, 0};
constexpr Vec3 kBalloonRangeSize{520, 420, 0};
constexpr float kBalloonWidth = 110;

}  // namespace

void addAdCard(Transform& interface) {
    GameObject& window = GameObject::create("adCard", interface);
    Theme::shade(window.transform());
    GameObject& card = GameObject::create("card", window.transform());
    Theme::sprite(card, "panel", kCard);
    card.addComponent<TouchArea>();

    SceneParts::picture(card.transform(), "picture", "Art/Icons/camera.svg", {0, kPictureAt}, kPicture);
    SceneParts::text(card.transform(), "note", "adStandIn", Theme::kBodyText, kNoteBox, {0, kNoteAt});
    Label& countdown =
        Theme::label(card.transform(), "countdown", "", Theme::kButtonText, {kNoteBox.x, kCountdownHeight});
    countdown.transform().setLocalPosition({0, kCountdownAt, 0});

    Theme::ButtonParts close = SceneParts::button(card.transform(), "adClose", Theme::ButtonColour::red, kCloseButton,
                                                  "close", {0, kCloseRow});
    AdCardWindow& view = window.addComponent<AdCardWindow>();
    view.setCountdown(countdown);
    Handle<AdCardWindow> handle = view;
    // The handler holds a handle instead of a reference, so a click does nothing if the view is no
    // longer there.
    close.button.clicked.connect([handle] {
        if (AdCardWindow* each = handle.get()) each->close();
    });
    // The window starts inactive, so adding it to a scene shows nothing until it is activated.
    window.setActive(false);
}

void addAdBalloon(Transform& hud) {
    GameObject& holder = GameObject::create("adBalloon", hud);
    GameObject& balloon =
        SceneParts::picture(holder.transform(), "balloon", "Art/Item/balloon.svg", Vec2(0), kBalloonWidth).gameObject();
    // The flight sits on the holder and is given the balloon, a child, to work on.
    RewardedAdBalloon& flight = holder.addComponent<RewardedAdBalloon>();
    flight.balloon = balloon;
    flight.rangeCentre = kBalloonRange;
    flight.rangeSize = kBalloonRangeSize;
    // The balloon fades in over the first tenth, stays opaque until 0.85 and fades out by 1.
    flight.alphaTransition = Curve{{0, 0, 0, 0}, {0.1f, 1, 0, 0}, {0.85f, 1, 0, 0}, {1, 0, 0, 0}};
    balloon.addComponent<TouchArea>();
    Button& tap = balloon.addComponent<Button>();
    Handle<RewardedAdBalloon> handle = flight;
    tap.clicked.connect([handle] {
        if (RewardedAdBalloon* each = handle.get()) each->OnBalloonBeClick();
    });
}

}  // namespace ovandrel
