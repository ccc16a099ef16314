/*
 * Builds the hidden breed gallery: a row of star tabs, a scrolling list with a fixed number of
 * slots, and a tooltip. The slots go to the GalleryPanel by index, while the tabs are switches
 * that hold the window object and a list of their siblings. The parts are created up front and
 * then linked, so the order matters where one needs another that already exists.
 */
#include <string>
#include <vector>

#include "economy/gallery/GalleryPanel.h"
#include "economy/gallery/GallerySheep.h"
#include "engine/GameObject.h"
#include "farm/look/SheepSprite.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/SocialPanels.h"
#include "scenes/Theme.h"
#include "state/OvandarConfig.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Tooltip.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/ButtonRadioSwitchPanel.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{680, 1080};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 12;
constexpr float kTabsAt = 420;
constexpr Vec2 kListSize{kInner, 820};
constexpr float kListAt = -70;
constexpr int kColumns = 2;
constexpr Vec2 kSlotSize{300, 240};
constexpr float kSlotGap = 16;
constexpr float kTooltipText = Theme::kBodyText;

// Slots fill the list row by row, centred across it. Index 3 is column 1, row 1, which gives x =
// 0.5 * 316 = 158 and y = 410 - 120 - 256 = 34, while index 0 sits at (-158, 290).
GallerySheep& addSlot(Transform& list, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kSlotSize.x + kSlotGap);
    // The first row touches the list's top, where the list starts.
    const float y = kListSize.y / 2 - kSlotSize.y / 2 - static_cast<float>(row) * (kSlotSize.y + kSlotGap);
    GameObject& slot = SceneParts::placed(list, "breed" + std::to_string(index), {x, y});
    UiSprite& frame = Theme::sprite(slot, "card", kSlotSize);
    slot.addComponent<TouchArea>();
    GameObject& portrait = SceneParts::placed(slot.transform(), "portrait", {0, 0});
    SheepSprite& sheep = portrait.addComponent<SheepSprite>();
    GallerySheep& behaviour = slot.addComponent<GallerySheep>();
    behaviour.sheep = sheep;
    behaviour.mySprite = frame;
    slot.setActive(false);
    return behaviour;
}

void addTabs(Transform& content, GameObject& panel) {
    // The empty strings just set how many tabs there are, kStars of them; the texts are filled in
    // by key below.
    std::vector<std::string> none(OvandarConfig::kStars);
    Theme::TabParts row = Theme::tabs(content, "starTabs", kInner, none);
    row.row.transform().setLocalPosition({0, kTabsAt, 0});
    std::vector<ButtonRadioSwitchPanel*> switches;
    for (std::size_t i = 0; i < row.tabs.size(); ++i) {
        Theme::ButtonParts& tab = row.tabs[i];
        tab.object.setName("star" + std::to_string(i + 1));
        tab.label.setFontSize(Theme::kSmallText);
        SceneParts::localize(tab.label, "star" + std::to_string(i + 1));
        // The tab selects its page itself, on press.
        tab.button.destroy();
        auto& radio = tab.object.addComponent<ButtonRadioSwitchPanel>();
        radio.type = ButtonRadioSwitchPanel::RadioSwitchType::Controller;
        radio.activeSprite = Theme::tabOn();
        radio.inactiveSprite = Theme::tabOff();
        // The index counts from 0 while the names and text keys count from 1, so tab 0 is "star1".
        radio.ctrlrIdx = static_cast<int>(i);
        radio.setParts(tab.face, panel);
        switches.push_back(&radio);
    }
    // The siblings need a second pass, since a switch can be linked only to switches that already
    // exist. A tab is left out of its own list: with three tabs, the middle one would get the
    // first and the last.
    for (ButtonRadioSwitchPanel* each : switches) {
        std::vector<ButtonRadioSwitchPanel*> others;
        for (ButtonRadioSwitchPanel* other : switches)
            if (other != each) others.push_back(other);
        each->setSiblings(others);
    }
}

void addTooltip(Transform& window) {
    GameObject& holder = SceneParts::placed(window, "galleryTooltip", Vec2(0));
    UiSprite& back = Theme::sprite(SceneParts::placed(holder.transform(), "back", Vec2(0)), "name_tag", Vec2(100));
    Label& text = Theme::label(holder.transform(), "tooltipText", "", kTooltipText, Vec2(0));
    // The label starts at zero size and grows with its text, so no width has to be chosen here.
    text.setOverflow(Overflow::resizeFreely);
    holder.addComponent<Tooltip>().setParts(back, text);
}

}  // namespace

GameObject& addGalleryPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "galleryPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "gallery");
    GalleryPanel& gallery = parts.object.addComponent<GalleryPanel>();
    addTabs(parts.content, parts.object);

    SocialLayout::List list = SocialLayout::scrollList(parts.content, "breedList", kListSize, {0, kListAt});
    gallery.myPanel = list.scroll;
    // A slot's place in sheeps matches its object name, breed0 onwards. The array has to hold at
    // least kSlots entries.
    for (int i = 0; i < GalleryPanel::kSlots; ++i)
        gallery.sheeps[static_cast<std::size_t>(i)] = addSlot(list.object.transform(), i);
    addTooltip(parts.object.transform());
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
