#include "farm/ZoneSwitcher.h"

#include <stdexcept>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "farm/TouchBackground.h"
#include "farm/ZoneSwitchButton.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "ui/UiSprite.h"

namespace ovandrel {

void ZoneSwitcher::start() {
    if (Cam.empty() || !Cam.front()) throw std::logic_error("the zone switcher has no camera");
    if (background) background->GestureVertical.connect(bound(&ZoneSwitcher::GestureVertical));
    instance_ = this;
    startRoutine(PrepareThePlots());
}

// The glide up shows the plot field for the first time, at the ranch's scale all the way and at its own once it has
// arrived; rasterised when first drawn, its pictures would hold the frames of the glide up for a tenth of a second
// and more. They are made ahead instead, once the plots have taken their looks: at the ranch's scale all that the
// glide passes over, from the view of the ranch to that of the plots, and at the plots' own what shows there.
Routine ZoneSwitcher::PrepareThePlots() {
    co_await nextFrame();
    const Camera* camera = Cam.front().get();
    if (!camera || ZonePosition.size() <= kPlots || ZoneScale.size() <= kPlots) co_return;
    const float plotsScale = Camera::pointsPerUnit(ZoneScale[kPlots]);
    const Rect plots = Rect::around(Vec2(ZonePosition[kPlots]), Screen::size() / plotsScale);
    Renderer::prefetch(*camera, plots, plotsScale);
    Renderer::prefetch(*camera, plots.united(camera->viewRect()), camera->pointsPerUnit());
}

Transform& ZoneSwitcher::CamTrans() const {
    return Cam.front()->transform();
}

void ZoneSwitcher::place(Vec3 position, float size) {
    CamTrans().setLocalPosition(position);
    for (const Handle<Camera>& camera : Cam) {
        if (Camera* each = camera.get()) each->orthographicSize = size;
    }
}

void ZoneSwitcher::jumpTo(int zone) {
    place(ZonePosition.at(zone), ZoneScale.at(zone));
}

void ZoneSwitcher::swapButton(int entry) {
    ZoneSwitchButton* button = buttons[entry].get();
    if (button && button->gameObject().activeInHierarchy() && button->alpha() == 1) button->SwitchButton();
}

bool ZoneSwitcher::hasBarn() const {
    return ZonePosition.size() > kBarn && ZoneScale.size() > kBarn && barnLimit && barnLimit() >= 1;
}

bool ZoneSwitcher::TrySwitch(bool up) {
    if (switching || !background || up != background->DragEnabled) return false;
    GestureVertical(up);
    return true;
}

void ZoneSwitcher::GestureVertical(bool up) {
    if (switching || !background) return;
    if (up && SaveData::instance().tutorialStage == kLookUpStage) TutorialSteps::show(kLookUpHint);
    // From the barn, or down from the plots, back to the ranch; from the ranch (the one zone that drags) down into
    // the barn or up to the plots.
    if (thirdZone || (!up && !background->DragEnabled)) {
        startMove(kRanch, 1);
    } else if (!up) {
        if (hasBarn()) enterBarn();
    } else if (background->DragEnabled) {
        background->SetDraggable(false);
        startMove(kPlots, 0);
    }
}

void ZoneSwitcher::enterBarn() {
    background->SetDraggable(false);
    ZonePosition[kRanch] = CamTrans().localPosition();
    jumpTo(kBarn);
    thirdZone = true;
    swapButton(0);
    pointTheWayBack();
}

// The barn lies below the ranch, so the button that leads back from it wears the up button's arrow; from the plots
// it wears its own.
void ZoneSwitcher::pointTheWayBack() {
    const auto arrow = [](const Handle<ZoneSwitchButton>& button) {
        return button ? dynamic_cast<UiSprite*>(button->mySprite.get()) : nullptr;
    };
    UiSprite* back = arrow(buttons[1]);
    const UiSprite* up = arrow(buttons[0]);
    if (!back || !up) return;
    if (ownArrow_.empty()) ownArrow_ = back->spriteName();
    back->setSpriteName(thirdZone ? up->spriteName() : ownArrow_);
}

void ZoneSwitcher::EnterThirdZone() {
    ZoneSwitcher* self = instance_.get();
    if (!self || self->thirdZone || self->switching) return;
    self->jumpTo(kBarn);
    self->thirdZone = true;
}

void ZoneSwitcher::startMove(int target, int buttonEntry) {
    startRoutine(MoveTo(target));
    swapButton(buttonEntry);
}

Routine ZoneSwitcher::MoveTo(int target) {
    switching = true;
    const Vec3 from = CamTrans().localPosition();
    const float fromSize = Cam.front()->orthographicSize;
    if (target == kPlots) ZonePosition[kRanch] = from;
    if (thirdZone) {
        jumpTo(target);
        thirdZone = false;
        pointTheWayBack();
    } else {
        for (float timer = 0; timer < 1; co_await nextFrame()) {
            timer += time().delta() * kGlideRate;
            place(lerp(from, ZonePosition.at(target), timer), lerp(fromSize, ZoneScale.at(target), timer));
        }
    }
    switching = false;
    if (target == kRanch && background) background->SetDraggable(true);
    co_await nextFrame();
    if (target == kPlots && !thirdZone) TutorialSteps::reach(kLookUpStage, kAfterLookUpStage);
}

}  // namespace ovandrel
