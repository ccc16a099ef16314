#pragma once

#include <string>

#include "FarmFixture.h"
#include "base/BuildSettings.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "farm/Sheep.h"
#include "farm/SheepEmo.h"
#include "farm/SheepEvents.h"
#include "farm/SheepList.h"
#include "farm/SheepTools.h"
#include "farm/look/SheepTemplates.h"
#include "platform/scripted/ScriptedPlatform.h"
#include "security/StringCipher.h"
#include "server/GameServer.h"
#include "server/ServerPlatform.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"
#include "widgets/ConfirmationWindow.h"

namespace ovandrel {

/// The farm view with the shipped art and tables, the sheep templates, the scripted services (the server's clock is
/// the scripted device clock until a login), and the farm's hand tools, all free.
class SheepFixture : public FarmFixture {
protected:
    static constexpr std::string_view kBreed = "AA01001";

    SheepFixture() {
        Resources::setRoot(OVANDREL_RESOURCES);
        BuildSettings::install(BuildSettings::load(OVANDREL_RESOURCES "/Config/settings.json"));
        GameSecurity::StringCipher::useDevice("device-under-test", false);
        MorvaneConnection::usePlatform(platform);
        MorVaneLogin::GameServer::instance();
        SheepTemplates::add(&Sheep::equip);
        SheepEmo::addTemplate();
        Sheep::ResetStatic();
        SheepTools& tools = SheepTools::shared();
        tools = {&tool("comb"), &tool("hand"), &tool("milk"), &tool("milk2"), &tool("shears"), &tool("shears2")};
        inspected = 0;
        SheepEvents::inspect.connect([](Sheep&) { ++inspected; });
    }
    ~SheepFixture() override {
        SheepEvents::inspect.clear();
        SheepEvents::warehouseFull = nullptr;
    }

    /// The game's yes-or-no window made of bare parts, closed; its panel is `window` and its plain question
    /// `description`.
    void addConfirmationWindow() {
        GameObject& holder = GameObject::create("confirmation");
        window = &GameObject::create("window", holder.transform());
        const auto part = [&](const char* name) -> GameObject& {
            return GameObject::create(name, window->transform());
        };
        description = &part("description").addComponent<Label>();
        holder.addComponent<ConfirmationWindow>().setParts(
            {*window, *description, part("halfDes").addComponent<Label>(), part("price").addComponent<Label>(),
             part("gem").addComponent<UiSprite>(), part("coin").addComponent<UiSprite>()});
    }

    GameObject& tool(const std::string& name) {
        GameObject& object = GameObject::create(name);
        object.setActive(false);
        return object;
    }

    /// A sheep of the breed made from its template at `at`; it starts in the next frame.
    Sheep& sheep(Vec3 at = {0, 0, 0}, std::string_view templateId = kBreed) {
        GameObject* object = Templates::instantiate(std::string(SheepTemplates::kSheep) + std::string(templateId), at);
        Sheep& made = *object->getComponent<Sheep>();
        made.breedName = std::string(kBreed);
        return made;
    }

    /// A sheep listed on the farm as server pet `id`, adult unless told.
    Sheep& listed(int id, int status = Sheep::kAdult, Vec3 at = {0, 0, 0}) {
        auto& pets = MorVaneLogin::GameServer::PetList();
        MorVaneLogin::Pet pet;
        pet.id = id;
        pet.type = std::string(kBreed);
        pet.status = status;
        pets.push_back(pet);
        Sheep& made = sheep(at);
        SheepList::AddSheep(made, id);
        return made;
    }

    static inline int inspected = 0;
    GameObject* window = nullptr;
    Label* description = nullptr;
    ScriptedPlatform services;
    Platform platform = services.platform();
    ScriptedClock& clock = services.clock;
};

}  // namespace ovandrel
