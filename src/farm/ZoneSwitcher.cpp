#include "farm/ZoneSwitcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Pictures.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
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
// and more. They are made ahead instead, once the plots have taken their looks.
Routine ZoneSwitcher::PrepareThePlots() {
    co_await nextFrame();
    if (!Cam.front() || ZonePosition.size() <= kPlots || ZoneScale.size() <= kPlots) co_return;
    prepareGlide({CamTrans().localPosition(), Cam.front()->orthographicSize}, viewOf(kPlots));
}

// What the glide will show is made ahead on the workers, a stretch of it at a time: every view between two steps lies
// within the box of theirs. The scale changes on the way, and a long drawing's raster with it where the scale crosses
// one of the rasters' steps, so a stretch whose ends differ is made at both. The tiles that a long drawing keeps near
// the view cover the first frames; the rest are ready before the view comes to them.
void ZoneSwitcher::prepareGlide(View from, View to) const {
    const Camera* camera = Cam.front().get();
    if (!camera) return;
    const auto along = [&](int step) {
        const float share = static_cast<float>(step) / kPreparedViews;
        return View{lerp(from.position, to.position, share), lerp(from.size, to.size, share)};
    };
    const auto raster = [](const View& view) {
        return Pictures::rasterScale(Camera::pointsPerUnit(view.size) * Screen::pixelScale() / Sprite::kPixelsPerUnit);
    };
    for (int step = 0; step < kPreparedViews; ++step) {
        const View start = along(step);
        const View end = along(step + 1);
        const Rect stretch = sight(start).united(sight(end));
        Renderer::prefetch(*camera, stretch, Camera::pointsPerUnit(start.size));
        if (raster(end) != raster(start)) Renderer::prefetch(*camera, stretch, Camera::pointsPerUnit(end.size));
    }
}

Rect ZoneSwitcher::sight(View view) {
    return Rect::around(Vec2(view.position), Screen::size() / Camera::pointsPerUnit(view.size));
}

// What was made ahead for the views of a glide and not shown goes, and so does what the view has left far behind;
// what it shows now stays.
void ZoneSwitcher::settleAt(View view) const {
    Display* display = Display::current();
    const Camera* camera = Cam.front().get();
    if (!display || !camera) return;
    const float scale = Camera::pointsPerUnit(view.size);
    Pictures& pictures = display->pictures();
    pictures.forgetTilesAhead();
    Renderer::prefetch(*camera, sight(view), scale);
    pictures.dropForgotten();
    Renderer::settle(*camera, sight(view), scale);
}

Transform& ZoneSwitcher::CamTrans() const {
    return Cam.front()->transform();
}

ZoneSwitcher::View ZoneSwitcher::viewOf(int zone) const {
    View view{ZonePosition.at(zone), ZoneScale.at(zone)};
    if (zone != kPlots || plotsBox.empty()) return view;
    // The clear part of the screen, in interface units from its centre, and the scale at which the box fits it.
    const Margins& margin = displayOverPlots;
    const Vec2 half = Screen::size() / 2.0f;
    const Rect clear{{margin.left - half.x, margin.bottom - half.y}, {half.x - margin.right, half.y - margin.top}};
    const Vec2 box = plotsBox.size();
    const Vec2 room = clear.size();
    const float scale = std::min({Camera::pointsPerUnit(view.size), room.x / box.x, room.y / box.y});
    view.size = Screen::height() / (2 * scale);
    // As near the middle of the screen as the clear part lets the box stand.
    const Vec2 reach = box * scale / 2.0f;
    const Vec2 centre{std::clamp(0.0f, clear.min.x + reach.x, clear.max.x - reach.x),
                      std::clamp(0.0f, clear.min.y + reach.y, clear.max.y - reach.y)};
    const Vec2 camera = plotsBox.centre() - centre / scale;
    view.position = {camera.x, camera.y, view.position.z};
    return view;
}

void ZoneSwitcher::place(View view) {
    CamTrans().setLocalPosition(view.position);
    for (const Handle<Camera>& camera : Cam) {
        if (Camera* each = camera.get()) each->orthographicSize = view.size;
    }
}

void ZoneSwitcher::jumpTo(int zone) {
    place(viewOf(zone));
}

void ZoneSwitcher::showOffThePlots(bool shown) {
    for (const Handle<GameObject>& part : offThePlots) {
        if (GameObject* each = part.get()) each->setActive(shown);
    }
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
    self->showOffThePlots(true);
    self->jumpTo(kBarn);
    self->thirdZone = true;
    self->pointTheWayBack();
}

void ZoneSwitcher::startMove(int target, int buttonEntry) {
    showOffThePlots(target != kPlots);
    startRoutine(MoveTo(target));
    swapButton(buttonEntry);
}

Routine ZoneSwitcher::MoveTo(int target) {
    switching = true;
    const Vec3 from = CamTrans().localPosition();
    const float fromSize = Cam.front()->orthographicSize;
    if (target == kPlots) ZonePosition[kRanch] = from;
    const View to = viewOf(target);
    if (thirdZone) {
        jumpTo(target);
        thirdZone = false;
        pointTheWayBack();
    } else {
        prepareGlide({from, fromSize}, to);
        for (float timer = 0; timer < 1; co_await nextFrame()) {
            timer += time().delta() * kGlideRate;
            place({lerp(from, to.position, timer), lerp(fromSize, to.size, timer)});
        }
        settleAt(to);
    }
    switching = false;
    if (target == kRanch && background) background->SetDraggable(true);
    co_await nextFrame();
    if (target == kPlots && !thirdZone) TutorialSteps::reach(kLookUpStage, kAfterLookUpStage);
}

}  // namespace ovandrel
