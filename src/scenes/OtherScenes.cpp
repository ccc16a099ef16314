#include "scenes/OtherScenes.h"

#include "engine/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/MusicPlaylist.h"
#include "engine/Transform.h"
#include "flow/AlternativeTerms.h"
#include "flow/IntroTextScroll.h"
#include "flow/SceneNumbers.h"
#include "flow/SkipTerms.h"
#include "scenes/SceneParts.h"
#include "scenes/SystemSheets.h"
#include "state/SettingData.h"
#include "state/SoundSettings.h"
#include "state/TextAsset.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "ui/tween/TweenAlpha.h"

namespace ovandrel {
namespace {

using Colour = Theme::ButtonColour;

constexpr Vec2 kStoryBox{600, 900};
constexpr Vec3 kStoryStart{0, -1100, 0};
constexpr Vec3 kStoryEnd{0, 80, 0};
// Twelve seconds to roll up, four with a finger on it; a few to read the end.
constexpr float kStorySpeed = 1.0f / 12;
constexpr float kStoryPressedSpeed = 1.0f / 4;
constexpr float kStoryHold = 4;
constexpr float kStoryFade = 1;
// The whole screen, wherever the text has rolled to.
constexpr Rect kAnywhere{{-2000, -3000}, {2000, 3000}};

constexpr Color kVeil = Color::rgb(0xFFF8E7, 0.6f);
constexpr Vec2 kTermsSize{620, 900};
// The terms keep the frame's border and a padding clear on both sides.
constexpr Vec2 kTermsTextBox{kTermsSize.x - 2 * 48, kTermsSize.y - 300};
constexpr float kBackdropFade = 0.4f;
constexpr float kBarWidth = 520;

// The terms in one language, from that language's table.
std::string termsIn(const char* language) {
    const auto table = TextAsset::object(std::string("Text/") + language);
    return table ? (*table)["termsText"].asString() : std::string();
}

std::string logoFile() {
    return "Art/Logo/" + SystemSettings::SettingData::instance().language + ".svg";
}

}  // namespace

void buildIntroScene(Scene& scene) {
    const SceneParts::Interface ui = SceneParts::interface(scene, "Intro", Theme::kBlue);
    Transform& root = ui.root.transform();
    SceneParts::titleBackdrop(root);
    // A soft veil over the meadow, so that the story reads clearly wherever it has rolled to.
    GameObject& veil = GameObject::create("veil", root);
    UiSprite& cover = veil.addComponent<UiSprite>();
    cover.setSize(SceneParts::kWidestScreen + Vec2(40));
    cover.setColor(kVeil);
    Label& story = SceneParts::text(root, "introStory", "introStory", Theme::kBodyText + 4, kStoryBox, {0, 0});
    story.setLineGap(10);
    story.setOutline(Theme::kTextOutline, Theme::kCream);
    story.gameObject().addComponent<TouchArea>().setBox(kAnywhere);
    IntroTextScroll& scroll = story.gameObject().addComponent<IntroTextScroll>();
    story.transform().setLocalPosition(kStoryStart);
    scroll.targetPos = kStoryEnd;
    scroll.speed = kStorySpeed;
    scroll.pressedSpeed = kStoryPressedSpeed;
    scroll.finishWaitTime = kStoryHold;
    scroll.fadeSpeed = kStoryFade;
    scroll.nextScene = kProgressScene;
    addSystemSheets(root);
}

void buildProgressScene(Scene& scene) {
    const SceneParts::Interface ui = SceneParts::interface(scene, "Progress", Theme::kBlue);
    Transform& root = ui.root.transform();
    SceneParts::titleBackdrop(root);

    UiSprite& logo = SceneParts::picture(root, "logo", logoFile(), {0, 360}, 600);
    logo.gameObject().setActive(false);
    Theme::BarParts bar = Theme::progressBar(logo.transform(), "progress", kBarWidth, Theme::BarColour::green);
    bar.object.transform().setLocalPosition({0, -700, 0});
    bar.object.setActive(false);

    Theme::PanelParts terms = Theme::panel(root, "terms", kTermsSize, "", false);
    SceneParts::localize(terms.title, "termsTitle");
    // The panel's first child is its dimmed backdrop.
    GameObject& shade = terms.object.transform().child(0).gameObject();
    TweenAlpha& fade = shade.addComponent<TweenAlpha>();
    fade.from = 0;
    fade.to = 1;
    fade.setDuration(kBackdropFade);

    Label& text = Theme::label(terms.content, "termsText", termsIn("jp"), Theme::kBodyText, kTermsTextBox);
    text.transform().setLocalPosition({0, 80, 0});
    AlternativeTerms& alternative = text.gameObject().addComponent<AlternativeTerms>();
    alternative.Chinese = termsIn("zh-tw");
    alternative.English = termsIn("en");

    SkipTerms& skip = ui.root.addComponent<SkipTerms>();
    skip.setParts({.BlackBoard = &fade,
                   .Trems = &terms.object,
                   .Logo = &logo.gameObject(),
                   .Slider = &bar.bar,
                   .scene = kFarmScene});
    Theme::ButtonParts start =
        SceneParts::button(terms.content, "termsStart", Colour::green, {360, Theme::kButtonHeight}, "start", {0, -330});
    start.button.clicked.connect(bindTo(skip, &SkipTerms::OnTermFinish));
    start.button.clicked.connect(bindTo(terms.object, [&terms = terms.object] { terms.setActive(false); }));
    // Hidden until the page's start shows it to a Japanese device, so that nobody else can touch it meanwhile.
    terms.object.setActive(false);
    addSystemSheets(root);
}

// The sound objects stay for the whole run under their volume settings; a copy brought by a later boot removes itself.
void buildAudioScene(Scene& scene) {
    GameObject& sound = GameObject::create("Sound", scene);
    SystemSettings::SoundSettings& settings = sound.addComponent<SystemSettings::SoundSettings>();
    settings.mAudio = &sound.addComponent<AudioManager>();
    settings.playList = &sound.addComponent<MusicPlaylist>(std::vector<std::string>{"Music/Meadow"});
}

}  // namespace ovandrel
