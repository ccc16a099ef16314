/*
 * Moves a sheep between the ranch, zone 0, and the barn, zone 1, and takes it off the farm for a
 * while or for good. Thrown only asks; ConfirmThrow changes the zone, and placeInZone then picks a
 * spot for the zone now set. GoToHell leaves the zone alone, so BackFromGrave brings the sheep
 * back to where it belonged.
 */
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/LogTime.h"
#include "farm/Draggable.h"
#include "farm/Sheep.h"
#include "farm/TouchBackground.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using TextLocalization::Language;

struct Pasture {
    Vec2 centre;
    float scatter;
};
constexpr Pasture kRanch{{1.85f, -9.32f}, 3};
constexpr Pasture kBarn{{-35.77f, -9.72f}, 4};
constexpr float kPlacementInwards = 0.5f;
constexpr int kPlacementTries = 2;
// Below the farm, out of sight.
constexpr Vec2 kAway{0, -100};

}  // namespace

void Sheep::Thrown() {
    // With a barn limit of 0 the way back to the ranch is closed as well.
    if (dummy || status > kSick || BarnLimit() == 0) return;
    if (zone == 0) {
        if (BarnFull()) {
            TextEffect::QueueRed(Language::text("barnFull"));
        } else {
            ConfirmationWindow::Create(Language::text("toBarn"), bound(&Sheep::ConfirmThrow));
        }
        return;
    }
    if (RanchFull()) {
        TextEffect::QueueRed(Language::text("ranchFull"));
    } else {
        ConfirmationWindow::Create(Language::text("toRanch"), bound(&Sheep::ConfirmThrow));
    }
}

void Sheep::ConfirmThrow(bool confirm) {
    if (!confirm) return;
    // Flips 0 and 1, so zone must hold one of them.
    zone = 1 - zone;
    placeInZone();
    // Ends the press as if the sheep were let go, so it may eat nearby food or choose what to do.
    onPress(false);
    SaveData::save();
}

void Sheep::placeInZone() {
    away = false;
    const Pasture& pasture = zone == 0 ? kRanch : kBarn;
    const Vec2 target = pasture.centre + pasture.scatter * Random::game().insideUnitCircle();
    const float depth = transform().position().z;
    Vec3 spot(target, depth);
    if (draggable && TouchBackground::instance()) {
        spot = TouchBackground::ClosestMovableNonStack(*draggable, spot, kPlacementInwards, kPlacementTries, true);
    }
    transform().setPosition({spot.x, spot.y, depth});
}

void Sheep::GoToHell() {
    away = true;
    transform().setPosition({kAway, transform().position().z});
    // A walk begun on the farm would bring it back into view, to a meal as much as anywhere.
    dropMeal();
    if (walker.state == AiState::walk) idle();
}

void Sheep::BackFromGrave() {
    placeInZone();
    onPress(false);
}

void Sheep::GetSold() {
    if (hungerTimer) {
        // Stops the ticks first, so that none reaches a destroyed sheep.
        hungerTimer->timeIncrement.disconnect(bound(&Sheep::AddHunger));
        hungerTimer->release();
    }
    if (draggable && TouchBackground::instance()) TouchBackground::RemoveNonStackable(*draggable);
    gameObject().destroy();
}

void Sheep::Cure() {
    status = kAdult;
    if (mask) mask->setActive(false);
}

}  // namespace ovandrel
