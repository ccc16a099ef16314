/*
 * Drives what a plot displays and how it reacts to a tap. `showMarker` is the single place where
 * markers change: the price post, the hammer and the done marker all go through it, and it clears
 * the old marker, label and countdown before making anything new. `PricePost` and
 * `ConstructionAnim` then hang a floating tag on the fresh marker, and the countdown ends by
 * asking for the done marker. `upgradeCost` must be set before `PricePost` runs.
 */
#include "economy/buildings/Building.h"

#include <cstdint>

#include "base/Log.h"
#include "base/NumberFormat.h"
#include "economy/buildings/BuildController.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"
#include "engine/Templates.h"
#include "state/Language.h"
#include "ui/Label.h"
#include "widgets/NameTagLabel.h"

namespace ovandrel {

using TextLocalization::Language;
namespace {

constexpr float kTickSeconds = 1;
constexpr float kTickStep = -1;
constexpr const char* kClick = "Click";

}  // namespace

Building::Building() = default;
Building::~Building() = default;

Building::Marker Building::marker() const {
    // `marker_` alone is not enough: if the marker object is gone, the plot counts as having none.
    return effect ? marker_ : Marker::none;
}

void Building::showMarker(Marker kind) {
    // The countdown goes first, so it does not outlive the hammer and label it belongs to. From
    // here on every early return leaves a plot with no marker, no label and no countdown.
    ReleaseTimer();
    if (GameObject* old = effect.get()) old->destroy();
    effect = nullptr;
    timerLabel = nullptr;
    marker_ = Marker::none;
    BuildController* controller = BuildController::instance();
    if (kind == Marker::none || !controller) return;
    const std::string& path = controller->markerTemplate(kind);
    GameObject* made = Templates::instantiate(path, Vec3(0), &transform());
    if (!made) {
        logs::error("the plot marker template {} is missing", path);
        return;
    }
    made->transform().setLocalPosition(Vec3(0));
    effect = *made;
    // Set only once the object exists, so a missing template leaves the kind at `none`.
    marker_ = kind;
}

void Building::PricePost() {
    showMarker(upgradeCost.currency == InGameCurrency::gem ? Marker::gemPost : Marker::coinPost);
    BuildController* controller = BuildController::instance();
    GameObject* post = effect.get();
    // `showMarker` may have failed, and `makePriceTag` may be unset; the post then stays without a
    // price.
    if (!controller || !post || !controller->makePriceTag) return;
    auto tag = controller->makePriceTag();
    if (!tag) return;
    const Camera* world = controller->worldCamera.get();
    const Camera* interface = controller->UiCamera.get();
    if (!world || !interface) {
        // The tag already exists by now but cannot be placed without both cameras, so it is
        // removed here.
        tag->object.destroy();
        return;
    }
    post->addComponent<NameTagLabel>().setup(tag->label, NumberFormat::N0(std::int64_t{upgradeCost.amount}), *world,
                                             *interface, BuildController::kPriceShift, BuildController::kPriceLift, 0);
}

void Building::ConstructionAnim(int buildSec) {
    showMarker(Marker::hammer);
    BuildController* controller = BuildController::instance();
    GameObject* hammer = effect.get();
    // Without a hammer no countdown starts either.
    if (!controller || !hammer) return;

    if (auto tag = controller->makeTimerTag()) {
        const Camera* world = controller->worldCamera.get();
        const Camera* interface = controller->UiCamera.get();
        if (world && interface) {
            hammer->addComponent<NameTagLabel>().setup(tag->object.transform(), tag->label, Language::timer(buildSec),
                                                       *world, *interface, 0, BuildController::kTagLift, 0);
            timerLabel = tag->label;
        } else {
            tag->object.destroy();
        }
    }
    // Created after `showMarker`, which would have released it. It runs even when there is no tag,
    // because the change to the done marker depends on it.
    timer = std::make_unique<LogTime>(kTickSeconds, kTickStep);
    timer->setTime(static_cast<float>(buildSec));
    timer->timeIncrement.connect(bound(&Building::UpdateTimer));
}

void Building::UpdateTimer(float time) {
    // The cast drops the fraction, so 59.7 shows as 59.
    if (Label* label = timerLabel.get()) label->setText(Language::timer(static_cast<int>(time)));
    if (time > 0) return;
    showMarker(Marker::done);
}

void Building::ReleaseTimer() {
    if (!timer) return;
    timer->release();
    timer.reset();
}

void Building::setTappable(bool tappable) {
    if (Collider* box = collider()) box->setEnabled(tappable);
}

void Building::onPress(bool pressed) {
    logs::debug("BuildingPressed");
    // Press and release are both logged, but only the release clicks and opens the plot.
    if (pressed) return;
    Audio::instance().play(kClick);
    if (BuildController* controller = BuildController::instance()) controller->Open(id);
}

}  // namespace ovandrel
