/*
 * Draws the chosen sheep, or a blank panel when there is none, and eases two of its bars towards
 * the live values. Opening the panel runs Refresh, which clears the food markers, fills in the
 * texts, bars, portrait and buttons, and then marks the panel as showing; redraw repeats this
 * after care has changed the sheep's stage. The subject is a static handle shared with the care
 * and sale code and can empty between frames, so it is looked up again at each use.
 */
#include "economy/sheep/ObservePanel.h"

#include <cmath>

#include "base/Math.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/look/SheepSprite.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/TutorialSteps.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "widgets/AdsController.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

constexpr const char* kShowSound = "Sheep";
constexpr const char* kNameColour = "[000000]";
// Opening the panel is the tutorial's step from its first stage to its second.
constexpr int kTutorialBefore = 1;
constexpr int kTutorialAfter = 2;

const char* stageKey(int status) {
    switch (status) {
        case Sheep::kOld: return "old";
        case Sheep::kSick: return "sick";
        case Sheep::kGhost: return "ghost";
        default: return nullptr;
    }
}

std::string breedText(const Sheep& sheep) {
    if (sheep.status == Sheep::kLamb) return Language::text("lamb");
    // A sick sheep reads as its breed plus a stage word, an adult has no stage key and shows the
    // breed alone, and a lamb is not named by breed at all.
    if (const char* stage = stageKey(sheep.status)) return Language::text({sheep.breedName, stage});
    return Language::text(sheep.breedName);
}

// The bars ease towards the sheep's values, so that care bought with the panel open shows as a bar that fills.
void ease(ProgressBar* bar, float target, float delta) {
    if (!bar || bar->value() == target) return;
    // Each frame covers a share of the gap equal to its seconds: from 0.5 towards 1.0, a frame of
    // 0.02 s gives 0.51. The cap at 1 keeps a long frame from overshooting the target.
    bar->setValue(lerp(bar->value(), target, std::min(delta, 1.0f)));
}

}  // namespace

std::string ObservePanel::portraitOf(const LiveSheep& sheep) {
    switch (sheep.status) {
        case Sheep::kGhost: return kGhostPortrait;
        case Sheep::kOld: return kOldPortrait;
        case Sheep::kLamb: return OvandarConfig::SheepCfg()[sheep.breedName]["child"].asString();
        // A sick sheep has no portrait of its own and shows its breed like an adult.
        default: return sheep.breedName;
    }
}

void ObservePanel::setParts(const Parts& parts) {
    sheepName = parts.sheepName;
    sheepBreed = parts.sheepBreed;
    stars = parts.stars;
    for (std::size_t i = 0; i < faveFoods.size(); ++i) faveFoods[i] = parts.faveFoods[i];
    hungerBar = parts.hungerBar;
    happiness = parts.happiness;
    health = parts.health;
    sheepSprite = parts.sheepSprite;
    sellButton = parts.sellButton;
    dollButton = parts.dollButton;
    vaccineButton = parts.vaccineButton;
    fastgrowthButton = parts.fastgrowthButton;
}

void ObservePanel::awake() {
    _instance = this;
    // A video watched for care pays as the gems would have.
    using MorVaneAds::AdsController;
    // The reward looks the panel up when it is paid, so one that comes after the panel is gone
    // does nothing. The empty error stands for success.
    AdsController::setReward(AdsController::kDoll, [] {
        if (ObservePanel* panel = instance()) panel->OnDollPaid({}, {});
    });
    AdsController::setReward(AdsController::kVaccine, [] {
        if (ObservePanel* panel = instance()) panel->OnVaccinePaid({}, {});
    });
}

void ObservePanel::onEnable() {
    Refresh();
}

void ObservePanel::onDisable() {
    isShowing_ = false;
}

void ObservePanel::Refresh() {
    // mark() only switches markers on, so those of the last sheep must go off first.
    for (const Handle<GameObject>& food : faveFoods) {
        if (GameObject* marker = food.get()) marker->setActive(false);
    }
    if (Sheep* sheep = subject.get()) {
        showSubject(*sheep);
    } else {
        showNobody();
    }
    isShowing_ = true;
    TutorialSteps::reach(kTutorialBefore, kTutorialAfter);
}

void ObservePanel::redraw() {
    // Refreshing a closed panel would play the sheep's sound, advance the tutorial and mark the
    // panel as showing.
    if (isActiveAndEnabled()) Refresh();
}

void ObservePanel::showNobody() {
    if (sheepName) sheepName->setText("");
    if (sheepBreed) sheepBreed->setText("");
    SetStar(0);
    if (hungerBar) hungerBar->setValue(0);
}

void ObservePanel::showSubject(Sheep& sheep) {
    WidgetSound::play(kShowSound);
    if (sheepName) sheepName->setText(kNameColour + sheep.sheepName);
    if (sheepBreed) sheepBreed->setText(breedText(sheep));
    SetStar(sheep.star());
    if (hungerBar) hungerBar->setValue(sheep.hunger);
    if (health) health->setValue(sheep.health);
    if (happiness) happiness->setValue(sheep.happiness);
    showFavourites(sheep);
    if (SheepSprite* portrait = sheepSprite.get()) {
        portrait->Show(portraitOf(sheep), true);
        // isShowing_ is set only after this runs, so the portrait fades in on opening but not on a
        // redraw.
        if (!isShowing_) portrait->FadeIn();
    }
    showButtons(sheep.status);
}

void ObservePanel::showFavourites(const Sheep& sheep) {
    if (sheep.favefood.size() < 2) {
        mark(kNoFavourites);
        return;
    }
    const auto known = [&sheep](std::size_t which) {
        return which < sheep.knownfood.size() && sheep.knownfood[which] != 0;
    };
    // Favourites 4 and 7 with known flags 1 and 0 light markers 4 and 1. A flag missing from a
    // short list counts as unknown.
    mark(known(0) ? sheep.favefood[0] : kUnknownFirst);
    mark(known(1) ? sheep.favefood[1] : kUnknownSecond);
}

void ObservePanel::mark(int food) {
    if (food < 0 || food >= kFoodMarks) return;
    if (GameObject* marker = faveFoods[static_cast<std::size_t>(food)].get()) marker->setActive(true);
}

void ObservePanel::showButtons(int status) {
    // A sick sheep keeps the vaccine button, which then sells the cure, but loses the plush; an
    // old sheep or a ghost loses both. A lamb can be grown up but not sold.
    const bool elderly = status == Sheep::kOld || status == Sheep::kGhost;
    if (sellButton) sellButton->setActive(status != Sheep::kLamb);
    if (fastgrowthButton) fastgrowthButton->setActive(status == Sheep::kLamb);
    if (dollButton) dollButton->setActive(!elderly && status != Sheep::kSick);
    if (vaccineButton) vaccineButton->setActive(!elderly);
}

void ObservePanel::SetStar(int rank) {
    startRoutine(StarFade::play(stars, rank));
}

void ObservePanel::update() {
    const Sheep* sheep = subject.get();
    if (!sheep) return;
    const float delta = time().delta();
    ease(happiness.get(), sheep->happiness, delta);
    ease(health.get(), sheep->health, delta);
}

}  // namespace ovandrel
