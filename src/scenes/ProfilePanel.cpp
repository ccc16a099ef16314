/*
 * Builds the farmhouse panel from fixed rows and wires it to one `OvanderProfile` component, which
 * sits on the panel's own object. The texts that depend on the player start empty, and their
 * labels go to the profile through `setParts` once they all exist. Upgrade and account buttons
 * call the profile's methods directly, while the share and invite buttons carry a `SocialButton`
 * that refers back to it. The panel is switched off last and returned to the caller.
 */
#include "scenes/ProfilePanel.h"

#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "flow/OvanderProfile.h"
#include "flow/SocialButton.h"
#include "scenes/ProductionLayout.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "ui/UiTexture.h"

namespace ovandrel {
namespace {

using namespace ProductionLayout;

constexpr Vec2 kPanelSize{680, 1160};
constexpr float kInner = innerWidth(kPanelSize.x);
constexpr float kGap = 16;
constexpr float kHalf = (kInner - kGap) / 2;
// Centre of a half-width part, to the left or right of the middle. The inner edges then lie at
// kHalfX - kHalf / 2 = 8 on each side, which leaves exactly the gap of 16 between the two.
constexpr float kHalfX = kHalf / 2 + kGap / 2;

constexpr float kPicture = 150;
constexpr float kPictureRow = 400;
constexpr float kStatsLeft = -kInner / 2 + kPicture + Theme::kPadding;
// The box takes the width left beside the picture, up to the content's right edge. With its height
// of 290 centred at 350 it ends at 205, just where the farm's text begins (110 + 190 / 2), so
// making either taller makes them overlap.
constexpr Vec2 kStatsBox{kInner / 2 - kStatsLeft, 290};
constexpr float kStatsRow = 350;

constexpr Vec2 kBackdrop{250, 170};
constexpr float kPortraitWidth = 256;
constexpr float kFavouriteRow = 110;
constexpr float kFarmLeft = -kInner / 2 + kBackdrop.x + Theme::kPadding;
constexpr Vec2 kFarmBox{kInner / 2 - kFarmLeft, 190};

constexpr Vec2 kDescBox{kInner, 72};
constexpr float kDescRow = -50;
constexpr float kValueRow = -145;
// The three rows of buttons, apart by a gap, and the last clear of the frame's bottom edge.
constexpr float kButtonStep = Theme::kButtonHeight + 8;
constexpr float kShareRow = -464;
// The rows are stacked upwards from the share row, so moving that one moves all three.
constexpr float kBindRow = kShareRow + kButtonStep;
constexpr float kUpgradeRow = kBindRow + kButtonStep;

// Makes an empty left-aligned label whose box starts at `left`. Positions refer to a box's centre,
// hence the added half width: a box 200 wide with its left edge at -100 is centred at 0.
Label& leftText(Transform& parent, const char* name, Vec2 box, float left, float y) {
    Label& text = Theme::label(parent, name, "", Theme::kSmallText, box);
    text.setAlignment(TextAlign::left);
    text.transform().setLocalPosition({left + box.x / 2, y, 0});
    return text;
}

// Uses the bare face instead of a full button, because `SocialButton` is the component that makes
// it a button here. It needs the face as its target, the profile as its controller and the type
// that tells sharing from inviting.
void socialButton(Transform& parent, const char* name, Theme::ButtonColour colour, const char* key, Vec2 at,
                  OvanderProfile& profile, SocialButton::FbSocialType type) {
    Theme::FaceParts face = SceneParts::face(parent, name, colour, {kHalf, Theme::kButtonHeight}, key, at);
    SocialButton& button = face.object.addComponent<SocialButton>();
    button.setTarget(face.face);
    button.setController(profile);
    button.type = type;
}

}  // namespace

GameObject& addProfilePanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "profilePanel", kPanelSize, "");
    SceneParts::localize(parts.title, "profile");
    Transform& content = parts.content;
    OvanderProfile& profile = parts.object.addComponent<OvanderProfile>();

    GameObject& frame = SceneParts::placed(content, "profileFrame", {-kInner / 2 + kPicture / 2, kPictureRow});
    Theme::sprite(frame, "card", Vec2(kPicture));
    // The silhouette and the picture share the frame's centre. The silhouette is 90 units wide
    // (150 * 0.6), and the picture fills the frame except for the outline's width on each side.
    UiSprite& silhouette = SceneParts::placed(frame.transform(), "silhouette", Vec2(0)).addComponent<UiSprite>();
    silhouette.setSpriteName("Art/Icons/profile.svg");
    silhouette.setSize(Vec2(kPicture * 0.6f));
    UiTexture& picture = SceneParts::placed(frame.transform(), "profilePic", Vec2(0)).addComponent<UiTexture>();
    picture.setSize(Vec2(kPicture - 2 * Theme::kOutlineWidth));
    Label& playerStats = leftText(content, "playerStats", kStatsBox, kStatsLeft, kStatsRow);

    GameObject& favourite = SceneParts::placed(content, "favourite", {-kInner / 2 + kBackdrop.x / 2, kFavouriteRow});
    Theme::sprite(favourite, "backdrop", kBackdrop);
    SheepSprite& portrait = SceneParts::placed(favourite.transform(), "favouritePortrait", {0, -kBackdrop.y * 0.06f})
                                .addComponent<SheepSprite>();
    // Fits the portrait to the backdrop: 250 * 0.78 is 195 units, against a portrait width of 256,
    // so the scale is multiplied by about 0.76. Multiplying keeps whatever scale the sprite starts
    // with.
    portrait.scale *= kBackdrop.x * 0.78f / kPortraitWidth;
    Label& farmStats = leftText(content, "farmStats", kFarmBox, kFarmLeft, kFavouriteRow);

    Label& description = note(content, "buildingDesc", kDescBox, {0, kDescRow});
    description.setColor(Theme::kText);
    Label& price = valueLine(content, "upgradePrice", "price", Theme::piece("coin"), {-kHalfX, kValueRow}, kHalf);
    Label& duration =
        valueLine(content, "upgradeDuration", "duration", "Art/Icons/clock.svg", {kHalfX, kValueRow}, kHalf);

    Theme::ButtonParts upgrade = button(content, "upgrade", Theme::ButtonColour::green, {kInner, Theme::kButtonHeight},
                                        "upgrade", {0, kUpgradeRow}, bindTo(profile, &OvanderProfile::Upgrade));
    // The holder lies on the same row as the full-width upgrade button, so the two would cover
    // each other if shown together. Keeping speed-up and stop under one object lets them be
    // switched as a pair, and their own row is 0 because they are placed relative to it.
    GameObject& hurry = SceneParts::placed(content, "gemSpeed", {0, kUpgradeRow});
    button(hurry.transform(), "speedUp", Theme::ButtonColour::yellow, {kHalf, Theme::kButtonHeight}, "speedUp",
           {-kHalfX, 0}, bindTo(profile, &OvanderProfile::SpeedUp));
    button(hurry.transform(), "stopUpgrade", Theme::ButtonColour::red, {kHalf, Theme::kButtonHeight}, "stopUpgrade",
           {kHalfX, 0}, bindTo(profile, &OvanderProfile::CxlOperation));

    Theme::ButtonParts bindFB = button(content, "bindFB", Theme::ButtonColour::blue, {kHalf, Theme::kButtonHeight},
                                       "bindFB", {-kHalfX, kBindRow}, bindTo(profile, &OvanderProfile::bindFB));
    Theme::ButtonParts bindG = button(content, "bindG", Theme::ButtonColour::cream, {kHalf, Theme::kButtonHeight},
                                      "bindG", {kHalfX, kBindRow}, bindTo(profile, &OvanderProfile::bindG));
    socialButton(content, "share", Theme::ButtonColour::green, "share", {-kHalfX, kShareRow}, profile,
                 SocialButton::FbSocialType::share);
    socialButton(content, "invite", Theme::ButtonColour::yellow, "invite", {kHalfX, kShareRow}, profile,
                 SocialButton::FbSocialType::invite);

    // The order of this list must match the fields of the parts that `setParts` takes. Of the
    // hurry buttons only the holder is passed.
    profile.setParts({playerStats, farmStats, portrait, picture, description, price, duration, upgrade.object, hurry,
                      bindFB.object, bindG.object});
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
