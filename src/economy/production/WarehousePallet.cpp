/*
 * Draws one position of the warehouse page and takes its presses. Warehouse calls one of ShowItem,
 * HideItem or HidePallet for each position, which sets whether presses count. Pressing shows the
 * stack's details, and releasing hides them and selects the position in the panel.
 */
#include "economy/production/WarehousePallet.h"

#include "economy/production/Goods.h"
#include "economy/production/Warehouse.h"
#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "ui/Tooltip.h"
#include "ui/UiSprite.h"
#include "widgets/PressTint.h"
#include "widgets/WidgetSound.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

std::string describe(const Warehouse::Stack& stack) {
    return Language::text(stack.item) + "\n" + Language::text("qty") + std::to_string(stack.qty) + "\n" +
           Language::text("uprice") + GameServer::PriceList()[stack.item].asString();
}

}  // namespace

void WarehousePallet::setParts(UiSprite& pallet, UiSprite& goods) {
    mySprite_ = pallet;
    itemSprite_ = goods;
}

void WarehousePallet::ShowItem(const std::string& code, int idx) {
    // A position on the page, not an index into the stacks; GetStack adds the page when the pallet
    // is pressed.
    idx_ = idx;
    code_ = code;
    active_ = true;
    if (UiSprite* goods = itemSprite_.get()) {
        goods->setSpriteName(Goods::picture(code));
        goods->gameObject().setActive(true);
    }
    if (UiSprite* pallet = mySprite_.get()) pallet->gameObject().setActive(true);
}

// The bare pallet stays visible for a free slot, whereas HidePallet also removes it where no slot
// exists.
void WarehousePallet::HideItem() {
    code_.clear();
    active_ = false;
    if (UiSprite* goods = itemSprite_.get()) goods->gameObject().setActive(false);
    if (UiSprite* pallet = mySprite_.get()) pallet->gameObject().setActive(true);
}

void WarehousePallet::HidePallet() {
    code_.clear();
    active_ = false;
    if (UiSprite* goods = itemSprite_.get()) goods->gameObject().setActive(false);
    if (UiSprite* pallet = mySprite_.get()) pallet->gameObject().setActive(false);
}

void WarehousePallet::setSelected(bool selected) {
    if (UiSprite* pallet = mySprite_.get()) pallet->setColor(selected ? kSelectedTint : kWhite);
}

void WarehousePallet::onPress(bool pressed) {
    // A bare or hidden pallet ignores the press, so it is not selected from here.
    if (!active_) return;
    if (pressed) {
        Tooltip::show(describe(Warehouse::GetStack(idx_)));
        return;
    }
    Tooltip::hide();
    WidgetSound::play(PressTint::kClick);
    if (Warehouse* panel = Warehouse::instance()) panel->Select(idx_);
}

}  // namespace ovandrel
