#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/MBehaviour.h"

namespace ovandrel {

class Panel;
class SheepSprite;
class UiSprite;

/// One slot of the breed gallery: the breed's portrait in colour once a sheep of it was sold, a black silhouette
/// before. The portrait fades out while the slot is scrolled outside the list's visible region.
class GallerySheep : public MBehaviour {
public:
    /// The share of the frame's size that must lie inside the visible region, from the slot's centre each way.
    static constexpr float kVisibleExtent = 0.48f;
    /// Seconds after the slot shows before its portrait is made, so that opening the gallery stays quick.
    static constexpr float kShowDelay = 0.2f;

    Handle<SheepSprite> sheep;
    Handle<Panel> panel;
    Handle<UiSprite> mySprite;
    bool isVisible = false;
    /// The breed shown; empty for none.
    std::string breed;
    bool inited = false;
    bool unlocked = false;

    void SetBreed(std::string breedName);
    void ShowSheep();
    void Refresh();
    /// Whether the slot lies wholly inside the list's visible region.
    bool insideView() const;

    void onPress(bool pressed) override;

protected:
    void onEnable() override;
    void update() override;
};

}  // namespace ovandrel
