/*
 * Builds the hidden window for inspecting a sheep and hands its parts to ObservePanel. Small
 * helpers lay out the captions, bars, food markers and buttons in rows going down from the header,
 * and return the objects the panel needs. The ObservePanel component is added before the care
 * buttons, whose clicks are bound to it, and setParts comes once the parts it takes have been
 * built.
 */
#include "scenes/InspectionPanel.h"

#include <string>

#include "economy/sheep/ObservePanel.h"
#include "economy/sheep/SellSheepButton.h"
#include "engine/GameObject.h"
#include "scenes/SceneParts.h"
#include "scenes/SheepPanelParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/RowLayout.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{640, 1000};
constexpr float kInner = SheepPanelParts::innerWidth(kPanelSize.x);
constexpr SheepPanelParts::HeaderRows kHeader{268, {480, 320}, 70, 20};

// The rows below the stars, from the top of the content down.
constexpr float kHungerRow = -50;
constexpr float kHappinessRow = -104;
constexpr float kHealthRow = -158;
constexpr float kFoodRow = -240;
constexpr float kButtonRow = -366;

// Captions on the left, values on the right.
constexpr float kCaptionWidth = 190;
// Captions and values split kInner with one kPadding between them: a caption starts at the left
// edge and a value ends at the right edge.
constexpr float kValueWidth = kInner - kCaptionWidth - Theme::kPadding;
constexpr float kCaptionX = -kInner / 2 + kCaptionWidth / 2;
constexpr float kValueX = kInner / 2 - kValueWidth / 2;
constexpr float kRowHeight = 44;

constexpr float kFoodCard = 88;
constexpr float kFoodIcon = 64;
constexpr float kFoodGap = 16;
// The first card's left edge lines up with that of the bars above; the second card follows 88 + 16
// = 104 units further right.
constexpr float kFirstFoodX = kValueX - kValueWidth / 2 + kFoodCard / 2;
constexpr float kSecondFoodX = kFirstFoodX + kFoodCard + kFoodGap;

constexpr Vec2 kButtonSize{184, Theme::kButtonHeight};
// The step runs from centre to centre, so it includes the button's own width: 184 + 12 = 196.
constexpr float kButtonStep = kButtonSize.x + 12;

Label& caption(Transform& content, const std::string& name, const char* key, float y) {
    Label& text =
        SceneParts::text(content, name + "Caption", key, Theme::kBodyText, {kCaptionWidth, kRowHeight}, {kCaptionX, y});
    text.setAlignment(TextAlign::left);
    return text;
}

ProgressBar& barRow(Transform& content, const std::string& name, const char* key, float y, Theme::BarColour colour) {
    caption(content, name, key, y);
    Theme::BarParts bar = Theme::progressBar(content, name + "Bar", kValueWidth, colour);
    bar.object.transform().setLocalPosition({kValueX, y, 0});
    return bar.bar;
}

GameObject& foodCard(Transform& row, std::string name, float x, const std::string& icon) {
    GameObject& card = GameObject::create(std::move(name), row);
    card.transform().setLocalPosition({x, 0, 0});
    Theme::sprite(card, "card", Vec2(kFoodCard));
    UiSprite& picture = GameObject::create("icon", card.transform()).addComponent<UiSprite>();
    picture.setSpriteName(icon);
    picture.setSize(Vec2(kFoodIcon));
    return card;
}

// The markers in the order the panel addresses them: the two unknown favourites, the foods 2 to 9, none at all.
std::array<GameObject*, ObservePanel::kFoodMarks> foodRow(Transform& content) {
    caption(content, "favFood", "favFood", kFoodRow);
    GameObject& row = GameObject::create("faveFoods", content);
    row.transform().setLocalPosition({0, kFoodRow, 0});
    // The entries start as null pointers. Every index has to be filled before the loop at the end,
    // which dereferences them all.
    std::array<GameObject*, ObservePanel::kFoodMarks> marks{};
    const std::string unknown = "Art/Icons/help.svg";
    marks[ObservePanel::kUnknownFirst] = &foodCard(row.transform(), "unknownFood0", kFirstFoodX, unknown);
    marks[ObservePanel::kUnknownSecond] = &foodCard(row.transform(), "unknownFood1", kSecondFoodX, unknown);
    // The first favourite is one of the foods 2 to 5, the second one of 6 to 9.
    constexpr int kFirstOfSecond = 6;
    // The food number is at once the marker's index and the number in its picture's name. Food 5
    // goes to the first spot with feed5.svg, food 6 to the second with feed6.svg. Foods of the
    // same range lie on top of each other, so no more than one per spot can be shown legibly.
    for (int food = 2; food < ObservePanel::kNoFavourites; ++food) {
        const float x = food < kFirstOfSecond ? kFirstFoodX : kSecondFoodX;
        const std::string id = std::to_string(food);
        marks[static_cast<std::size_t>(food)] =
            &foodCard(row.transform(), "food" + id, x, "Art/Feed/feed" + id + ".svg");
    }
    Label& none = SceneParts::text(row.transform(), "anyFood", "anyFood", Theme::kBodyText, {kValueWidth, kRowHeight},
                                   {kValueX, 0});
    none.setAlignment(TextAlign::left);
    none.setColor(Theme::kTextSoft);
    marks[ObservePanel::kNoFavourites] = &none.gameObject();
    for (GameObject* mark : marks) mark->setActive(false);
    return marks;
}

// The button is created at the row's origin, since the RowLayout on the row arranges it. The
// member function passed as `use` takes no arguments and is called on this one panel.
GameObject& careButton(Transform& row, const char* name, Theme::ButtonColour colour, const char* key,
                       ObservePanel& panel, void (ObservePanel::*use)()) {
    Theme::ButtonParts button = SceneParts::button(row, name, colour, kButtonSize, key, Vec2(0));
    button.button.clicked.connect(bindTo(panel, use));
    return button.object;
}

// SellSheepButton reacts to the press itself, so this takes a bare button face in place of a
// finished button with a clicked signal, and sets the label's text key separately.
GameObject& sellButton(Transform& row, GameObject& soldPanel) {
    Theme::FaceParts face = Theme::buttonFace(row, "sellSheep", Theme::ButtonColour::green, kButtonSize, "");
    SceneParts::localize(face.label, "sell");
    SellSheepButton& sell = face.object.addComponent<SellSheepButton>();
    sell.setTarget(face.face);
    sell.setSoldPanel(soldPanel);
    return face.object;
}

}  // namespace

GameObject& addInspectionPanel(Transform& panels, GameObject& soldPanel) {
    Theme::PanelParts parts = Theme::panel(panels, "observePanel", kPanelSize, "");
    Transform& content = parts.content;
    ObservePanel& panel = parts.object.addComponent<ObservePanel>();

    SheepPanelParts::Header header = SheepPanelParts::header(parts, kHeader);

    ProgressBar& hunger = barRow(content, "hunger", "hunger", kHungerRow, Theme::BarColour::orange);
    ProgressBar& happiness = barRow(content, "happiness", "happiness", kHappinessRow, Theme::BarColour::pink);
    ProgressBar& health = barRow(content, "health", "health", kHealthRow, Theme::BarColour::green);
    const auto foods = foodRow(content);

    GameObject& row = GameObject::create("careButtons", content);
    row.transform().setLocalPosition({0, kButtonRow, 0});
    row.addComponent<RowLayout>().spacing = kButtonStep;
    GameObject& doll =
        careButton(row.transform(), "doll", Theme::ButtonColour::blue, "useDoll", panel, &ObservePanel::UseDoll);
    GameObject& vaccine = careButton(row.transform(), "vaccine", Theme::ButtonColour::blue, "useVaccine", panel,
                                     &ObservePanel::UseVaccine);
    GameObject& grow = careButton(row.transform(), "fastGrowth", Theme::ButtonColour::yellow, "fastGrowth", panel,
                                  &ObservePanel::UseFastGrowth);
    GameObject& sell = sellButton(row.transform(), soldPanel);

    // The values are matched by position. The three bars share one type, as do the four buttons,
    // so swapping two of them would still compile and drive the wrong one. The sale button comes
    // before the care buttons here although it is built after them.
    panel.setParts({header.name, header.breed, header.stars, foods, hunger, happiness, health, header.portrait, sell,
                    doll, vaccine, grow});
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
