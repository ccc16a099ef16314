#pragma once

#include <string>

#include "base/Color.h"
#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class UiSprite;

/// One slot of the warehouse's page: a pallet with the goods on it, an empty pallet, or no slot at all. A pallet with
/// goods tells what it holds while a finger is on it, and is chosen when the finger lifts.
class WarehousePallet : public Component {
public:
    static constexpr Color kSelectedTint{1, 0.92f, 0.016f, 1};

    void setParts(UiSprite& pallet, UiSprite& goods);

    /// Goods of `code` on the pallet at position `idx` of the page.
    void ShowItem(const std::string& code, int idx);
    /// An empty slot.
    void HideItem();
    /// No slot: beyond what the warehouses hold.
    void HidePallet();
    void setSelected(bool selected);

    bool active() const { return active_; }
    int idx() const { return idx_; }
    /// The goods shown, or "" when none.
    const std::string& code() const { return code_; }

    void onPress(bool pressed) override;

private:
    Handle<UiSprite> mySprite_;
    Handle<UiSprite> itemSprite_;
    bool active_ = false;
    int idx_ = 0;
    std::string code_;
};

}  // namespace ovandrel
