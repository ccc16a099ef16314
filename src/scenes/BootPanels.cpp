/*
 * Assembles the panels of the title scene and wires each to the component that acts for it. The
 * builders follow one pattern: hiddenPanel makes the frame, captions and inputs go into its
 * content, and the button comes last. Recovery and name entry put a login or register component on
 * a bare face and hand it the panel, while the pass and the two alerts connect a handler to a
 * button's clicked signal. The returned object is the panel itself, for the caller to show and to
 * order among its siblings.
 */
#include "scenes/BootPanels.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/OvandarInit.h"
#include "flow/OvandarLogin.h"
#include "flow/OvandarRegister.h"
#include "flow/PassPanel.h"
#include "flow/RecoverPanel.h"
#include "scenes/SceneParts.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using Colour = Theme::ButtonColour;

constexpr float kInner = SceneParts::kSheetInner;
constexpr Vec2 kWideButton{360, Theme::kButtonHeight};
constexpr Vec2 kInput = SceneParts::kInputBox;
// Eleven characters hold an id written like the placeholder 000.000.000, nine digits and two dots.
// A lower limit would cut off an id typed with its dots.
constexpr std::size_t kIdLimit = 11;
constexpr std::size_t kPasswordLimit = 32;

Label& note(Transform& content, const char* name, std::string key, float height, float y) {
    Label& label = SceneParts::text(content, name, std::move(key), Theme::kBodyText, {kInner, height}, {0, y});
    label.setLineGap(4);
    return label;
}

// A soft caption over a value in large letters, as the pass shows the id and the password.
Label& field(Transform& content, const char* name, const char* caption, float y) {
    // All three pieces hang on y: the caption sits 60 above it, the well and the value right on
    // it. So passId at 60 has its caption at 120, and passWord at -80 has its caption at -20.
    Label& heading =
        SceneParts::text(content, std::string(name) + "Caption", caption, Theme::kSmallText, {kInner, 36}, {0, y + 60});
    heading.setColor(Theme::kTextSoft);
    // The position is set on the parent of the transform that well returns, so the whole well
    // moves and not just its inner piece.
    SceneParts::well(content, std::string(name) + "Well", {kInner, 64}, "input")
        .transform()
        .parent()
        ->setLocalPosition({0, y, 0});
    // Made after the well so that it draws over it, and 20 narrower, which leaves 10 free on
    // either side.
    Label& value = Theme::label(content, name, "", Theme::kTitleText, {kInner - 20, 60});
    value.transform().setLocalPosition({0, y, 0});
    return value;
}

}  // namespace

GameObject& BootPanels::passPanel(Transform& root) {
    Theme::PanelParts panel = SceneParts::hiddenPanel(root, "passPanel", SceneParts::kSheetSize, "yourAccount", true);
    panel.close->setName("passClose");
    note(panel.content, "passNote", "passNote", 120, 190);
    Label& id = field(panel.content, "passId", "accountId", 60);
    Label& pass = field(panel.content, "passWord", "password", -80);
    panel.object.addComponent<PassPanel>().setLabels(id, pass);
    Theme::ButtonParts shot =
        SceneParts::button(panel.content, "passShot", Colour::blue, kWideButton, "saveShot", {0, -210});
    // PassPanel was added to this object above, so getComponent finds it and its result can be
    // dereferenced. Keep that order.
    shot.button.clicked.connect(bindTo(*panel.object.getComponent<PassPanel>(), &PassPanel::SaveToGallery));
    return panel.object;
}

GameObject& BootPanels::recoverPanel(Transform& root) {
    Theme::PanelParts panel =
        SceneParts::hiddenPanel(root, "recoverPanel", SceneParts::kSheetSize, "recoverTitle", true);
    note(panel.content, "recoverHint", "recoverHint", 100, 196);
    SceneParts::text(panel.content, "recoverIdCaption", "accountId", Theme::kSmallText, {kInner, 36}, {0, 136});
    TextInput& id = SceneParts::inputBox(panel.content, "recoverId", kInput, {0, 70}, "000.000.000");
    id.setLimit(kIdLimit);
    SceneParts::text(panel.content, "recoverPassCaption", "password", Theme::kSmallText, {kInner, 36}, {0, -4});
    TextInput& pass = SceneParts::inputBox(panel.content, "recoverPass", kInput, {0, -70});
    pass.setLimit(kPasswordLimit);
    pass.setMasked(true);
    // The inputs go to RecoverPanel. The OvandarLogin below gets only its type, the panel and the
    // face, and so has no direct hold on the typed values.
    panel.object.addComponent<RecoverPanel>().setInputs(id, pass);
    Theme::FaceParts submit =
        SceneParts::face(panel.content, "loginRecover", Colour::green, kWideButton, "recoverAccount", {0, -200});
    submit.object.addComponent<OvandarLogin>().setup(LoginType::Recover, panel.object, &submit.face);
    return panel.object;
}

GameObject& BootPanels::namePanel(Transform& root) {
    Theme::PanelParts panel = SceneParts::hiddenPanel(root, "namePanel", SceneParts::kAlertSize, "enterName", true);
    TextInput& name = SceneParts::inputBox(panel.content, "nameInput", kInput, {0, 60});
    name.setLimit(SceneParts::kNameLimit);
    Theme::FaceParts start =
        SceneParts::face(panel.content, "nameStart", Colour::green, kWideButton, "start", {0, -90});
    // Unlike in recoverPanel, the input goes straight to the component on the button, along with
    // the panel and the face.
    start.object.addComponent<OvandarRegister>().setup(name, panel.object, start.face);
    return panel.object;
}

GameObject& BootPanels::offlineAlert(Transform& root, OvandarInit& boot) {
    Theme::PanelParts panel =
        SceneParts::hiddenPanel(root, "offlineAlert", SceneParts::kAlertSize, "offlineTitle", false);
    note(panel.content, "offlineMsg", "offlineMsg", 160, 60);
    Theme::ButtonParts restart =
        SceneParts::button(panel.content, "restart", Colour::green, kWideButton, "retry", {0, -120});
    // The handler is bound to boot here, so the OvandarInit component must exist before this alert
    // is built.
    restart.button.clicked.connect(bindTo(boot, &OvandarInit::Restart));
    return panel.object;
}

GameObject& BootPanels::oldVersionAlert(Transform& root, OvandarInit& boot) {
    Theme::PanelParts panel =
        SceneParts::hiddenPanel(root, "oldVerAlert", SceneParts::kAlertSize, "oldVerTitle", false);
    note(panel.content, "oldVerMsg", "oldVerMsg", 160, 60);
    Theme::ButtonParts update =
        SceneParts::button(panel.content, "download", Colour::blue, kWideButton, "download", {0, -120});
    update.button.clicked.connect(bindTo(boot, &OvandarInit::DownloadNewVersion));
    return panel.object;
}

}  // namespace ovandrel
