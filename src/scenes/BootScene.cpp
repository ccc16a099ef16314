/*
 * Lays out the title scene and hands its changing parts to OvandarInit. The controller object
 * comes first, because the two alerts bind their buttons to its component. Backdrop, sheep, logo,
 * version label, login choices and panels then go under one interface root, where the order of
 * siblings decides what draws on top. The setParts call stands after all of this because it passes
 * references to the labels, the login groups and the panels, which must exist by then.
 */
#include "scenes/BootScene.h"

#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/OvandarInit.h"
#include "flow/OvandarLogin.h"
#include "flow/SceneController.h"
#include "scenes/BootPanels.h"
#include "scenes/SceneParts.h"
#include "scenes/SystemSheets.h"
#include "ui/Anchor.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

using Colour = Theme::ButtonColour;

// The logo's box sits in the open sky at the top.
constexpr Vec2 kLogoAt{0, 360};
constexpr float kLogoWidth = 600;
constexpr const char* kLogo = "Art/Logo/en.svg";
constexpr const char* kLogoJapanese = "Art/Logo/jp.svg";
constexpr const char* kLogoChinese = "Art/Logo/zh-tw.svg";

// Sheep that graze by the fence, out of the way of the buttons.
struct Grazer {
    const char* breed;
    Vec2 at;
    float width;
};
constexpr Grazer kGrazers[] = {
    {"AA01001", {-230, -170}, 220},
    {"AB03001", {240, -150}, 200},
};

constexpr Vec2 kChoicesAt{0, -400};
constexpr Vec2 kMainButton{440, 112};
// Two half buttons of 212, centred at -114 and 114, span -220 to -8 and 8 to 220. That leaves a
// gap of 16 and matches the 440 of the main button above them.
constexpr Vec2 kHalfButton{212, Theme::kButtonHeight};
constexpr float kRowGap = 128;

struct Choices {
    GameObject& all;
    GameObject& quick;
    GameObject& fresh;
    Label& id;
};

// A login button takes its press itself, and tints only what its kind of login tells it to.
void login(Theme::FaceParts parts, LoginType type, GameObject& group) {
    parts.object.addComponent<OvandarLogin>().setup(type, group, &parts.face);
}

// Opens `panel` from a button of the choices; the panel keeps the choices from touches while it shows.
void opens(Theme::ButtonParts parts, GameObject& panel) {
    // Capturing the reference parameter by reference refers to the panel object and not to the
    // local name, so the handler stays valid after this function returns, for as long as the panel
    // lives.
    parts.button.clicked.connect(bindTo(panel, [&panel] { panel.setActive(true); }));
}

Choices loginChoices(Transform& root, GameObject& recover, GameObject& name) {
    GameObject& all = GameObject::create("loginChoices", root);
    all.transform().setLocalPosition({kChoicesAt, 0});

    GameObject& quick = GameObject::create("normalLogin", all.transform());
    Label& id = Theme::label(quick.transform(), "idLabel", "", Theme::kBodyText, {440, 44});
    id.transform().setLocalPosition({0, 90, 0});
    id.setColor(Theme::kTextOnColour);
    id.setOutline(Theme::kTextOutline);
    login(SceneParts::face(quick.transform(), "loginNormal", Colour::green, kMainButton, "quickLogin", {0, 0}),
          LoginType::Normal, quick);

    GameObject& fresh = GameObject::create("newAccount", all.transform());
    login(SceneParts::face(fresh.transform(), "loginRegister", Colour::green, kMainButton, "newAccount", {0, kRowGap}),
          LoginType::Register, fresh);
    login(SceneParts::face(fresh.transform(), "loginFB", Colour::blue, kHalfButton, "fbLogin", {-114, 0}),
          LoginType::FB, fresh);
    login(SceneParts::face(fresh.transform(), "loginGoogle", Colour::red, kHalfButton, "googleLogin", {114, 0}),
          LoginType::Google, fresh);
    opens(SceneParts::button(fresh.transform(), "openRecover", Colour::yellow, kHalfButton, "recoverAccount",
                             {-114, -kRowGap}),
          recover);
    opens(SceneParts::button(fresh.transform(), "openName", Colour::cream, kHalfButton, "nameHint", {114, -kRowGap}),
          name);
    // Both groups have their origin at the same spot, so their buttons would overlap if they
    // showed together. Both start hidden, and the boot component receives them as normalLogin and
    // newAccount.
    quick.setActive(false);
    fresh.setActive(false);
    return {all, quick, fresh, id};
}

}  // namespace

void buildBootScene(Scene& scene) {
    GameObject& controller = GameObject::create("OvandarInit", scene);
    OvandarInit& boot = controller.addComponent<OvandarInit>();
    controller.addComponent<SceneController>();

    const SceneParts::Interface ui = SceneParts::interface(scene, "Boot", Theme::kBlue);
    Transform& root = ui.root.transform();
    SceneParts::titleBackdrop(root);
    for (const Grazer& grazer : kGrazers) {
        // The breed code names both the object and its picture: AA01001 becomes sheepAA01001 and
        // Art/Sheep/Portraits/AA01001.svg. A new entry in kGrazers therefore needs a portrait file
        // of that name.
        SceneParts::picture(root, std::string("sheep") + grazer.breed,
                            std::string("Art/Sheep/Portraits/") + grazer.breed + ".svg", grazer.at, grazer.width);
    }
    UiSprite& logo = SceneParts::picture(root, "logo", kLogo, kLogoAt, kLogoWidth);

    GameObject& version = GameObject::create("versionLB", root);
    version.addComponent<Anchor>().set(Anchor::kBottomRight, {-20, 20});
    Label& versionLabel = version.addComponent<Label>();
    // With the pivot in the bottom right corner, the box of 300 by 40 grows left and up from the
    // anchored point, which lies 20 in from both edges.
    versionLabel.setPivot({1, 0});
    versionLabel.setSize({300, 40});
    versionLabel.setFontSize(Theme::kSmallText);
    versionLabel.setColor(Theme::kText);
    versionLabel.setAlignment(TextAlign::right);

    GameObject& recover = BootPanels::recoverPanel(root);
    GameObject& name = BootPanels::namePanel(root);
    // The panels draw above the choices; the choices are made first.
    const Choices choices = loginChoices(root, recover, name);
    // The choices need these two panels for their buttons, so the panels had to be created before
    // them. Moving both to the end puts them back on top; without this the choices would draw over
    // them.
    recover.transform().setAsLastSibling();
    name.transform().setAsLastSibling();
    GameObject& pass = BootPanels::passPanel(root);
    GameObject& offline = BootPanels::offlineAlert(root, boot);
    GameObject& oldVersion = BootPanels::oldVersionAlert(root, boot);
    SceneParts::loadingOverlay(root);
    addSystemSheets(root);
    SceneParts::noticeService();

    boot.setParts({.versionLB = versionLabel,
                   .idLabel = choices.id,
                   .logo = logo,
                   .logoMat = {kLogoJapanese, kLogoChinese, ""},
                   .normalLogin = choices.quick,
                   .newAccount = choices.fresh,
                   .passPanel = pass,
                   .offlineAlert = offline,
                   .oldVerAlert = oldVersion});
}

}  // namespace ovandrel
