#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "widgets/TextEffectPackage.h"

namespace ovandrel {

class GameObject;
class ProgressBar;
class Transform;
class UiSprite;

/// The one look of the game's interface: its named colours and sizes, and the builders that assemble every panel
/// from the same pieces of art (`Art/Theme/`): frame, title banner, close button, buttons, tabs, bars, price tag,
/// stars and countdown. A piece that stretches keeps its corners, by the margins that the art's table gives.
class Theme {
public:
    // The palette.
    static constexpr Color kOutline = Label::kOutlineBrown;
    static constexpr Color kCream = Color::rgb(0xFFF8E7);
    static constexpr Color kTan = Color::rgb(0xC98B62);
    static constexpr Color kButter = Color::rgb(0xFFE3A3);
    static constexpr Color kRed = Color::rgb(0xEF6F5B);
    static constexpr Color kYellow = Color::rgb(0xFFC93C);
    static constexpr Color kGreen = Color::rgb(0x6CC551);
    static constexpr Color kBlue = Color::rgb(0x5CB8F0);
    /// The empty part of a bar, and the ground of a picture well.
    static constexpr Color kTrack = Color::rgb(0xEDE3D3);
    /// A dimmed page of the screen behind an open window.
    static constexpr Color kShade = Color::rgb(0x2E1D14, 0.55f);

    // Text. Brown on cream reads at 10:1 and on butter at 8:1. Light letters on a coloured ground carry a brown
    // outline: the eye reads them against the outline, at 10:1, whatever the ground.
    static constexpr Color kText = kOutline;
    static constexpr Color kTextSoft = Color::rgb(0x7A5440);
    static constexpr Color kTextOnColour = kCream;

    // Letter sizes, in units; none is below the smallest readable size.
    static constexpr float kSmallText = 24;
    static constexpr float kBodyText = 28;
    static constexpr float kButtonText = 36;
    static constexpr float kTitleText = 44;
    static constexpr float kTextOutline = 3;

    // Shapes, in units.
    static constexpr float kOutlineWidth = 5;
    static constexpr float kButtonHeight = 104;
    static constexpr float kTabHeight = 96;
    static constexpr float kBarHeight = 32;
    static constexpr float kCloseSize = 96;
    static constexpr float kBannerHeight = 88;
    static constexpr float kPadding = 24;
    static constexpr float kIconSize = 56;
    /// The widest panel whose close button, standing out of its top right corner, stays whole on a 720 wide screen.
    static constexpr float kWidestPanel = 680;

    /// The grey of a pressed button.
    static constexpr Color kPressedTint = Button::kPressedTint;

    // The red floating text of refusals and results.
    static constexpr Color kRedTextShown = RedText::kShown;
    static constexpr Color kRedTextLeaving = RedText::kLeaving;
    static constexpr float kRedTextSize = RedText::kFontSize;

    // Stars of a breed's grade: earned up to the grade, the rest empty.
    static constexpr int kMostStars = 5;
    static constexpr float kStarSize = 48;

    enum class ButtonColour { blue, green, red, yellow, cream };
    enum class BarColour { green, orange, pink };
    enum class Currency { coin, gem };

    /// The picture of a piece of the theme's art, such as "panel" or "tab_on".
    static std::string piece(std::string_view name);
    /// A widget that shows a piece at `size`; stretched in nine slices when the piece has margins.
    static UiSprite& sprite(GameObject& object, std::string_view name, Vec2 size);

    struct PanelParts {
        GameObject& object;
        UiSprite& frame;
        Label& title;
        /// Hides the panel; none for a panel without one.
        GameObject* close;
        /// Where the panel's own widgets go: centred in the frame, below the banner.
        Transform& content;
    };
    struct ButtonParts {
        GameObject& object;
        UiSprite& face;
        Label& label;
        Button& button;
        UiSprite* icon;
    };
    struct TabParts {
        std::vector<ButtonParts> tabs;
        GameObject& row;
    };
    struct BarParts {
        GameObject& object;
        ProgressBar& bar;
        UiSprite& fill;
        Label* caption;
    };
    struct PriceParts {
        GameObject& object;
        UiSprite& coin;
        UiSprite& gem;
        Label& amount;
    };
    struct StarParts {
        GameObject& object;
        std::vector<UiSprite*> stars;
    };

    /// A cream panel of `size` with a red title banner across its top edge and, when `closable`, a round close
    /// button at its top right that hides the panel. It keeps touches from what lies beneath it.
    static PanelParts panel(Transform& parent, std::string name, Vec2 size, std::string_view title,
                            bool closable = true);

    struct FaceParts {
        GameObject& object;
        UiSprite& face;
        Label& label;
        UiSprite* icon;
    };
    /// The look of a button, with a touch area and no behaviour, for a button of the game's own kind to go on.
    static FaceParts buttonFace(Transform& parent, std::string name, ButtonColour colour, Vec2 size,
                                std::string_view text, std::string icon = {});
    /// A button of `size` (at least `kButtonHeight` tall) in one of the theme's colours, with its label and,
    /// when `icon` names a picture, the picture to the label's left.
    static ButtonParts button(Transform& parent, std::string name, ButtonColour colour, Vec2 size,
                              std::string_view text, std::string icon = {});

    /// A row of tabs of `width` in all, one for each label; the first is shown selected.
    static TabParts tabs(Transform& parent, std::string name, float width, const std::vector<std::string>& labels);
    /// Shows `tab` as the selected one of its row, the others as idle.
    static void selectTab(TabParts& row, std::size_t tab);
    static void markTab(UiSprite& face, bool selected);
    /// The pictures of a chosen tab and of the others, for tabs that switch pages themselves.
    static std::string tabOn() { return piece("tab_on"); }
    static std::string tabOff() { return piece("tab_off"); }

    /// A rounded bar of `width`, filled in `colour`, with an optional caption centred on it.
    static BarParts progressBar(Transform& parent, std::string name, float width, BarColour colour,
                                bool captioned = false);

    /// A price: the currency's icon and the amount beside it on a small cream tag.
    static PriceParts priceTag(Transform& parent, std::string name, Currency currency, std::string_view amount);
    static void setPrice(PriceParts& tag, Currency currency, std::string_view amount);

    /// Five stars, lit up to `grade`.
    static StarParts starRow(Transform& parent, std::string name, int grade);
    static void setStars(StarParts& row, int grade);

    struct CountdownParts {
        GameObject& object;
        Label& time;
    };
    /// A small butter pill for a time left, such as "01:05:09".
    static CountdownParts countdownLabel(Transform& parent, std::string name, std::string_view text = {});

    /// A label in the theme's face: brown on light ground, or light with an outline on colour.
    static Label& label(Transform& parent, std::string name, std::string_view text, float size, Vec2 box,
                        bool onColour = false);
    /// A shade over the whole screen, bars included, that takes every touch: the first child of an open window.
    /// It stands apart from the window's own widgets, which would otherwise take on its transparency.
    static GameObject& shade(Transform& window);

    static Color colourOf(ButtonColour colour);
};

}  // namespace ovandrel
