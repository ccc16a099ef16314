/*
 * Builds the settings panel: two volume sliders, a row of languages, a row for the name tags, and
 * the logout and confirm buttons. The layout helpers return the bars and button faces, which are
 * passed to one `SysSettingPanel` on the panel's object. Taps on a choice reach that component as
 * an index, and confirming calls its `applySettings`. The callbacks hold a handle to the component
 * and check it at each tap, so they do nothing once it is gone. The panel is returned switched
 * off.
 */
#include "scenes/SettingsPanel.h"

#include <array>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "flow/FarmController.h"
#include "flow/SysSettingPanel.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/Slider.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{640, 840};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 40;
constexpr float kRowIcon = 64;
constexpr float kKnobSize = 60;
// The bar gets what remains after the icon, 150 units for the caption and its gaps, and half a
// knob at the right end.
constexpr float kSliderWidth = kInner - kRowIcon - 150 - kKnobSize / 2;
constexpr float kChoiceGap = 12;
constexpr float kHeadingHeight = 40;

// The rows, from the top of the content down.
constexpr float kSoundRow = 300;
constexpr float kMusicRow = 200;
constexpr float kLanguageHeading = 110;
constexpr float kLanguageRow = 30;
constexpr float kNametagHeading = -80;
constexpr float kNametagRow = -160;
constexpr float kConfirmRow = -300;

// The position in this list is the index into `SysSettingPanel::kLanguages`, so both must keep the
// same order.
const std::array<const char*, 3> kLanguageKeys{"langZh", "langJp", "langEn"};
// The index is passed on as the setting itself: 0 for off, 1 for on.
const std::array<const char*, 2> kNametagKeys{"nametagOff", "nametagOn"};

// Builds one volume row. `name` also picks the icon, so "sound" needs `Art/Icons/sound.svg` and
// names the parts `soundRow` and `soundBar`.
ProgressBar& sliderRow(Transform& content, const std::string& name, const char* key, float y) {
    GameObject& row = SceneParts::placed(content, name + "Row", {0, y});
    UiSprite& picture =
        SceneParts::placed(row.transform(), "icon", {-kInner / 2 + kRowIcon / 2, 0}).addComponent<UiSprite>();
    picture.setSpriteName("Art/Icons/" + name + ".svg");
    picture.setSize(Vec2(kRowIcon));
    Label& caption = SceneParts::text(row.transform(), "caption", key, Theme::kBodyText, {130, kHeadingHeight},
                                      {-kInner / 2 + kRowIcon + 72, 0});
    caption.setAlignment(TextAlign::left);

    Theme::BarParts bar = Theme::progressBar(row.transform(), name + "Bar", kSliderWidth, Theme::BarColour::orange);
    // The bar ends 30 units, half a knob, before the content's right edge, so a knob centred on
    // that end just reaches the edge. Its left end is 214 units in, past the caption's box, which
    // covers 71 to 201.
    bar.object.transform().setLocalPosition({kInner / 2 - kKnobSize / 2 - kSliderWidth / 2, 0, 0});
    // The touch area and the slider go on the bar's own object, so the whole bar takes the touch
    // and not just the knob.
    bar.object.addComponent<TouchArea>();
    Slider& slider = bar.object.addComponent<Slider>();
    GameObject& knob = SceneParts::placed(bar.object.transform(), "knob", Vec2(0));
    slider.setThumb(Theme::sprite(knob, "slider_knob", Vec2(kKnobSize)));
    return bar.bar;
}

Label& heading(Transform& content, const char* name, const char* key, float y) {
    Label& text = SceneParts::text(content, name, key, Theme::kBodyText, {kInner, kHeadingHeight}, {0, y});
    text.setColor(Theme::kTextSoft);
    return text;
}

// A row of buttons that share the width; each reports its index when tapped.
template <std::size_t N>
std::array<UiSprite*, N> choiceRow(Transform& content, const char* name, const std::array<const char*, N>& keys,
                                   float y, std::function<void(int)> chosen) {
    GameObject& row = SceneParts::placed(content, name, {0, y});
    // For three choices this is (kInner - 24) / 3, for two (kInner - 12) / 2. The row thus fills
    // the content's width for either count.
    const float each = (kInner - kChoiceGap * (N - 1)) / N;
    std::array<UiSprite*, N> faces{};
    for (std::size_t i = 0; i < N; ++i) {
        const float x = -kInner / 2 + each / 2 + static_cast<float>(i) * (each + kChoiceGap);
        Theme::ButtonParts button = Theme::button(row.transform(), std::string(name) + std::to_string(i),
                                                  Theme::ButtonColour::cream, {each, Theme::kButtonHeight}, "");
        button.object.transform().setLocalPosition({x, 0, 0});
        SceneParts::localize(button.label, keys[i]);
        const int index = static_cast<int>(i);
        // The callback outlives this function, so it holds its own copies of `chosen` and the
        // index. A reference to the loop's variables would dangle by the time of a tap.
        button.button.clicked.connect([chosen, index] { chosen(index); });
        // The faces are returned in the order of the keys, so a face's place in the array equals
        // the index that its button reports.
        faces[i] = &button.face;
    }
    return faces;
}

}  // namespace

GameObject& addSettingsPanel(Transform& interface) {
    Theme::PanelParts parts = Theme::panel(interface, "settingsPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "settings");
    Transform& content = parts.content;
    SysSettingPanel& panel = parts.object.addComponent<SysSettingPanel>();
    Handle<SysSettingPanel> handle = panel;

    ProgressBar& sound = sliderRow(content, "sound", "soundVolume", kSoundRow);
    ProgressBar& music = sliderRow(content, "music", "musicVolume", kMusicRow);

    heading(content, "languageHeading", "language", kLanguageHeading);
    const auto languages = choiceRow(content, "language", kLanguageKeys, kLanguageRow, [handle](int index) {
        if (SysSettingPanel* each = handle.get()) each->chooseLanguage(SysSettingPanel::kLanguages[index]);
    });
    heading(content, "nametagHeading", "nametag", kNametagHeading);
    const auto nametags = choiceRow(content, "nametag", kNametagKeys, kNametagRow, [handle](int index) {
        if (SysSettingPanel* each = handle.get()) each->setNametag(index);
    });
    // The faces must be handed over in this order, sound before music and languages before name
    // tags. Both bars have the same type, so the compiler would not notice if they were swapped.
    panel.setParts(sound, music, languages, nametags);

    // Two buttons of this width, centred half a button and half a gap from the middle, are 12
    // apart and reach both edges of the content.
    const float half = (kInner - kChoiceGap) / 2;
    Theme::ButtonParts logout =
        SceneParts::button(content, "logout", Theme::ButtonColour::red, {half, Theme::kButtonHeight}, "logout",
                           {-half / 2 - kChoiceGap / 2, kConfirmRow});
    // The farm controller is looked up at the tap and not when the panel is built, so the button
    // follows whichever instance exists then and does nothing without one.
    logout.button.clicked.connect([] {
        if (FarmController* farm = FarmController::instance()) farm->Logout();
    });
    Theme::ButtonParts confirm =
        SceneParts::button(content, "settingsConfirm", Theme::ButtonColour::green, {half, Theme::kButtonHeight},
                           "confirm", {half / 2 + kChoiceGap / 2, kConfirmRow});
    confirm.button.clicked.connect([handle] {
        SysSettingPanel* each = handle.get();
        if (!each) return;
        // The settings are applied before the call that changes the open panel, while the
        // component is known to exist. If the handle is empty, neither step runs.
        each->applySettings();
        OpenPanelButton::Open(nullptr);
    });

    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
