#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class TouchBackground;
class UiSprite;

/// Teaches a new farm in twelve stages. The code that notices a step of the player's raises the stage and runs it
/// (`TutorialSteps`); a stage queues the speaker's lines, blinks the button to press next and hooks what follows
/// to particular lines. A new farm first sees the ranch from end to end and is greeted; a player who already has
/// gems is taken past the first lessons to building.
///
/// The buttons and panels it points at belong to other parts of the farm's interface and are found by name when a
/// stage needs them, so that a part not built leaves its blink out and nothing else.
class OvanderTutorial : public Component {
public:
    static constexpr int kFinished = 12;
    /// A swipe upwards at the building lesson stops its blinking, without changing the stage.
    static constexpr int kLookUpHint = 99;

    /// Camera travel of the opening pan, world units a second, and its pauses, seconds.
    static constexpr float kPanSpeed = 8;
    static constexpr float kPanLead = 0.3f;
    static constexpr float kPanTurn = 0.3f;
    static constexpr float kPanEnd = 0.15f;
    /// Blink phase change a second: a white-grey-white cycle takes about a second.
    static constexpr float kBlinkSpeed = 2;

    // The names of what the stages point at.
    static constexpr std::string_view kShopButton = "shop";
    static constexpr std::string_view kShopPanel = "shopPanel";
    static constexpr std::string_view kLambDrawButton = "drawCoin";
    static constexpr std::string_view kObservePanel = "observePanel";
    static constexpr std::string_view kSellButton = "sellSheep";
    static constexpr std::string_view kFeedButton = "feed";
    /// The arrow that takes the view up to the plots, where the building lesson goes on.
    static constexpr std::string_view kBuildButton = "zoneUp";
    static constexpr std::string_view kBuyBuildingButton = "buyBuilding";
    static constexpr std::string_view kWarehousePanel = "warehousePanel";
    static constexpr std::string_view kWarehouseSellButton = "sell";

    static OvanderTutorial* instance() { return _instance.get(); }

    /// The farm's display, hidden during the opening but for the sheep's name tags among it; and the interface
    /// under which the named parts are found.
    Handle<GameObject> HUD;
    static constexpr std::string_view kNameTags = "nameTags";
    static constexpr std::string_view kZoneButtons = "zoneButtons";
    Handle<GameObject> interface;
    Handle<TouchBackground> background;

    /// Runs the script of `stage`; the caller has raised the stage already. Other numbers do nothing.
    static void Load(int stage);
    /// Lets the code beneath the tutorial run its stages; connects only once.
    static void listenToSteps();

    // Hooked to lines and to the end of a dialogue run; the answer is not used.
    void SpeedGrow(bool answer);
    void ShowSellBlink(bool answer);
    void ShowUI(bool answer);
    void ShowBuySheepButton(bool answer);
    void BlinkBuild(bool answer);
    /// The line that sends the player up to the plots leaves the way up in view.
    void ShowWayUp(bool answer);
    /// The line about selling the wool leaves the warehouse's sell button in view.
    void ShowWarehouseSell(bool answer);
    /// The lines about shearing are said on the ranch, among the sheep, wherever the view was.
    void BackToTheRanch(bool answer);
    void popUpWarehouse(bool answer);
    void OnTutorialIntermission(bool answer);

    /// Makes `sprite` the blinking one; the one before keeps its tint.
    void blinkSprite(UiSprite* sprite);
    /// Stops the blinking and gives the blinking sprite its own colour back.
    void unblink();
    UiSprite* blinkingSprite() const { return spriteToBlink.get(); }
    bool isBlinking() const { return blinking; }
    /// Whether a lamb is on the farm.
    static bool hasLamb();

    void OnSheepUpdate(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void load(int stage);
    Routine demoFarm();
    void greet();
    void say(std::string_view id, GenericCallback<bool> callback = nullptr);
    void sayPlain(std::string_view id, GenericCallback<bool> callback = nullptr);
    /// The object of that name under the interface, shown or not; within `inside` when it is there.
    GameObject* part(std::string_view name, std::string_view inside = {}) const;
    UiSprite* spriteOf(std::string_view name, std::string_view inside = {}) const;
    void blink(UiSprite* sprite);
    void hideHud();
    void showHud();

    static inline Handle<OvanderTutorial> _instance;

    /// What the opening hid of the display.
    std::vector<Handle<GameObject>> hidden;
    Handle<UiSprite> spriteToBlink;
    bool blinking = false;
    float timer = 0;
    float blinkspeed = kBlinkSpeed;
};

}  // namespace ovandrel
