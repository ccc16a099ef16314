#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class WarehousePallet;

/// The farm's store of goods: its capacity, worked out from the warehouse buildings, and the goods of the item list
/// stacked on pallets; and its panel, which shows the pallets eight to a page, tells what a pallet holds while it is
/// held down and sells a whole pallet. The capacity and the pallets are shared by everyone who asks whether the
/// warehouse is full; they are worked out again whenever the goods or the buildings change.
class Warehouse : public Component {
public:
    static constexpr int kPalletsPerPage = 8;
    static constexpr std::string_view kBuildingType = "BD02";
    /// Each warehouse adds this many slots per rank, and this many besides; its pallets hold ten units per rank.
    static constexpr int kSlotsPerRank = 5;
    static constexpr int kBaseSlots = 5;
    static constexpr int kUnitsPerRank = 10;
    static constexpr int kTutorialWarehouse = 10;
    static constexpr int kTutorialSale = 11;
    static constexpr int kTutorialDone = 12;

    /// One pallet: a goods code and the units on it.
    struct Stack {
        std::string item;
        int qty = 0;
    };

    /// The codes the warehouse stores, six kinds of five grades each, by kind and from grade A down.
    static const std::vector<std::string>& productID();
    /// True when there is no warehouse, or when the goods fill more pallets than there are slots.
    static bool isFull();
    /// Works out the capacity and the pallets again from the buildings and the item list.
    static void UpdateSize();
    static int maxSlot() { return maxSlot_; }
    static int maxStack() { return maxStack_; }
    static const std::vector<Stack>& stacks() { return stacks_; }

    static Warehouse* instance() { return instance_.get(); }
    /// The pallet at a position of the panel's page.
    static Stack GetStack(int idx);

    void setParts(const std::array<WarehousePallet*, kPalletsPerPage>& pallets, GameObject& prev, GameObject& next);

    void Refresh();
    void Select(int idx);
    void PageUp();
    void PageDown();
    void Sell();
    void OnConfirmSell(bool result);
    void OnSold(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void onUpdate(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void Upgrade();

    int page() const { return page_; }
    int selected() const { return selected_; }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    /// Books the coins of a sale in the day's and the total revenue, and tells the server the day's best.
    void bookRevenue(int coins);

    static inline Handle<Warehouse> instance_;
    static inline int maxSlot_ = 0;
    static inline int maxStack_ = 0;
    static inline bool sizeChecked_ = false;
    static inline std::vector<Stack> stacks_;

    std::array<Handle<WarehousePallet>, kPalletsPerPage> pallet_{};
    Handle<GameObject> prev_;
    Handle<GameObject> next_;
    int page_ = 0;
    int selected_ = -1;
    std::string tempItem_;
    int tempCnt_ = 0;
};

}  // namespace ovandrel
