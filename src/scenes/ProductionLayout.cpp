/*
 * Supplies the shared pieces from which production panels are put together: a frame, buttons, a
 * captioned value, a soft note and a sheep picker. Each function creates its objects under the
 * given parent, centred on the given point, and returns the part the caller goes on to fill or
 * wire. The picker is the largest piece and builds on note and roundButton. Nothing is remembered
 * between calls, so several pieces can share a parent, told apart by the name or prefix passed in.
 */
#include "scenes/ProductionLayout.h"

#include "economy/breeding/SheepPicker.h"
#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "scenes/SceneParts.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"

namespace ovandrel::ProductionLayout {
namespace {

constexpr float kRoundButton = 96;
constexpr float kRoundIcon = 56;
// The picker's step button sits in its backdrop's corner and stands out of it only this far, so that two pickers
// side by side keep clear of each other.
constexpr float kCornerOverhang = 8;
constexpr float kLineIcon = 48;
constexpr float kCaptionHeight = 34;
constexpr float kLineHeight = 44;
// The backdrop keeps its art's proportions; the portrait fills most of it.
constexpr float kBackdropRatio = 240.0f / 360.0f;
// The portrait's share of the backdrop's width. Divided by kPortraitWidth it becomes a scale
// factor, so the two only make sense together.
constexpr float kPortraitShare = 0.78f;
constexpr float kPortraitWidth = 256;
constexpr float kNameHeight = 40;
constexpr float kBreedHeight = 34;
constexpr float kStarGap = 4;

}  // namespace

// The type serves as the text key of the title, not as the title itself; the frame is made with an
// empty title and localize sets it.
Theme::PanelParts buildingFrame(Transform& panels, std::string name, Vec2 size, std::string type) {
    Theme::PanelParts parts = Theme::panel(panels, std::move(name), size, "");
    SceneParts::localize(parts.title, std::move(type));
    return parts;
}

Theme::ButtonParts button(Transform& parent, std::string name, Theme::ButtonColour colour, Vec2 size, std::string key,
                          Vec2 at, Callback<> tapped) {
    Theme::ButtonParts parts = SceneParts::button(parent, std::move(name), colour, size, std::move(key), at);
    parts.button.clicked.connect(std::move(tapped));
    return parts;
}

// The icon is a bare name, so "exchange" becomes "Art/Icons/exchange.svg". The face, not the icon,
// is the button's target.
GameObject& roundButton(Transform& parent, std::string name, std::string icon, Vec2 at, Callback<> tapped) {
    GameObject& object = SceneParts::placed(parent, std::move(name), at);
    UiSprite& face = Theme::sprite(object, "bar_button", Vec2(kRoundButton));
    object.addComponent<TouchArea>();
    UiSprite& picture = SceneParts::placed(object.transform(), "icon", Vec2(0)).addComponent<UiSprite>();
    picture.setSpriteName("Art/Icons/" + icon + ".svg");
    picture.setSize(Vec2(kRoundIcon));
    Button& button = object.addComponent<Button>();
    button.setTarget(face);
    button.clicked.connect(std::move(tapped));
    return object;
}

// The point given is the centre of the icon and value row, not of the whole block: the caption
// lies above it, so the block reaches 22 units down and 56 up. Unlike roundButton, this takes the
// icon's full sprite name. The value shows "--" until the caller writes to the returned label.
Label& valueLine(Transform& parent, std::string name, std::string captionKey, std::string icon, Vec2 at, float width) {
    GameObject& line = SceneParts::placed(parent, name + "Line", at);
    Label& caption = SceneParts::text(line.transform(), name + "Caption", std::move(captionKey), Theme::kSmallText,
                                      {width, kCaptionHeight}, {0, kLineHeight / 2 + kCaptionHeight / 2});
    caption.setColor(Theme::kTextSoft);
    caption.setAlignment(TextAlign::left);
    UiSprite& picture =
        SceneParts::placed(line.transform(), name + "Icon", {-width / 2 + kLineIcon / 2, 0}).addComponent<UiSprite>();
    picture.setSpriteName(std::move(icon));
    picture.setSize(Vec2(kLineIcon));
    // The value takes what the icon and a gap of 12 leave, so the width must exceed 60. At a width
    // of 300 the icon spans -150 to -102 and the value -90 to 150.
    Label& value =
        Theme::label(line.transform(), name, "--", Theme::kBodyText + 4, {width - kLineIcon - 12, kLineHeight});
    value.transform().setLocalPosition({kLineIcon / 2 + 6, 0, 0});
    value.setAlignment(TextAlign::left);
    return value;
}

Label& note(Transform& parent, std::string name, Vec2 box, Vec2 at, float size) {
    Label& text = Theme::label(parent, std::move(name), "", size, box);
    text.transform().setLocalPosition({at, 0});
    text.setColor(Theme::kTextSoft);
    return text;
}

// The point given is the backdrop's centre; name, breed and stars hang below it, so leave room
// there. The callback runs when the corner button is tapped, and the caller does the stepping in
// it.
SheepPicker& sheepPicker(Transform& parent, const std::string& prefix, float width, Vec2 at, std::string noneKey,
                         Callback<> next) {
    GameObject& holder = SceneParts::placed(parent, prefix + "Picker", at);
    const Vec2 backdrop{width, width * kBackdropRatio};
    const float top = backdrop.y / 2;
    Theme::sprite(SceneParts::placed(holder.transform(), prefix + "Backdrop", Vec2(0)), "backdrop", backdrop);

    // Groups everything that belongs to a chosen sheep, so that it can be hidden as one. The empty
    // note and the step button are attached to the holder instead and stay independent of it.
    GameObject& shown = SceneParts::placed(holder.transform(), prefix + "Shown", Vec2(0));
    SheepSprite& portrait = SceneParts::placed(shown.transform(), prefix + "Portrait", {0, -backdrop.y * 0.06f})
                                .addComponent<SheepSprite>();
    // Multiplies the scale the sprite already has rather than replacing it. A width of 240 gives
    // 240 * 0.78 / 256, about 0.73.
    portrait.scale *= backdrop.x * kPortraitShare / kPortraitWidth;
    // The line half a padding under the backdrop from which the name, the breed and the stars are
    // stacked, each offset by the heights before it plus half its own.
    const float below = -top - Theme::kPadding / 2;
    Label& name = Theme::label(shown.transform(), prefix + "Name", "", Theme::kBodyText + 2, {width, kNameHeight});
    name.setMarkup(true);
    name.transform().setLocalPosition({0, below - kNameHeight / 2, 0});
    Label& breed = note(shown.transform(), prefix + "Breed", {width, kBreedHeight},
                        {0, below - kNameHeight - kBreedHeight / 2}, Theme::kSmallText);
    Theme::StarParts stars = Theme::starRow(shown.transform(), prefix + "Stars", Theme::kMostStars);
    stars.object.transform().setLocalPosition(
        {0, below - kNameHeight - kBreedHeight - Theme::kStarSize / 2 - kStarGap, 0});

    Label& none = note(holder.transform(), prefix + "None", {width - 2 * Theme::kPadding, backdrop.y}, Vec2(0));
    SceneParts::localize(none, std::move(noneKey));
    // Replaces the soft colour that note has just set, so it has to follow that call.
    none.setColor(Theme::kText);
    none.setOutline(Theme::kTextOutline, Theme::kCream);

    // For a width of 240 the backdrop's corner is (120, 80) and the button's centre (80, 40), so
    // its edges reach 128 and 88, 8 units beyond the backdrop.
    const Vec2 corner = Vec2(width / 2, top) - Vec2(kRoundButton / 2 - kCornerOverhang);
    GameObject& switcher = roundButton(holder.transform(), prefix + "Next", "exchange", corner, std::move(next));

    SheepPicker& picker = holder.addComponent<SheepPicker>();
    // Starts as null pointers. The copy stops at the shorter of the two lists, so slots without a
    // star stay null and surplus stars are not handed over.
    std::array<UiSprite*, SheepPicker::kStars> lit{};
    for (std::size_t i = 0; i < lit.size() && i < stars.stars.size(); ++i) lit[i] = stars.stars[i];
    picker.setParts({shown, name, breed, portrait, lit, none.gameObject(), switcher});
    return picker;
}

}  // namespace ovandrel::ProductionLayout
