#pragma once

#include <string>

#include "base/Handle.h"
#include "widgets/PressTint.h"

namespace ovandrel {

class UiSprite;

/// A building type's button in the building catalogue: tapped, it shows that type in the catalogue's tab.
class BuyBuildingButt : public PressTint {
public:
    /// The building type it stands for ("BD02" ...).
    std::string type;
    /// Its card, which the tab marks while its type is the chosen one.
    Handle<UiSprite> mySprite;
    std::string restCard;
    std::string chosenCard;

    void setChosen(bool chosen);

protected:
    void start() override;
    void released() override;
};

}  // namespace ovandrel
