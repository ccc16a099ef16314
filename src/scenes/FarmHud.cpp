/*
 * Lays out the farm's display and collects its labels, bar and name tag maker in one set of parts,
 * which goes to the farm controller at the end. The display is created first, then the holder for
 * panels, then the shared windows, so that each later layer lies over the one before. Buttons get
 * their panels here or later through hudButton. The interface passed in must carry a UiRoot, which
 * supplies the camera.
 */
#include "scenes/FarmHud.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "flow/FarmController.h"
#include "scenes/RenameWindow.h"
#include "scenes/SceneParts.h"
#include "scenes/SettingsPanel.h"
#include "scenes/SystemSheets.h"
#include "scenes/Theme.h"
#include "scenes/WidgetTemplates.h"
#include "ui/Anchor.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/TouchArea.h"
#include "ui/UiRoot.h"
#include "ui/UiSprite.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr Vec2 kMargin{16, 16};
constexpr Vec2 kPlateSize{384, 124};
constexpr float kBadgeSize = 104;
constexpr float kXpBarWidth = 230;
constexpr float kNameBox = 58;
constexpr float kNameRow = 21;
constexpr Vec2 kPillSize{264, 64};
constexpr float kPillGap = 12;
constexpr float kCurrencyIcon = 76;
constexpr Vec2 kBarButtonSize{128, 140};
constexpr float kBarIcon = 64;
// A caption keeps clear of the button's outline on both sides, however wide its word.
constexpr float kCaptionInset = 18;
constexpr float kBarButtonGap = 10;
constexpr float kRoundButton = 104;
// Other layouts rely on the header's figures, so a size changed above stops the build until both
// agree: 5 * 128 + 4 * 10 = 680 for the bar's width, and 16 + 2 * 64 + 12 = 156 for the top band.
static_assert(kButtonBarWidth == 5 * kBarButtonSize.x + 4 * kBarButtonGap);
static_assert(kButtonBarTop == kMargin.y + kBarButtonSize.y);
static_assert(kTopBandHeight == kMargin.y + 2 * kPillSize.y + kPillGap);
static_assert(kSideColumnWidth == kMargin.x + kRoundButton);
constexpr Vec2 kNameTagBox{200, 36};

// The offset leads from the anchor's point to the object's centre with y upwards, so parts at the
// top take a negative y.
GameObject& anchored(Transform& parent, const char* name, Vec2 point, Vec2 offset) {
    GameObject& object = GameObject::create(name, parent);
    object.addComponent<Anchor>().set(point, offset);
    return object;
}

UiSprite& icon(Transform& parent, std::string name, std::string file, float size, Vec2 at) {
    UiSprite& picture = SceneParts::placed(parent, std::move(name), at).addComponent<UiSprite>();
    picture.setSpriteName(std::move(file));
    picture.setSize(Vec2(size));
    return picture;
}

std::string iconFile(const std::string& name) {
    return "Art/Icons/" + name + ".svg";
}

// The name plate with the level badge overlapping its left end, as a player's card; a tap on it renames the farm.
void addPlate(Transform& hud, FarmController::Parts& parts, GameObject& renameWindow) {
    GameObject& corner =
        anchored(hud, "playerCard", Anchor::kTopLeft, {kMargin.x + kPlateSize.x / 2, -kMargin.y - kPlateSize.y / 2});
    UiSprite& plate = Theme::sprite(corner, "nameplate", kPlateSize);
    corner.addComponent<TouchArea>();
    OpenPanelButton& rename = corner.addComponent<OpenPanelButton>();
    // OpenPanelButton's own setTarget takes the panel and hides the inherited one, so the cast is
    // what hands the plate to PressTint.
    static_cast<PressTint&>(rename).setTarget(plate);
    rename.setTarget(&renameWindow);
    // The text runs from -192 + 104 + 28 = -60 to 20 short of the plate's right end: 232 wide,
    // centred at 56. The 230 wide experience bar just fits, so a larger badge needs a shorter bar.
    const float textLeft = -kPlateSize.x / 2 + kBadgeSize + 28;
    const float textWidth = kPlateSize.x / 2 - textLeft - 20;
    const float textCentre = textLeft + textWidth / 2;

    GameObject& badge =
        SceneParts::placed(corner.transform(), "levelBadge", {-kPlateSize.x / 2 + kBadgeSize / 2 + 12, 0});
    Theme::sprite(badge, "level_badge", Vec2(kBadgeSize));
    parts.lvlLabel = &Theme::label(badge.transform(), "lvlLabel", "Lv 1", Theme::kSmallText + 2, Vec2(kBadgeSize - 16));

    // Room for a second line, so that a long name wraps at a readable size rather than shrinking on one line.
    Label& name = Theme::label(corner.transform(), "nameLabel", "", Theme::kBodyText + 2, {textWidth, kNameBox});
    name.transform().setLocalPosition({textCentre, kNameRow, 0});
    name.setAlignment(TextAlign::left);
    parts.nameLabel = &name;

    Theme::BarParts xp = Theme::progressBar(corner.transform(), "xpBar", kXpBarWidth, Theme::BarColour::green, true);
    xp.object.transform().setLocalPosition({textCentre, -26, 0});
    parts.xpBar = &xp.bar;
    parts.xpLabel = xp.caption;
}

// Returns the amount's label, which becomes one of the controller's parts. `down` is the distance
// below the first pill: 0 for the coins, 64 + 12 = 76 for the gems.
Label& addPill(Transform& hud, const char* name, const char* piece, float down) {
    GameObject& holder =
        anchored(hud, name, Anchor::kTopRight, {-kMargin.x - kPillSize.x / 2, -kMargin.y - kPillSize.y / 2 - down});
    Theme::sprite(holder, "pill", kPillSize);
    GameObject& coin = SceneParts::placed(holder.transform(), std::string(piece) + "Icon", {-kPillSize.x / 2 + 8, 0});
    Theme::sprite(coin, piece, Vec2(kCurrencyIcon));
    Label& amount = Theme::label(holder.transform(), std::string(name) + "Label", "0", Theme::kBodyText + 4,
                                 {kPillSize.x - kCurrencyIcon - 24, kPillSize.y - 12});
    // The icon sticks out of the pill's left end and reaches in to -86. The amount's box, 164 wide
    // and centred at 30, starts at -52 to stay clear of it and ends 20 short of the pill's right
    // end.
    amount.transform().setLocalPosition({kCurrencyIcon / 2 - 8, 0, 0});
    amount.setAlignment(TextAlign::right);
    return amount;
}

// A cream button with its picture above its caption; it opens `panel`, which is none for a panel still to come.
GameObject& panelButton(Transform& parent, const std::string& name, const std::string& key, Vec2 size, Vec2 at,
                        GameObject* panel = nullptr) {
    GameObject& object = SceneParts::placed(parent, name, at);
    UiSprite& face = Theme::sprite(object, "bar_button", size);
    object.addComponent<TouchArea>();
    // `name` is both the object's name and the icon's file name. An empty `key` leaves out the
    // caption, and the icon then sits in the middle instead of 16 above it.
    const bool captioned = !key.empty();
    icon(object.transform(), "icon", iconFile(name), kBarIcon, {0, captioned ? 16.0f : 0.0f});
    if (captioned) {
        SceneParts::text(object.transform(), "label", key, Theme::kSmallText, {size.x - kCaptionInset, 34},
                         {0, -size.y / 2 + 30});
    }
    OpenPanelButton& button = object.addComponent<OpenPanelButton>();
    static_cast<PressTint&>(button).setTarget(face);
    button.setTarget(panel);
    return object;
}

// The object's and icon's name comes first, then the caption's text key. hudButton looks for the
// first, so it takes "mission", not "missions".
const std::array<std::pair<const char*, const char*>, 5> kBarButtons{{
    {"shop", "shop"},
    {"feed", "feedShop"},
    {"build", "build"},
    {"mission", "missions"},
    {"mail", "mailbox"},
}};

void addButtonBar(Transform& hud) {
    GameObject& bar = anchored(hud, "buttonBar", Anchor::kBottom, {0, kMargin.y + kBarButtonSize.y / 2});
    const float count = static_cast<float>(kBarButtons.size());
    const float step = kBarButtonSize.x + kBarButtonGap;
    for (std::size_t i = 0; i < kBarButtons.size(); ++i) {
        // Centres the row on the anchor: with five buttons and a step of 138 the places are -276,
        // -138, 0, 138 and 276.
        const float x = (static_cast<float>(i) - (count - 1) / 2) * step;
        panelButton(bar.transform(), kBarButtons[i].first, kBarButtons[i].second, kBarButtonSize, {x, 0});
    }
}

// The panel button must be the corner's first child, as addSettingsButton makes it.
OpenPanelButton& panelButtonOf(GameObject& corner) {
    return *corner.transform().child(0).gameObject().getComponent<OpenPanelButton>();
}

GameObject& addSettingsButton(Transform& hud) {
    // Two pills with their gaps take 2 * 76 = 152, and half the button brings its centre to 204
    // below the margin, so its top edge lies 12 under the gem pill.
    const float down = 2 * (kPillSize.y + kPillGap) + kRoundButton / 2;
    GameObject& corner =
        anchored(hud, "settingsCorner", Anchor::kTopRight, {-kMargin.x - kRoundButton / 2, -kMargin.y - down});
    panelButton(corner.transform(), "settings", {}, Vec2(kRoundButton), Vec2(0));
    return corner;
}

// The speaker's window, the confirmation, the busy overlay and the system's sheets lie over the display and its
// panels; notices over everything.
void addSharedWidgets(Transform& interface) {
    // One template stands for the whole set here, so that building the farm again does not
    // register them twice.
    if (!Templates::has(WidgetTemplates::kConfirmation)) WidgetTemplates::add();
    Templates::instantiate(WidgetTemplates::kDialog, Vec3(0), &interface);
    Templates::instantiate(WidgetTemplates::kConfirmation, Vec3(0), &interface);
    SceneParts::loadingOverlay(interface);
    addSystemSheets(interface);
    SceneParts::noticeService();
}

}  // namespace

FarmInterface addFarmHud(Transform& interface) {
    GameObject& hud = GameObject::create("hud", interface);
    FarmController::Parts parts;
    parts.UiCamera = interface.gameObject().getComponent<UiRoot>()->camera();

    // Name tags sit below every other part of the display, and start hidden until the controller fades them in.
    GameObject& tags = GameObject::create("nameTags", hud.transform());
    Panel& layer = tags.addComponent<Panel>();
    layer.setAlpha(0);
    parts.nameTagLayer = &layer;
    Transform& tagParent = tags.transform();
    // This may be called after addFarmHud has returned: the capture refers to the tags' transform
    // itself, so it holds as long as that object lives. A tag starts inactive, and the caller has
    // to turn it on.
    parts.makeNameTag = [&tagParent]() -> Label& {
        Label& tag = Theme::label(tagParent, "nameTag", "", Theme::kSmallText, kNameTagBox);
        tag.setMarkup(true);
        tag.setOutline(Theme::kTextOutline, Theme::kCream);
        tag.gameObject().setActive(false);
        return tag;
    };

    // The holder must exist before the plate and the settings button are wired, since their
    // windows are built inside it.
    GameObject& panels = GameObject::create("panels", interface);
    addPlate(hud.transform(), parts, addRenameWindow(panels.transform()));
    parts.coinLabel = &addPill(hud.transform(), "coin", "coin", 0);
    parts.gemLabel = &addPill(hud.transform(), "gem", "gem", kPillSize.y + kPillGap);
    addButtonBar(hud.transform());
    GameObject& settingsCorner = addSettingsButton(hud.transform());
    panelButtonOf(settingsCorner).setTarget(&addSettingsPanel(panels.transform()));

    addSharedWidgets(interface);
    hud.addComponent<FarmController>().setParts(parts);
    return {hud.transform(), panels.transform()};
}

// Searches the bottom bar alone, so "settings" throws just as an unknown name does.
OpenPanelButton& hudButton(const FarmInterface& farm, std::string_view name) {
    Transform* corner = farm.hud.find(std::string("buttonBar/") + std::string(name));
    if (!corner) throw std::logic_error("the farm's display has no button " + std::string(name));
    return *corner->gameObject().getComponent<OpenPanelButton>();
}

}  // namespace ovandrel
