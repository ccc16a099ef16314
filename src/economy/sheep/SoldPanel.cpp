/*
 * Fills the reward screen whenever the panel is enabled, from the sheep the observe panel still
 * points at and the static price left by the sale. The texts are set at once, while the stars and
 * the price run as routines over the following frames. Price and subject must both be in place
 * before the panel is enabled, since onEnable reads them straight away.
 */
#include "economy/sheep/SoldPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/NumberFormat.h"
#include "base/Random.h"
#include "economy/sheep/ObservePanel.h"
#include "farm/Sheep.h"
#include "farm/look/SheepSprite.h"
#include "state/Language.h"
#include "ui/Label.h"
#include "widgets/AdsController.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

constexpr const char* kNameColour = "[000000]";
constexpr const char* kGainSound = "Good";
constexpr const char* kNothingSound = "Sad";
// Below this roll a sale is followed by an interstitial, when the ads allow one.
constexpr float kInterstitialChance = 0.6f;

}  // namespace

Sheep* SoldPanel::subject() {
    return ObservePanel::subject.get();
}

void SoldPanel::setParts(const Parts& parts) {
    sheepName = parts.sheepName;
    sheepBreed = parts.sheepBreed;
    stars = parts.stars;
    priceLabel = parts.priceLabel;
    sheepSprite = parts.sheepSprite;
}

void SoldPanel::onEnable() {
    Refresh();
}

void SoldPanel::Refresh() {
    if (const Sheep* sheep = subject()) {
        showSheep(*sheep);
    } else {
        // With no subject the texts are blanked and rank 0 clears the stars, so nothing of an
        // earlier sale stays in them.
        for (const Handle<Label>& label : {sheepName, sheepBreed, priceLabel}) {
            if (label) label->setText("");
        }
        SetStar(0);
    }
    if (Random::game().value() < kInterstitialChance) MorVaneAds::AdsController::ShowInterstitial();
}

void SoldPanel::showSheep(const Sheep& sheep) {
    if (sheepName) sheepName->setText(kNameColour + sheep.sheepName);
    // The breed alone: the sheep's life stage is over.
    if (sheepBreed) sheepBreed->setText(Language::text(sheep.breedName));
    SetStar(sheep.star());
    // For a price of 0 this is the final text; otherwise the count starts from it.
    if (priceLabel) priceLabel->setText("0");
    if (sellingPrice >= 1) {
        startRoutine(numberUp(priceLabel, sellingPrice, 0, kCountSpeed));
        WidgetSound::play(kGainSound);
    } else {
        WidgetSound::play(kNothingSound);
    }
    if (SheepSprite* portrait = sheepSprite.get()) {
        portrait->Show(ObservePanel::portraitOf(sheep), true);
        portrait->FadeIn();
    }
}

void SoldPanel::SetStar(int rank) {
    startRoutine(StarFade::play(stars, rank));
}

// Moves the share from 0 to 1 by speed per second; at share 0.5 a price of 500 reads 250. Capping
// the share at 1 makes the last step land exactly on endNumber, however long the frame was.
Routine SoldPanel::numberUp(Handle<Label> label, int endNumber, int startNumber, float speed) {
    for (float timer = 0; timer < 1;) {
        timer += time().delta() * speed;
        const double share = std::min(timer, 1.0f);
        const double shown = startNumber + (endNumber - startNumber) * share;
        // Plain digits, without separators, as the sale price reads elsewhere.
        if (Label* each = label.get()) each->setText(std::to_string(static_cast<std::int64_t>(std::floor(shown))));
        co_await nextFrame();
    }
}

}  // namespace ovandrel
