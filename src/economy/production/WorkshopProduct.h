#pragma once

#include "base/Handle.h"
#include "ui/UiSprite.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class UiSprite;

/// One of the workshop's five grade buttons: it stands for a material of one grade and the product made from it,
/// and chooses them when tapped.
class WorkshopProduct : public PressTint {
public:
    /// Index of the material's kind among the workshop's kinds.
    int material = 0;
    /// Index of the product's kind among the workshop's kinds.
    int product = 0;
    /// The grade, 0 (E) to 4 (A): the button's place in its row.
    int rarity = 0;

    void setIcon(UiSprite& icon) { mySprite = icon; }
    /// Shows the material of its kind and grade.
    void showMaterial(int kind, int productKind);
    UiSprite* icon() const { return mySprite.get(); }

protected:
    void released() override;

private:
    Handle<UiSprite> mySprite;
};

}  // namespace ovandrel
