/*
 * Plays the farm's tutorial. On stage 0 `start` hides the display, pans the camera over the ranch
 * and queues the greeting; later stages arrive through `TutorialSteps::run`, which leads to `Load`
 * and the switch in `load`. Dialogue lines carry callbacks that show the display again, open
 * panels or choose the sprite to blink, and `update` tints that sprite frame by frame. The
 * blinking sprite, its flag and the list of hidden parts are the state these steps share.
 */
#include "flow/tutorial/OvanderTutorial.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <string>
#include <utility>

#include "economy/buildings/BuildController.h"
#include "economy/missions/OvanderMission.h"
#include "economy/sheep/ObservePanel.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "farm/DoorStopper.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/SnowPlacer.h"
#include "farm/TouchBackground.h"
#include "farm/ZoneSwitcher.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "ui/UiSprite.h"
#include "widgets/DialogWindow.h"
#include "widgets/OpenPanelButton.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

// The plot type, as the server's build list spells it, that `popUpWarehouse` searches for.
constexpr const char* kEmptyPlot = "landEmpt";

/// The greeting of a new farm, and of one whose player has gems and skips ahead to building.
constexpr std::array kGreeting{"B001", "B002", "B003", "B004", "B005", "B006",
                               "B007", "B008", "B009", "B010", "B011", "B012"};
// These lines are looked up by their bare ids, while the list below goes through `say`, which adds
// the character's suffix.
constexpr std::array kSkipAhead{"B013", "B014", "B015", "B016", "B017", "B018", "B019"};
constexpr std::array kSkipAheadInCharacter{"B039", "B040", "B041", "B042", "B043"};
// Must stay the number of the building lesson in `load`, since `greet` records it and ends, like
// that case, by blinking the way to the plots.
constexpr int kSkipAheadStage = 6;

// Depth first, the root itself included. The first match wins, so where a name occurs more than
// once under the interface the caller should narrow the search with a holder, as `part` can.
GameObject* findUnder(GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    Transform& at = root.transform();
    for (std::size_t i = 0; i < at.childCount(); ++i) {
        if (GameObject* found = findUnder(at.child(i).gameObject(), name)) return found;
    }
    return nullptr;
}

// A button's picture may sit on a child object, so the search goes down until it meets a sprite.
UiSprite* firstSprite(GameObject& object) {
    if (UiSprite* own = object.getComponent<UiSprite>()) return own;
    Transform& at = object.transform();
    for (std::size_t i = 0; i < at.childCount(); ++i) {
        if (UiSprite* found = firstSprite(at.child(i).gameObject())) return found;
    }
    return nullptr;
}

Sheep* firstLamb() {
    for (const auto& each : SaveData::instance().Sheeps) {
        LiveSheep* sheep = each.get();
        if (sheep && sheep->status == Sheep::kLamb) return dynamic_cast<Sheep*>(sheep);
    }
    return nullptr;
}

}  // namespace

void OvanderTutorial::awake() {
    _instance = *this;
}

void OvanderTutorial::onDestroy() {
    // Clears the shared handle only if it still points here; a tutorial that has taken over in the
    // meantime stays registered.
    if (_instance.get() == this) _instance = {};
}

void OvanderTutorial::listenToSteps() {
    static bool listening = false;
    // `exchange` returns the old value: false on the first call, which goes on to connect, and
    // true afterwards. Without it each stage would run once per connection.
    if (std::exchange(listening, true)) return;
    // A static function is connected, not a member of one tutorial, so the connection holds
    // whichever instance is current.
    TutorialSteps::run.connect(&OvanderTutorial::Load);
}

void OvanderTutorial::start() {
    if (!background) background = TouchBackground::instance();
    // Any stage but 0 means that the opening is over, so the display stays untouched.
    if (SaveData::instance().tutorialStage != 0) return;
    hideHud();
    startRoutine(demoFarm());
}

Routine OvanderTutorial::demoFarm() {
    TouchBackground* view = background.get();
    // Without a camera there is nothing to pan, but the greeting must still come, as its callbacks
    // bring the hidden display back.
    if (!view || !view->worldCam) {
        greet();
        co_return;
    }
    // Off while the routine moves the camera itself; it has to be on again before the greeting.
    view->setEnabled(false);
    Transform& camera = view->worldCam->transform();
    // Direction is 1 for the right end and -1 for the left. With the right marker at x 20 and the
    // camera at 20.5, (20 - 20.5) * 1 is below 0, so the end is reached; on the left, -20 and
    // -20.5 give 0.5 * -1, also below 0. A missing marker counts as reached, or the pan would
    // never end.
    const auto reached = [&camera](const Handle<DoorStopper>& end, float direction) {
        const DoorStopper* marker = end.get();
        // A camera past the marker has seen it, whether or not it was told.
        return !marker || marker->stop || (marker->transform().position().x - camera.position().x) * direction < 0;
    };
    co_await seconds(kPanLead);
    while (!reached(view->right, 1)) {
        // Scaled by the frame time, so the speed doesn't hang on the frame rate: a frame of 0.02 s
        // moves the camera 0.16 units.
        camera.setLocalPosition(camera.localPosition() + Vec3(kPanSpeed * time().delta(), 0, 0));
        co_await nextFrame();
    }
    co_await seconds(kPanTurn);
    while (!reached(view->left, -1)) {
        camera.setLocalPosition(camera.localPosition() - Vec3(kPanSpeed * time().delta(), 0, 0));
        co_await nextFrame();
    }
    co_await seconds(kPanEnd);
    view->setEnabled(true);
    greet();
}

// Queues the whole greeting at once; the display comes back only through the callbacks,
// `BlinkBuild` on the last line for a player with gems, `ShowUI` on B011 for others. A change to
// the ids must keep those hooks.
void OvanderTutorial::greet() {
    if (SaveData::instance().gem != 0) {
        SaveData::SetTutorialStage(kSkipAheadStage);
        for (const char* id : kSkipAhead) sayPlain(id);
        for (const char* id : kSkipAheadInCharacter) {
            const bool last = std::string_view(id) == kSkipAheadInCharacter.back();
            say(id, last ? GenericCallback<bool>(bound(&OvanderTutorial::BlinkBuild)) : nullptr);
        }
        return;
    }
    for (const char* id : kGreeting) {
        GenericCallback<bool> callback;
        if (std::string_view(id) == "B011") callback = bound(&OvanderTutorial::ShowUI);
        if (std::string_view(id) == "B012") callback = bound(&OvanderTutorial::ShowBuySheepButton);
        sayPlain(id, std::move(callback));
    }
}

void OvanderTutorial::Load(int stage) {
    // With no tutorial alive the stage is skipped without a word.
    if (OvanderTutorial* tutorial = instance()) tutorial->load(stage);
}

void OvanderTutorial::load(int stage) {
    switch (stage) {
        case 1:
            OpenPanelButton::Open(nullptr);
            unblink();
            for (const char* id : {"B020", "B021", "B022", "B023"}) say(id);
            break;
        case 2:
            say("B024");
            say("B025", bound(&OvanderTutorial::SpeedGrow));
            say("B026");
            say("B027", bound(&OvanderTutorial::ShowSellBlink));
            break;
        case 3:
            unblink();
            for (const char* id : {"B028", "B030", "B033", "B034", "B035"}) say(id);
            say("B036", bound(&OvanderTutorial::ShowUI));
            break;
        case 4: blink(spriteOf(kLambDrawButton, kShopPanel)); break;
        case 5: blink(spriteOf(kFeedButton)); break;
        case 6:
            unblink();
            for (const char* id : {"B037", "B038", "B041", "B042"}) say(id);
            say("B043", bound(&OvanderTutorial::BlinkBuild));
            break;
        case kLookUpHint: unblink(); break;
        case 7:
            say("B044");
            say("B045");
            // The warehouse opens from the dialogue listener, not from a line's own callback;
            // `popUpWarehouse` takes itself off again.
            DialogWindow::AddListener(bound(&OvanderTutorial::popUpWarehouse));
            break;
        case 8:
            unblink();
            say("B046");
            // With a lamb already on the farm, stage 9 is played here as well: the lamb grows, 9
            // is recorded and the shearing lines follow. Otherwise B047 is said and stage 9 comes
            // later by its own call.
            if (hasLamb()) {
                SpeedGrow(true);
                SaveData::SetTutorialStage(9);
                say("B048", bound(&OvanderTutorial::BackToTheRanch));
                say("B049");
            } else {
                say("B047");
            }
            break;
        case 9:
            SpeedGrow(true);
            say("B048", bound(&OvanderTutorial::BackToTheRanch));
            say("B049");
            break;
        case 10:
            say("B050");
            say("B067", bound(&OvanderTutorial::ShowWayUp));
            break;
        case 11: say("B068", bound(&OvanderTutorial::ShowWarehouseSell)); break;
        case kFinished: {
            for (const char* id : {"B069", "B080", "B081", "A058"}) say(id);
            SaveData& save = SaveData::instance();
            // The first regular mission is set up as the closing lines are queued, with its
            // progress at zero.
            save.currentMission = OvanderMission::Generate();
            save.missionProgress = 0;
            DialogWindow::AddListener(bound(&OvanderTutorial::OnTutorialIntermission));
            break;
        }
        default: break;
    }
}

void OvanderTutorial::say(std::string_view id, GenericCallback<bool> callback) {
    sayPlain(std::string(id) + SnowPlacer::CharSuffix, std::move(callback));
}

void OvanderTutorial::sayPlain(std::string_view id, GenericCallback<bool> callback) {
    DialogWindow::Add(Language::dialog(id, std::move(callback)));
}

// Grows the first lamb on the farm, telling the server first and then changing the local flock.
// With no lamb nothing is sent.
void OvanderTutorial::SpeedGrow(bool) {
    Sheep* lamb = firstLamb();
    if (!lamb) return;
    int id = 0;
    // Reads the text id as a number, "42" becoming 42, without throwing.
    std::from_chars(lamb->sheepID.data(), lamb->sheepID.data() + lamb->sheepID.size(), id);
    GameServer::petQuery({MorVaneLogin::PetAction::updateStatus, id, Sheep::kAdult},
                         bound(&OvanderTutorial::OnSheepUpdate));
    Sheep* adult = SheepList::SpeedGrow(*lamb);
    if (!adult) return;
    // The observe panel is pointed at the grown sheep that `SheepList` returned, even when it is
    // closed; only an open one needs redrawing.
    ObservePanel::subject = adult;
    ObservePanel* panel = ObservePanel::instance();
    if (panel && panel->isShowing()) panel->Refresh();
}

void OvanderTutorial::OnSheepUpdate(MorVaneLogin::OptionalText, MorVaneLogin::OptionalText) {}

void OvanderTutorial::ShowSellBlink(bool) {
    blinkSprite(spriteOf(kSellButton, kObservePanel));
}

void OvanderTutorial::ShowUI(bool) {
    showHud();
    blinkSprite(spriteOf(kShopButton));
}

void OvanderTutorial::ShowBuySheepButton(bool) {
    unblink();
    if (GameObject* shop = part(kShopPanel)) OpenPanelButton::Open(shop);
    blinkSprite(spriteOf(kLambDrawButton, kShopPanel));
}

void OvanderTutorial::BlinkBuild(bool) {
    unblink();
    showHud();
    blinkSprite(spriteOf(kBuildButton));
}

// Unhooks itself first, so that later dialogues don't open the warehouse offer again.
void OvanderTutorial::popUpWarehouse(bool) {
    DialogWindow::RemoveListener(bound(&OvanderTutorial::popUpWarehouse));
    const auto& plots = GameServer::BuildList();
    const auto empty =
        std::find_if(plots.begin(), plots.end(), [](const auto& plot) { return plot.type == kEmptyPlot; });
    // With no empty plot there is nothing to build on, so neither blink nor panel appears.
    if (empty == plots.end()) return;
    blink(spriteOf(kBuyBuildingButton));
    if (BuildController* builder = BuildController::instance())
        builder->Open(static_cast<int>(std::distance(plots.begin(), empty)));
}

void OvanderTutorial::OnTutorialIntermission(bool) {
    DialogWindow::RemoveListener(bound(&OvanderTutorial::OnTutorialIntermission));
}

// The display's own object carries the farm controller and the name tags, which go on during the opening; the
// zone buttons beside it would move the view away from the pan.
void OvanderTutorial::hideHud() {
    const auto hide = [this](GameObject& part) {
        // Parts that were off already are not recorded, so `showHud` won't switch on something the
        // opening didn't hide.
        if (!part.activeSelf()) return;
        hidden.emplace_back(part);
        part.setActive(false);
    };
    if (GameObject* zones = part(kZoneButtons)) hide(*zones);
    GameObject* hud = HUD.get();
    if (!hud) return;
    Transform& parts = hud->transform();
    for (std::size_t i = 0; i < parts.childCount(); ++i) {
        GameObject& each = parts.child(i).gameObject();
        if (each.name() != kNameTags) hide(each);
    }
}

void OvanderTutorial::showHud() {
    // The list is emptied as it is taken, so a second call does nothing; `ShowUI` and `BlinkBuild`
    // can both call this whatever came before.
    for (const Handle<GameObject>& part : std::exchange(hidden, {})) {
        if (GameObject* shown = part.get()) shown->setActive(true);
    }
}

bool OvanderTutorial::hasLamb() {
    return firstLamb() != nullptr;
}

// Falls back to the whole interface when the holder is missing or has no such part. "sell" is
// asked for inside "warehousePanel" so that another part of that name isn't picked first.
GameObject* OvanderTutorial::part(std::string_view name, std::string_view inside) const {
    GameObject* root = interface.get();
    if (!root) return nullptr;
    if (!inside.empty()) {
        if (GameObject* holder = findUnder(*root, inside)) {
            if (GameObject* found = findUnder(*holder, name)) return found;
        }
    }
    return findUnder(*root, name);
}

UiSprite* OvanderTutorial::spriteOf(std::string_view name, std::string_view inside) const {
    GameObject* object = part(name, inside);
    return object ? firstSprite(*object) : nullptr;
}

void OvanderTutorial::blink(UiSprite* sprite) {
    unblink();
    blinkSprite(sprite);
}

// A null sprite, as for a part that isn't built, turns the blinking off and keeps nothing in view.
void OvanderTutorial::blinkSprite(UiSprite* sprite) {
    spriteToBlink = sprite;
    blinking = sprite != nullptr;
    DialogWindow::keepInView(sprite);
}

// Resets the tint before the flag falls, because `update` stops colouring at once and would leave
// the sprite half grey. The handle itself is kept.
void OvanderTutorial::unblink() {
    if (UiSprite* sprite = spriteToBlink.get()) sprite->setColor(kWhite);
    blinking = false;
    DialogWindow::keepInView(nullptr);
}

// Only keeps the button clear of the dialogue; it doesn't blink.
void OvanderTutorial::ShowWayUp(bool) {
    DialogWindow::keepInView(spriteOf(kBuildButton));
}

void OvanderTutorial::ShowWarehouseSell(bool) {
    DialogWindow::keepInView(spriteOf(kWarehouseSellButton, kWarehousePanel));
}

void OvanderTutorial::BackToTheRanch(bool) {
    if (ZoneSwitcher* zones = ZoneSwitcher::instance()) zones->TrySwitch(false);
}

void OvanderTutorial::update() {
    if (!blinking) return;
    timer += time().delta() * blinkspeed;
    if (UiSprite* sprite = spriteToBlink.get()) sprite->setColor(lerp(kWhite, kGrey, clamp01(timer)));
    // The sign test stops a double turn. If the timer overshoots to 1.04 and the next, shorter
    // frame brings it to 1.01, it is still above 1, but the speed is already negative and stays
    // so. At speed 2 each way takes about half a second.
    if ((timer > 1 && blinkspeed > 0) || (timer < 0 && blinkspeed < 0)) blinkspeed = -blinkspeed;
}

}  // namespace ovandrel
