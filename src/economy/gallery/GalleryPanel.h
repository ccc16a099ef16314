#pragma once

#include <array>

#include "base/Handle.h"
#include "engine/Component.h"
#include "widgets/IRadioSwitch.h"

namespace ovandrel {

class GallerySheep;
class ScrollView;

/// The breed gallery: the collection book of every breed, one tab per star rating, each breed in a slot of its own.
class GalleryPanel : public Component, public IRadioSwitch {
public:
    static constexpr int kSlots = 16;

    std::array<Handle<GallerySheep>, kSlots> sheeps;
    /// The list's scroll view, back at its start on a change of tab.
    Handle<ScrollView> myPanel;
    /// The tab shown: 0 to 4 for one to five stars.
    int star = 0;

    /// Shows the breeds of `idx` + 1 stars.
    void SetPanel(int idx) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void fillSlots();
};

}  // namespace ovandrel
