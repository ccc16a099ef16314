#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class Label;
class SheepSprite;
class UiTexture;

/// The farmhouse's panel: the player's sales, the breed sold most with its portrait, the profile picture, the
/// farmhouse's rank with the price and time of its next one, and the buttons to upgrade it, finish or cancel an
/// upgrade, bind the account to a social network, and share the statistics.
class OvanderProfile : public Component {
public:
    static constexpr const char* kHome = "BD01";
    static constexpr int kTopRank = 10;
    static constexpr const char* kFirstBreed = "AA01001";
    static constexpr float kPortraitDelay = 0.3f;
    /// How often an open panel looks at the farmhouse's record again.
    static constexpr float kWatchSeconds = 1;

    struct Parts {
        Label& playerStats;
        Label& farmStats;
        SheepSprite& sheepSprite;
        UiTexture& profilePic;
        Label& buildingDesc;
        Label& upgradePrice;
        Label& upgradeDuration;
        GameObject& upgradeButton;
        GameObject& gemSpeedButton;
        GameObject& fbBindButton;
        GameObject& gBindButton;
    };
    void setParts(const Parts& parts);

    void Upgrade();
    void SpeedUp();
    void CxlOperation();
    void bindFB();
    void bindG();
    void shareFB();
    void reqFB();
    void OnConfirmUpgrade(bool result);
    void OnGemSpeedUp(bool result);
    void OnCxl(bool result);
    void fbBound(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void GBound(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void delaySpawnSheep();

    const std::string& sheepBreed() const { return sheepBreed_; }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;

private:
    std::string statsLine(const char* between, const char* afterLabel) const;
    void showPicture();
    void showUpgrade();
    /// While the panel is open, draws the upgrade again whenever the farmhouse's rank or step changes, so that an
    /// upgrade that ends or is called off shows its button again.
    Routine watchHome();
    /// The breed the player has sold most and the farm's lines about it.
    void showFavourite();
    /// The farm's lines about the favourite, in the language of the moment.
    void writeFavourite();

    Handle<Label> playerStats_;
    Handle<Label> farmStats_;
    Handle<SheepSprite> sheepSprite_;
    Handle<UiTexture> profilePic_;
    Handle<Label> buildingDesc_;
    Handle<Label> upgradePrice_;
    Handle<Label> upgradeDuration_;
    Handle<GameObject> upgradeButton_;
    Handle<GameObject> gemSpeedButton_;
    Handle<GameObject> fbBindButton_;
    Handle<GameObject> gBindButton_;
    std::string sheepBreed_ = kFirstBreed;
    int favouriteSold_ = 0;
    ItemCost upgradeCost_{InGameCurrency::coin, 0};
    int shownRank_ = 0;
    int shownStatus_ = 0;
};

}  // namespace ovandrel
