#include "scenes/Theme.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Blocker.h"
#include "ui/ProgressBar.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/CloseParentObject.h"

namespace ovandrel {
namespace {

// Far larger than any window, so that the shade and the blocker cover the bars too.
constexpr Vec2 kEverywhere{4000, 4000};
constexpr Vec3 kDropShadow{0, -7, 0};
constexpr Color kShadow = Color::rgb(0x5B3A29, 0.25f);
constexpr float kTagHeight = 64;
constexpr float kCountdownHeight = 48;
constexpr float kStarGap = 6;
// Raised above the frame's top edge by this share of the banner's height.
constexpr float kBannerRise = 0.45f;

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

}  // namespace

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

UiSprite& Theme::outlinedPatch(Transform& parent, std::string name, Vec2 size, Color colour) {
    GameObject& rim = child(parent, std::move(name), Vec2(0));
    patch(rim, size + Vec2(2 * kOutlineWidth), kOutline);
    GameObject& face = child(rim.transform(), "face", Vec2(0));
    return patch(face, size, colour);
}

Label& Theme::label(Transform& parent, std::string name, std::string_view text, float size, Vec2 box, bool onColour) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    Label& label = object.addComponent<Label>();
    label.setSize(box);
    label.setFontSize(size);
    label.setText(std::string(text));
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
    GameObject& shade = child(object.transform(), "shade", Vec2(0));
    patch(shade, kEverywhere, kShade);
    shade.addComponent<Blocker>();

    GameObject& shadow = child(object.transform(), "shadow", kDropShadow);
    patch(shadow, size + Vec2(2 * kOutlineWidth), kShadow);
    UiSprite& frame = outlinedPatch(object.transform(), "frame", size, kCream);
    frame.gameObject().addComponent<TouchArea>();

    const float top = size.y / 2;
    const Vec2 bannerSize{std::min(size.x * 0.6f, size.x - 2 * kCloseSize), kBannerHeight};
    UiSprite& banner = outlinedPatch(object.transform(), "banner", bannerSize, kRed);
    banner.transform().parent()->setLocalPosition({0, top + kBannerHeight * (0.5f - kBannerRise) - kOutlineWidth, 0});
    Label& heading = label(banner.transform(), "title", title, kTitleText, bannerSize - Vec2(kPadding, 8), true);

    GameObject* close = nullptr;
    if (closable) {
        UiSprite& face = outlinedPatch(object.transform(), "close", Vec2(kCloseSize - 2 * kOutlineWidth), kButter);
        close = &face.transform().parent()->gameObject();
        close->transform().setLocalPosition({size.x / 2 - kCloseSize * 0.3f, top - kCloseSize * 0.2f, 0});
        label(face.transform(), "cross", "\xC3\x97", kTitleText + 12, Vec2(kCloseSize * 0.8f));
        close->addComponent<TouchArea>();
        close->addComponent<CloseParentObject>();
    }

    GameObject& content = child(object.transform(), "content", {0, -kBannerHeight * (1 - kBannerRise) / 2});
    return {object, frame, heading, close, content.transform()};
}

Theme::ButtonParts Theme::button(Transform& parent, std::string name, ButtonColour colour, Vec2 size,
                                 std::string_view text, std::string icon) {
    size.y = std::max(size.y, kButtonHeight);
    GameObject& object = child(parent, std::move(name), Vec2(0));
    GameObject& shadow = child(object.transform(), "shadow", kDropShadow);
    patch(shadow, size + Vec2(2 * kOutlineWidth), kShadow);
    patch(object, size + Vec2(2 * kOutlineWidth), kOutline);
    GameObject& faceObject = child(object.transform(), "face", Vec2(0));
    UiSprite& face = patch(faceObject, size, colourOf(colour));
    // The rim holds the touch area; the face takes the press tint.
    object.addComponent<TouchArea>();
    Button& button = object.addComponent<Button>();
    button.setTarget(face);

    const bool light = colour == ButtonColour::cream || colour == ButtonColour::yellow;
    UiSprite* picture = nullptr;
    Vec2 labelBox = size - Vec2(kPadding, 8);
    Vec2 labelAt{0};
    if (!icon.empty()) {
        GameObject& iconObject = child(faceObject.transform(), "icon", {-size.x / 2 + kPadding + kIconSize / 2, 0});
        picture = &iconObject.addComponent<UiSprite>();
        picture->setSpriteName(std::move(icon));
        picture->setSize(Vec2(kIconSize));
        labelBox.x -= kIconSize + kPadding / 2;
        labelAt.x = (kIconSize + kPadding / 2) / 2;
    }
    Label& caption = label(faceObject.transform(), "label", text, kButtonText, labelBox, !light);
    caption.transform().setLocalPosition({labelAt, 0});
    return {object, face, caption, button, picture};
}

void Theme::markTab(UiSprite& face, bool selected) {
    face.setColor(selected ? kButter : kTan);
}

Theme::TabParts Theme::tabs(Transform& parent, std::string name, float width, const std::vector<std::string>& labels) {
    GameObject& row = child(parent, std::move(name), Vec2(0));
    TabParts parts{{}, row};
    if (labels.empty()) return parts;
    const float each = width / static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float x = -width / 2 + each * (static_cast<float>(i) + 0.5f);
        GameObject& tab = child(row.transform(), "tab" + std::to_string(i), {x, 0});
        patch(tab, {each - kOutlineWidth, kTabHeight}, kOutline);
        GameObject& faceObject = child(tab.transform(), "face", Vec2(0));
        UiSprite& face = patch(faceObject, {each - 3 * kOutlineWidth, kTabHeight - 2 * kOutlineWidth}, kTan);
        tab.addComponent<TouchArea>();
        Button& button = tab.addComponent<Button>();
        button.setTarget(face);
        Label& caption = label(faceObject.transform(), "label", labels[i], kBodyText, face.size() - Vec2(12, 8));
        parts.tabs.push_back({tab, face, caption, button, nullptr});
    }
    selectTab(parts, 0);
    return parts;
}

void Theme::selectTab(TabParts& row, std::size_t tab) {
    for (std::size_t i = 0; i < row.tabs.size(); ++i) {
        const Color colour = i == tab ? kButter : kTan;
        row.tabs[i].face.setColor(colour);
        row.tabs[i].button.setNormalColor(colour);
    }
}

Theme::BarParts Theme::progressBar(Transform& parent, std::string name, float width, Color colour, bool captioned) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    patch(object, {width + 2 * kOutlineWidth, kBarHeight + 2 * kOutlineWidth}, kOutline);
    GameObject& track = child(object.transform(), "track", Vec2(0));
    patch(track, {width, kBarHeight}, kTrack);
    // The fill grows from the left edge.
    GameObject& fillObject = child(track.transform(), "fill", {-width / 2, 0});
    UiSprite& fill = patch(fillObject, {width, kBarHeight}, colour);
    fill.setPivot({0, 0.5f});
    ProgressBar& bar = object.addComponent<ProgressBar>();
    bar.setForeground(fill);
    Label* caption = nullptr;
    if (captioned) {
        caption = &label(object.transform(), "caption", "", kSmallText, {width, kBarHeight + 2 * kOutlineWidth}, true);
        caption->setOutline(2);
    }
    return {object, bar, fill, caption};
}

Theme::PriceParts Theme::priceTag(Transform& parent, std::string name, Currency currency, std::string_view amount) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    const Vec2 size{200, kTagHeight};
    UiSprite& tag = outlinedPatch(object.transform(), "tag", size, kCream);
    const Vec2 iconAt{-size.x / 2 + kIconSize / 2 + 6, 0};
    GameObject& coinObject = child(tag.transform(), "coin", iconAt);
    UiSprite& coin = outlinedPatch(coinObject.transform(), "disc", Vec2(kIconSize - 2 * kOutlineWidth), kYellow);
    GameObject& gemObject = child(tag.transform(), "gem", iconAt);
    UiSprite& gem = outlinedPatch(gemObject.transform(), "stone", Vec2(kIconSize - 2 * kOutlineWidth), kBlue);
    gemObject.transform().setLocalRotation(45);
    gemObject.transform().setLocalScale(Vec3(0.8f));
    Label& text = label(tag.transform(), "amount", amount, kBodyText, {size.x - kIconSize - 30, size.y - 8});
    text.transform().setLocalPosition({kIconSize / 2, 0, 0});
    text.setAlignment(TextAlign::right);
    PriceParts parts{object, coin, gem, text};
    setPrice(parts, currency, amount);
    return parts;
}

void Theme::setPrice(PriceParts& tag, Currency currency, std::string_view amount) {
    tag.coin.transform().parent()->parent()->gameObject().setActive(currency == Currency::coin);
    tag.gem.transform().parent()->parent()->gameObject().setActive(currency == Currency::gem);
    tag.amount.setText(std::string(amount));
}

Theme::StarParts Theme::starRow(Transform& parent, std::string name, int grade) {
    GameObject& object = child(parent, std::move(name), Vec2(0));
    StarParts parts{object, {}};
    const float step = kStarSize + kStarGap;
    for (int i = 0; i < kMostStars; ++i) {
        const float x = (static_cast<float>(i) - (kMostStars - 1) / 2.0f) * step;
        Label& star =
            label(object.transform(), "star" + std::to_string(i), "\xE2\x98\x85", kStarSize + 8, Vec2(kStarSize + 8));
        star.transform().setLocalPosition({x, 0, 0});
        star.setOutline(kTextOutline);
        parts.stars.push_back(&star);
    }
    setStars(parts, grade);
    return parts;
}

void Theme::setStars(StarParts& row, int grade) {
    for (std::size_t i = 0; i < row.stars.size(); ++i) {
        row.stars[i]->setColor(static_cast<int>(i) < grade ? kStarLit : kStarFaded);
    }
}

Theme::CountdownParts Theme::countdownLabel(Transform& parent, std::string name, std::string_view text) {
    const Vec2 size{180, kCountdownHeight};
    UiSprite& pill = outlinedPatch(parent, std::move(name), size, kButter);
    return {pill.transform().parent()->gameObject(),
            label(pill.transform(), "time", text, kSmallText, size - Vec2(12, 4))};
}

}  // namespace ovandrel
