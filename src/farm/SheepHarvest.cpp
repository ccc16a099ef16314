/*
 * Carries out milking and shearing. Each routine plays the handling, sets a provisional cooldown
 * and sends the harvest to the server, whose reply reaches harvested through OnMilk or OnShear.
 * The routines do not wait for that reply, so the provisional cooldown is what keeps harvestDue
 * false until the real one arrives. ShearReady and MilkReady answer separately whether a tool is
 * free.
 */
#include <charconv>

#include "base/Json.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "farm/Draggable.h"
#include "farm/Sheep.h"
#include "farm/SheepEvents.h"
#include "farm/SheepTools.h"
#include "farm/look/Puppet.h"
#include "farm/look/SheepTemplates.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "state/TutorialSteps.h"
#include "widgets/TextEffect.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using MorVaneLogin::OptionalText;
using MorVaneLogin::PetAction;
using TextLocalization::Language;

// Until the server's reply names the real cooldown.
constexpr double kProvisionalCooldown = 2 * 3600;
constexpr int kWool = 1;
constexpr int kMilk = 2;
constexpr std::string_view kExtraShears = "EXTRA_SHEAR";
constexpr std::string_view kExtraBottle = "EXTRA_MILK";
// Past this stage of the tutorial a full warehouse stops the harvest.
constexpr int kLastTutorialHarvest = 11;
constexpr int kShearingTutorial = 9;
constexpr float kMilkingSeconds = 2;
constexpr float kAfterMilkRequest = 0.45f;
constexpr float kShearingSeconds = 2.5f;
constexpr float kShornSeconds = 1;

// The second tool counts only while the item list holds the extra; the first needs no item.
bool free(const Handle<GameObject>& first, const Handle<GameObject>& second, std::string_view extra) {
    return !SheepTools::inUse(first) || (!SheepTools::inUse(second) && GameServer::ItemList().contains(extra));
}

void setAlpha(const std::vector<Sprite*>& sprites, float alpha) {
    for (Sprite* sprite : sprites) sprite->color.a = alpha;
}

// Reads the leading digits, so "12a" gives 12. Text that does not start with a number, or a number
// too large for an int, leaves the id at 0.
int petID(const std::string& sheepID) {
    int id = 0;
    std::from_chars(sheepID.data(), sheepID.data() + sheepID.size(), id);
    return id;
}

/// A copy of a look that only shows: nothing of a live sheep stays on it.
GameObject* statue(const std::string& templateId, const Transform& of, bool lookingRight) {
    GameObject* copy = Templates::instantiate(std::string(SheepTemplates::kSheep) + templateId, of.position());
    if (!copy) return nullptr;
    copy->transform().setRotation(of.rotation());
    if (Puppet* look = copy->getComponent<Puppet>()) look->setLookingRight(lookingRight);
    // The copy comes from a sheep template, so its behaviour, dragging and collider are taken off;
    // the Puppet stays, since the fade in Shearing needs its sprites.
    if (Sheep* sheep = copy->getComponent<Sheep>()) sheep->destroy();
    if (Draggable* drag = copy->getComponent<Draggable>()) drag->destroy();
    if (Collider* box = copy->getComponent<Collider>()) box->destroy();
    return copy;
}

}  // namespace

bool Sheep::ShearReady() {
    const SheepTools& tools = SheepTools::shared();
    return free(tools.woolShear, tools.woolShear2, kExtraShears);
}

bool Sheep::MilkReady() {
    const SheepTools& tools = SheepTools::shared();
    return free(tools.milk, tools.milk2, kExtraBottle);
}

// A cooldown that ends exactly now is already due. Up to and including tutorial stage 11 a full
// warehouse does not stop the harvest.
bool Sheep::harvestDue(const DateTime& cooldown) const {
    return !SaveData::instance().noHarvest && cooldown <= GameServer::ServerTime() &&
           (!SheepEvents::WarehouseFull() || SaveData::instance().tutorialStage <= kLastTutorialHarvest);
}

Routine Sheep::Milking() {
    beginHandling();
    milk();
    const Handle<GameObject> bottle = takeTool(SheepTools::shared().milk, SheepTools::shared().milk2);
    co_await seconds(kMilkingSeconds);
    // Set before the request goes out, so that it can never overwrite the cooldown from the reply.
    milktime = GameServer::ServerTime().addSeconds(kProvisionalCooldown);
    GameServer::petQuery({PetAction::harvest, petID(sheepID), kMilk}, bound(&Sheep::OnMilk));
    co_await seconds(kAfterMilkRequest);
    endHandling(bottle);
}

Routine Sheep::Shearing() {
    beginHandling();
    idle();
    const Handle<GameObject> shears = takeTool(SheepTools::shared().woolShear, SheepTools::shared().woolShear2);
    co_await seconds(kShearingSeconds);
    const std::string shornLook = OvandarConfig::SheepCfg()[breedName]["nake"].asString();
    // The shorn copy stands in the sheep's place and faces the same way while the sheep's own
    // sprites turn transparent. The sheep object itself stays, because this routine runs on it and
    // fades it back in.
    Handle<GameObject> shorn = statue(shornLook, transform(), walker.lookingRight());
    const std::vector<Sprite*> own = walker.puppet ? walker.puppet->sprites() : std::vector<Sprite*>{};
    setAlpha(own, 0);
    co_await seconds(kShornSeconds);
    if (shears) shears->setActive(false);
    wooltime = GameServer::ServerTime().addSeconds(kProvisionalCooldown);
    GameServer::petQuery({PetAction::harvest, petID(sheepID), kWool}, bound(&Sheep::OnShear));
    co_await seconds(kShornSeconds);
    // Crossfades over one second: after 0.25 seconds the sheep is at alpha 0.25 and the shorn copy
    // at 0.75. The last frame may carry the sum past 1, which the clamps absorb. The copy is
    // looked up afresh each frame, so the sheep still fades in if the copy is gone.
    for (float faded = 0; faded < 1;) {
        faded += time().delta();
        setAlpha(own, std::min(faded, 1.0f));
        if (Puppet* bare = shorn ? shorn->getComponent<Puppet>() : nullptr) {
            setAlpha(bare->sprites(), std::max(1 - faded, 0.0f));
        }
        co_await nextFrame();
    }
    if (shorn) shorn->destroy();
    // The shears were put out of sight before the request, so no tool is handed over here.
    endHandling({});
    TutorialSteps::reach(kShearingTutorial, kShearingTutorial + 1);
}

void Sheep::OnMilk(OptionalText error, OptionalText message) {
    harvested(milktime, error, message);
}

void Sheep::OnShear(OptionalText error, OptionalText message) {
    harvested(wooltime, error, message);
}

void Sheep::harvested(DateTime& cooldown, const OptionalText& error, const OptionalText& message) {
    // An error or a reply that does not parse leaves the two-hour provisional cooldown in force.
    if (error) return;
    const std::optional<Json> reply = Json::tryParse(message.value_or(""));
    if (!reply) return;
    // The reply gives a duration in seconds, not a moment: 1800 means half an hour from the
    // server's present time.
    cooldown = GameServer::ServerTime().addSeconds((*reply)["cooldown"].asInt());
    // A count of zero brings no notice, yet the new cooldown has already been taken over.
    if ((*reply)["count"].asInt() > 0) {
        TextEffect::QueueRed(Language::text({"getItem", (*reply)["item"].asString()}));
    }
    SaveData::earnXp(0);
}

}  // namespace ovandrel
