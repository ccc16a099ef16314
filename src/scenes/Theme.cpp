/*
 * Assembles the interface's widgets out of child objects, sprites and labels. Each piece of art
 * goes through sprite(), which looks up its margins in a table and slices it when it has any; the
 * larger builders stack such pieces and return a struct of references to them. Those structs own
 * nothing: a copy refers to the same widgets, and the setters and selectors take them to restyle a
 * widget already built. Children are added from back to front, so the order of the calls in a
 * builder matters.
 */
#include "scenes/Theme.h"

#include <algorithm>
#include <array>

#include "base/Json.h"
#include "engine/GameObject.h"
#include "state/TextAsset.h"
#include "ui/Blocker.h"
#include "ui/ProgressBar.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/CloseParentObject.h"

namespace ovandrel {
namespace {

constexpr const char* kArt = "Art/Theme/";
constexpr const char* kTable = "Art/Theme/theme";
// Far larger than any window, so that the shade and the blocker cover the bars too.
constexpr Vec2 kEverywhere{4000, 4000};
constexpr Vec2 kTagSize{200, 64};
constexpr Vec2 kCountdownSize{180, 48};
constexpr float kStarGap = 4;
// The label of a button sits this far above the middle, on the face above its lip.
constexpr float kButtonLabelRise = 5;
// The price tag's hole takes its left end; the amount goes on the body.
constexpr float kTagHole = 40;
// The banner rises above the frame's top edge by this share of its height.
constexpr float kBannerRise = 0.45f;
// The close button's centre, in from the frame's top right corner.
constexpr Vec2 kCloseInset{28, 18};
// A fill narrower than its two end caps is drawn as a whole, shrunk.
constexpr float kShortestSlicedFill = 36;

GameObject& child(Transform& parent, std::string name, Vec2 position) {
    GameObject& object = GameObject::create(std::move(name), parent);
    object.transform().setLocalPosition({position, 0});
    return object;
}

UiSprite& patch(GameObject& object, Vec2 size, Color colour) {
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSize(size);
    sprite.setColor(colour);
    return sprite;
}

/// The margins of each piece from the art's table, read once: left, bottom, right, top.
std::optional<std::array<float, 4>> margins(std::string_view name) {
    // The table is loaded on the first call and kept for the rest of the run. If it can't be read,
    // an empty object takes its place, so no piece has margins and sprite() leaves them all
    // unsliced.
    static const Json table = TextAsset::object(kTable).value_or(Json::object());
    const Json slice = table[std::string(name)]["slice"];
    if (!slice.isObject()) return std::nullopt;
    return std::array<float, 4>{slice["left"].asFloat(), slice["bottom"].asFloat(), slice["right"].asFloat(),
                                slice["top"].asFloat()};
}

const char* buttonPiece(Theme::ButtonColour colour) {
    switch (colour) {
        case Theme::ButtonColour::blue: return "button_blue";
        case Theme::ButtonColour::green: return "button_green";
        case Theme::ButtonColour::red: return "button_red";
        case Theme::ButtonColour::yellow: return "button_yellow";
        case Theme::ButtonColour::cream: return "button_cream";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can still
    // warn when a new colour is added without a case.
    return "button_cream";
}

const char* barPiece(Theme::BarColour colour) {
    switch (colour) {
        case Theme::BarColour::green: return "bar_green";
        case Theme::BarColour::orange: return "bar_orange";
        case Theme::BarColour::pink: return "bar_pink";
    }
    return "bar_green";
}

}  // namespace

// Gives the full path that setSpriteName takes. The margins are looked up by the bare name
// instead, so the two are not interchangeable.
std::string Theme::piece(std::string_view name) {
    return std::string(kArt) + std::string(name) + ".svg";
}

UiSprite& Theme::sprite(GameObject& object, std::string_view name, Vec2 size) {
    UiSprite& sprite = object.addComponent<UiSprite>();
    sprite.setSpriteName(piece(name));
    sprite.setSize(size);
    if (const auto sides = margins(name)) {
        sprite.setKind(UiSprite::Kind::sliced);
        sprite.setBorders(*sides);
    }
    return sprite;
}

Color Theme::colourOf(ButtonColour colour) {
    switch (colour) {
        case ButtonColour::blue: return kBlue;
        case ButtonColour::green: return kGreen;
        case ButtonColour::red: return kRed;
        case ButtonColour::yellow: return kYellow;
        case ButtonColour::cream: return kCream;
    }
    return kCream;
}

// Has to be called before the window gets its other children, since the shade must lie behind
// them.
GameObject& Theme::shade(Transform& window) {
    GameObject& cover = child(window, "shade", Vec2(0));
    patch(cover, kEverywhere, kShade);
    cover.addComponent<Blocker>();
    return cover;
}

Label& Theme::label(Transform& parent, std::string name, std::string_view text, float size, Vec2 box, bool onColour) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    Label& label = object.addComponent<Label>();
    label.setSize(box);
    label.setFontSize(size);
    label.setText(std::string(text));
    // Light letters get the outline that keeps them readable on any ground; brown ones are left
    // without one.
    if (onColour) {
        label.setColor(kTextOnColour);
        label.setOutline(kTextOutline);
    } else {
        label.setColor(kText);
    }
    return label;
}

Theme::PanelParts Theme::panel(Transform& parent, std::string name, Vec2 size, std::string_view title, bool closable) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    // The shade comes first, then the frame, the banner, the close button and the content, so that
    // each lies over the ones before it.
    shade(object.transform());
    GameObject& frameObject = child(object.transform(), "frame", Vec2(0));
    UiSprite& frame = sprite(frameObject, "panel", size);
    frameObject.addComponent<TouchArea>();

    const float top = size.y / 2;
    // The banner takes 62% of the panel, but always leaves a close button's width free at both
    // ends. A panel 680 wide gets 421.6; one 400 wide gets 208 instead of 248. The second limit
    // rules below a width of about 505.
    const Vec2 bannerSize{std::min(size.x * 0.62f, size.x - 2 * kCloseSize), kBannerHeight};
    GameObject& banner = child(object.transform(), "banner", {0, top + kBannerHeight * (0.5f - kBannerRise)});
    sprite(banner, "banner", bannerSize);
    Label& heading = label(banner.transform(), "title", title, kTitleText, bannerSize - Vec2(2 * kPadding, 20), true);
    heading.transform().setLocalPosition({0, 2, 0});

    GameObject* close = nullptr;
    if (closable) {
        // The button is 96 across, so it stands out 20 units past the frame's right edge and 30
        // above its top. On a panel of 680 it ends at 340 + 20 = 360, just the half of a 720 wide
        // screen.
        close = &child(object.transform(), "close", {size.x / 2 - kCloseInset.x, top - kCloseInset.y});
        UiSprite& face = sprite(*close, "close", Vec2(kCloseSize));
        close->addComponent<TouchArea>();
        close->addComponent<CloseParentObject>().setTarget(face);
    }

    GameObject& content = child(object.transform(), "content", {0, -kBannerHeight * (1 - kBannerRise) / 2});
    return {object, frame, heading, close, content.transform()};
}

Theme::FaceParts Theme::buttonFace(Transform& parent, std::string name, ButtonColour colour, Vec2 size,
                                   std::string_view text, std::string icon) {
    // A lower height is raised without notice: a request for 60 gives 104. Callers that stack
    // buttons must reckon with the raised height.
    size.y = std::max(size.y, kButtonHeight);
    GameObject& object = child(parent, std::move(name), Vec2(0));
    UiSprite& face = sprite(object, buttonPiece(colour), size);
    object.addComponent<TouchArea>();

    // Cream and yellow are too light for light letters, so their labels are brown; the other
    // colours get the outlined light label.
    const bool light = colour == ButtonColour::cream || colour == ButtonColour::yellow;
    UiSprite* picture = nullptr;
    Vec2 labelBox = size - Vec2(2 * kPadding, 28);
    Vec2 labelAt{0, kButtonLabelRise};
    if (!icon.empty()) {
        // On a button 240 wide the icon is centred at -120 + 24 + 28 = -68 and so covers -96 to
        // -40.
        GameObject& iconObject =
            child(object.transform(), "icon", {-size.x / 2 + kPadding + kIconSize / 2, kButtonLabelRise});
        picture = &iconObject.addComponent<UiSprite>();
        // The icon's name is used as given, without piece(), so it must already be a full picture
        // path.
        picture->setSpriteName(std::move(icon));
        picture->setSize(Vec2(kIconSize));
        // The label gives up the icon's width and half a padding, 68 in all, and moves right by
        // half of that. On a button 240 wide its box shrinks from 192 to 124 and covers -28 to 96,
        // which leaves 12 between icon and label and the usual 24 at the right.
        labelBox.x -= kIconSize + kPadding / 2;
        labelAt.x = (kIconSize + kPadding / 2) / 2;
    }
    Label& caption = label(object.transform(), "label", text, kButtonText, labelBox, !light);
    caption.transform().setLocalPosition({labelAt, 0});
    return {object, face, caption, picture};
}

Theme::ButtonParts Theme::button(Transform& parent, std::string name, ButtonColour colour, Vec2 size,
                                 std::string_view text, std::string icon) {
    FaceParts parts = buttonFace(parent, std::move(name), colour, size, text, std::move(icon));
    // The behaviour goes on the same object as the face and its touch area.
    Button& button = parts.object.addComponent<Button>();
    button.setTarget(parts.face);
    return {parts.object, parts.face, parts.label, button, parts.icon};
}

// Changes only the picture and its borders. The sliced kind is not set here, so the face should
// come from sprite() with a tab piece; when the new piece has no margins, the old borders stay.
void Theme::markTab(UiSprite& face, bool selected) {
    face.setSpriteName(selected ? tabOn() : tabOff());
    if (const auto sides = margins(selected ? "tab_on" : "tab_off")) face.setBorders(*sides);
}

Theme::TabParts Theme::tabs(Transform& parent, std::string name, float width, const std::vector<std::string>& labels) {
    GameObject& row = child(parent, std::move(name), Vec2(0));
    TabParts parts{{}, row};
    // Without labels there is nothing to divide the width by; the caller gets the empty row.
    if (labels.empty()) return parts;
    const float each = width / static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The centre of each tab, counted from the row's middle: three tabs on a width of 600 are
        // 200 wide each and stand at -200, 0 and 200.
        const float x = -width / 2 + each * (static_cast<float>(i) + 0.5f);
        GameObject& tab = child(row.transform(), "tab" + std::to_string(i), {x, 0});
        UiSprite& face = sprite(tab, "tab_off", {each, kTabHeight});
        tab.addComponent<TouchArea>();
        Button& button = tab.addComponent<Button>();
        button.setTarget(face);
        Label& caption = label(tab.transform(), "label", labels[i], kBodyText, {each - 2 * kPadding, kTabHeight - 36});
        caption.transform().setLocalPosition({0, 2, 0});
        // Tabs have no icon. Their clicks are not connected here, so switching pages and calling
        // selectTab is up to the caller.
        parts.tabs.push_back({tab, face, caption, button, nullptr});
    }
    selectTab(parts, 0);
    return parts;
}

// Every tab is marked anew, so the former choice is cleared too. An index past the end leaves no
// tab selected.
void Theme::selectTab(TabParts& row, std::size_t tab) {
    for (std::size_t i = 0; i < row.tabs.size(); ++i) markTab(row.tabs[i].face, i == tab);
}

Theme::BarParts Theme::progressBar(Transform& parent, std::string name, float width, BarColour colour, bool captioned) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    sprite(object, "bar_track", {width, kBarHeight});
    // The fill grows from the left end.
    GameObject& fillObject = child(object.transform(), "fill", {-width / 2, 0});
    UiSprite& fill = sprite(fillObject, barPiece(colour), {width, kBarHeight});
    fill.setPivot({0, 0.5f});
    ProgressBar& bar = object.addComponent<ProgressBar>();
    bar.setForeground(fill);
    // The handler goes by the fill's width and ignores the value passed, so it relies on the bar
    // having resized the fill before it signals the change. A fill 20 wide is drawn whole; from 36
    // on it is sliced again.
    bar.changed.connect(bindTo(fill, [&fill](float) {
        const float shown = fill.size().x;
        fill.setKind(shown < kShortestSlicedFill ? UiSprite::Kind::simple : UiSprite::Kind::sliced);
    }));
    Label* caption = nullptr;
    if (captioned) {
        caption = &label(object.transform(), "caption", "", kSmallText, {width - 2 * kPadding, kBarHeight + 8}, true);
        // Thinner than the outline that label() has just set, to suit the small letters.
        caption->setOutline(2);
    }
    return {object, bar, fill, caption};
}

Theme::PriceParts Theme::priceTag(Transform& parent, std::string name, Currency currency, std::string_view amount) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    sprite(object, "price_tag", kTagSize);
    // The icon's centre comes to -100 + 40 + 28 - 8 = -40, so it covers -68 to -12. Coin and gem
    // share this place, and setPrice shows just one of them.
    const Vec2 iconAt{-kTagSize.x / 2 + kTagHole + kIconSize / 2 - 8, 0};
    GameObject& coinObject = child(object.transform(), "coin", iconAt);
    UiSprite& coin = sprite(coinObject, "coin", Vec2(kIconSize));
    GameObject& gemObject = child(object.transform(), "gem", iconAt);
    UiSprite& gem = sprite(gemObject, "gem", Vec2(kIconSize));
    // The amount gets what is left of the tag, from -8 to 82: a box 90 wide centred at 37, with
    // the text against its right end.
    const float left = iconAt.x + kIconSize / 2 + 4;
    const float right = kTagSize.x / 2 - 18;
    Label& text = label(object.transform(), "amount", amount, kBodyText, {right - left, kTagSize.y - 16});
    text.transform().setLocalPosition({(left + right) / 2, 0, 0});
    text.setAlignment(TextAlign::right);
    PriceParts parts{object, coin, gem, text};
    // Both icons are active until this call hides the one that does not match the currency.
    setPrice(parts, currency, amount);
    return parts;
}

void Theme::setPrice(PriceParts& tag, Currency currency, std::string_view amount) {
    tag.coin.gameObject().setActive(currency == Currency::coin);
    tag.gem.gameObject().setActive(currency == Currency::gem);
    tag.amount.setText(std::string(amount));
}

Theme::StarParts Theme::starRow(Transform& parent, std::string name, int grade) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    StarParts parts{object, {}};
    const float step = kStarSize + kStarGap;
    for (int i = 0; i < kMostStars; ++i) {
        // Centres the row on its object: with a step of 52 the five stars stand at -104, -52, 0,
        // 52 and 104.
        const float x = (static_cast<float>(i) - (kMostStars - 1) / 2.0f) * step;
        GameObject& star = child(object.transform(), "star" + std::to_string(i), {x, 0});
        parts.stars.push_back(&sprite(star, "star_empty", Vec2(kStarSize)));
    }
    setStars(parts, grade);
    return parts;
}

void Theme::setStars(StarParts& row, int grade) {
    for (std::size_t i = 0; i < row.stars.size(); ++i) {
        // The index is cast to int so that a negative grade compares as negative; as an unsigned
        // number it would light every star. A grade of 0 or less leaves all empty, and one above
        // the count lights them all.
        row.stars[i]->setSpriteName(piece(static_cast<int>(i) < grade ? "star_full" : "star_empty"));
    }
}

Theme::CountdownParts Theme::countdownLabel(Transform& parent, std::string name, std::string_view text) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    sprite(object, "name_tag", kCountdownSize);
    return {object, label(object.transform(), "time", text, kSmallText, kCountdownSize - Vec2(24, 8))};
}

}  // namespace ovandrel
