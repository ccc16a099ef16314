/*
 * Turns the server's building and item lists into slots and pallets, shows them page by page and
 * sells one pallet at a time. UpdateSize rebuilds the shared static state and Refresh only draws
 * from it, so UpdateSize must run first after a change. A sale runs from Sell through the player's
 * confirmation and the server's reply to OnSold, which rebuilds the pallets, credits the coins,
 * reports to the missions and books the revenue.
 */
#include "economy/production/Warehouse.h"

#include <algorithm>

#include "base/Log.h"
#include "economy/buildings/BuildController.h"
#include "economy/missions/OvanderMission.h"
#include "economy/production/Goods.h"
#include "economy/production/WarehousePallet.h"
#include "engine/GameObject.h"
#include "farm/SheepEvents.h"
#include "server/GameServer.h"
#include "server/ReplyFields.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "ui/Tooltip.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using TextLocalization::Language;

constexpr const char* kSalesDate = "MM-dd-yyyy";
constexpr const char* kDailyRevenue = "dailyRevenue";

std::vector<std::string> makeProductIds() {
    std::vector<std::string> codes;
    // By kind, and from the best grade down.
    for (const std::string_view kind : Goods::kKinds) {
        for (std::size_t grade = Goods::kGrades.size(); grade-- > 0;)
            codes.push_back(std::string(kind) + Goods::kGrades[grade]);
    }
    return codes;
}

bool isProduct(const std::string& code) {
    const auto& codes = Warehouse::productID();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

const std::vector<std::string>& Warehouse::productID() {
    static const std::vector<std::string> codes = makeProductIds();
    return codes;
}

bool Warehouse::isFull() {
    // Worked out on first use, so the answer holds even if the panel was never opened.
    if (!sizeChecked_) UpdateSize();
    // Compares with >, so 15 pallets in 15 slots are not yet full and 16 are.
    return maxSlot_ == 0 || static_cast<int>(stacks_.size()) > maxSlot_;
}

void Warehouse::UpdateSize() {
    maxSlot_ = 0;
    maxStack_ = 0;
    for (const MorVaneLogin::Build& plot : GameServer::BuildList()) {
        if (plot.type != kBuildingType) continue;
        // A warehouse of rank 1 and one of rank 3 give 10 + 20 = 30 slots, but the pallet size
        // comes from the highest rank alone, here 30 units.
        maxSlot_ += plot.rank * kSlotsPerRank + kBaseSlots;
        maxStack_ = std::max(maxStack_, plot.rank * kUnitsPerRank);
    }
    // With a pallet size of 20, 45 units of a code become pallets of 20, 20 and 5.
    std::vector<Stack> pallets;
    // A pallet size of 0 would keep the loop below from ever ending, as left would not shrink.
    if (maxSlot_ > 0 && maxStack_ > 0) {
        const Json items = GameServer::ItemList();
        for (std::size_t each = 0; items.isObject() && each < items.size(); ++each) {
            const std::string& code = items.getKeyAt(each);
            if (!isProduct(code)) continue;
            // Full pallets first, then what is left; an entry without units makes no pallet.
            for (int left = items[code].asInt(); left > 0; left -= maxStack_)
                pallets.push_back({code, std::min(left, maxStack_)});
        }
    }
    stacks_ = std::move(pallets);
    sizeChecked_ = true;
}

Warehouse::Stack Warehouse::GetStack(int idx) {
    const int at = (instance_ ? instance_->page_ : 0) * kPalletsPerPage + idx;
    // idx is tested by itself because on page 1 a -1 would become 7, a pallet of the page before.
    if (idx < 0 || static_cast<std::size_t>(at) >= stacks_.size()) return {};
    return stacks_[static_cast<std::size_t>(at)];
}

void Warehouse::setParts(const std::array<WarehousePallet*, kPalletsPerPage>& pallets, GameObject& prev,
                         GameObject& next) {
    for (std::size_t i = 0; i < pallets.size(); ++i) pallet_[i] = pallets[i];
    prev_ = prev;
    next_ = next;
}

void Warehouse::awake() {
    instance_ = *this;
    // A new farm scene is a fresh start: what the last one worked out may be out of date.
    sizeChecked_ = false;
    SheepEvents::warehouseFull = [] { return isFull(); };
}

void Warehouse::onDestroy() {
    SheepEvents::warehouseFull = nullptr;
}

void Warehouse::onEnable() {
    page_ = 0;
    UpdateSize();
    Refresh();
    TutorialSteps::reach(kTutorialWarehouse, kTutorialSale);
}

void Warehouse::onDisable() {
    Tooltip::hide();
}

void Warehouse::Refresh() {
    const int pallets = static_cast<int>(stacks_.size());
    if (GameObject* button = prev_.get()) button->setActive(page_ > 0);
    if (GameObject* button = next_.get()) button->setActive(page_ * kPalletsPerPage + kPalletsPerPage < pallets);
    // The selection is a position on the page, so it would point at another pallet once the page
    // or the stacks change.
    Select(-1);
    for (int i = 0; i < kPalletsPerPage; ++i) {
        WarehousePallet* slot = pallet_[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        const int k = page_ * kPalletsPerPage + i;
        // With 10 slots and 9 pallets, page 1 shows goods at position 0, a bare pallet at 1 and
        // nothing from 2 on.
        if (k >= maxSlot_) {
            slot->HidePallet();
        } else if (k < pallets) {
            slot->ShowItem(stacks_[static_cast<std::size_t>(k)].item, i);
        } else {
            slot->HideItem();
        }
    }
}

void Warehouse::Select(int idx) {
    if (selected_ >= 0 && selected_ < kPalletsPerPage) {
        if (WarehousePallet* before = pallet_[static_cast<std::size_t>(selected_)].get()) before->setSelected(false);
    }
    selected_ = idx;
    if (idx < 0 || idx >= kPalletsPerPage) return;
    if (WarehousePallet* chosen = pallet_[static_cast<std::size_t>(idx)].get()) chosen->setSelected(true);
}

void Warehouse::PageUp() {
    --page_;
    Refresh();
}

void Warehouse::PageDown() {
    ++page_;
    Refresh();
}

void Warehouse::Sell() {
    if (selected_ < 0) return;
    ConfirmationWindow::Create(Language::text("confirmSellProduct"), bound(&Warehouse::OnConfirmSell));
}

void Warehouse::OnConfirmSell(bool result) {
    if (!result) return;
    const Stack stack = GetStack(selected_);
    if (stack.item.empty()) return;
    Loading::Show();
    // Kept for OnSold, since UpdateSize and Refresh there replace the pallets and clear the
    // selection before the sale is reported.
    tempItem_ = stack.item;
    tempCnt_ = stack.qty;
    GameServer::itemQuery({MorVaneLogin::ItemAction::sell, tempItem_, tempCnt_}, bound(&Warehouse::OnSold));
}

void Warehouse::OnSold(OptionalText error, OptionalText message) {
    TutorialSteps::reach(kTutorialSale, kTutorialDone);
    Loading::Hide();
    if (error) return;
    const auto coins = MorVaneLogin::ReplyFields::wholeNumber(message.value_or(""));
    // Done before the amount is looked at, so the panel follows the item list even when the coins
    // cannot be read.
    UpdateSize();
    Refresh();
    if (!coins) {
        logs::warning("a sale of {} x {} brought no readable coin amount", tempCnt_, tempItem_);
        return;
    }
    const int earned = static_cast<int>(*coins);
    SaveData::earnCurrency(InGameCurrency::coin, earned);
    TextEffect::QueueRed(Language::text("getCoin") + *message);
    // If the coins complete a coin mission, the next one is already drawn when the goods are
    // reported, and a goods mission then counts this same sale.
    OvanderMission::AddCoinEarned(earned);
    OvanderMission::AddProductSold(tempItem_, tempCnt_);
    bookRevenue(earned);
    SaveData::save();
}

void Warehouse::bookRevenue(int coins) {
    SaveData& save = SaveData::instance();
    save.dailyRevenue += coins;
    // With a best of 450, a day going from 300 to 500 raises it to 500; a day at 400 leaves it.
    save.dailyRevenueHi = std::max(save.dailyRevenueHi, save.dailyRevenue);
    save.revenueTotal += coins;
    save.salesDate = GameServer::ServerTime().format(kSalesDate);
    GameServer::statsQuery({MorVaneLogin::StatsAction::set, kDailyRevenue, save.dailyRevenueHi},
                           bound(&Warehouse::onUpdate));
}

void Warehouse::onUpdate(OptionalText, OptionalText) {}

void Warehouse::Upgrade() {
    if (BuildController* controller = BuildController::instance()) controller->OpenGeneric();
}

}  // namespace ovandrel
