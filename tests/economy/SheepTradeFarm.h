#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/spawner/SheepSpawner.h"
#include "server/GameServer.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "widgets/WidgetSound.h"

namespace ovandrel::testing {

/// A new farm with sheep on it as the farm's spawner puts them there: pets drawn from the real local server, brought
/// to a life stage there, and standing on the ranch as "sheep" and their pet id. The sounds that play are written
/// down.
class SheepTradeFarm : public NewFarm {
protected:
    using GameServer = MorVaneLogin::GameServer;
    using OptionalText = MorVaneLogin::OptionalText;

    explicit SheepTradeFarm(std::string language = "en") : NewFarm(std::move(language)) {
        WidgetSound::setListener([this](std::string_view name) { sounds.emplace_back(name); });
        // Past the tutorial, which would otherwise take its own steps with the sheep; a test of its steps sets them.
        SaveData::instance().tutorialStage = kAfterTutorial;
    }
    ~SheepTradeFarm() override { WidgetSound::setListener({}); }

    /// Sends a request and plays on until its answer has come; the answer's message. An error fails the test.
    template <class Request>
    std::string ask(Request request) {
        bool answered = false;
        OptionalText error;
        OptionalText message;
        request([&](OptionalText failure, OptionalText text) {
            answered = true;
            error = std::move(failure);
            message = std::move(text);
        });
        for (int i = 0; i < kPatience && !answered; ++i) player.wait(kStep);
        EXPECT_TRUE(answered) << "the server did not answer";
        EXPECT_FALSE(error) << error.value_or("");
        return message.value_or("");
    }

    /// A drawn lamb brought to `status` on the server, on the ranch; an adult unless told.
    Sheep& sheepOnFarm(int status = Sheep::kAdult) {
        ask([](auto done) { GameServer::drawPet(1, "coin", kDrawPrice, 1, done); });
        const MorVaneLogin::Pet pet = GameServer::LastPet();
        if (status != Sheep::kLamb) {
            const int step = status == Sheep::kOld || status == Sheep::kGhost ? Sheep::kAdult : status;
            ask([&](auto done) { GameServer::petQuery({MorVaneLogin::PetAction::updateStatus, pet.id, step}, done); });
            if (step != status)
                ask([&](auto done) {
                    GameServer::petQuery({MorVaneLogin::PetAction::updateStatus, pet.id, status}, done);
                });
        }
        Sheep& sheep = standOnRanch(pet.id, pet.type);
        sheep.status = status;
        return sheep;
    }

    /// The sheep of a server pet made by the farm's spawner and listed, as it does at the farm's start.
    Sheep& standOnRanch(int id, const std::string& breed) {
        Sheep& sheep = *SheepSpawner::AddSheep(breed);
        SheepList::AddSheep(sheep, id);
        // In the middle of the view, on the ranch's grass.
        const Vec3 eye = Camera::main()->transform().position();
        sheep.transform().setPosition({eye.x, kRanchGrass, 0});
        player.wait(kSettle);
        return sheep;
    }

    /// Gems granted as the game books an earning: locally and on the server.
    void earnGems(int gems) {
        SaveData::earnCurrency(InGameCurrency::gem, gems);
        ask([gems](auto done) { GameServer::statsQuery({MorVaneLogin::StatsAction::earn, "gem", gems}, done); });
    }

    /// The status of the pet on the server; none once the server no longer lists it among the player's.
    std::optional<int> serverStatus(const std::string& id) {
        const Json reply = Json::parse(
            ask([](auto done) { GameServer::petQuery(MorVaneLogin::PetQuery(MorVaneLogin::PetAction::list), done); }));
        for (const Json& pet : reply["pet"].elements()) {
            if (std::to_string(pet["petID"].asInt()) == id) return pet["status"].asInt();
        }
        return std::nullopt;
    }

    /// Taps a sheep and waits for the panel to open on it.
    void inspect(const Sheep& sheep) {
        play("tap " + sheep.gameObject().name());
        play("until observePanel");
    }

    static constexpr int kDrawPrice = 400;
    static constexpr int kAfterTutorial = 12;
    static constexpr float kRanchGrass = -10.5f;
    static constexpr int kPatience = 300;
    static constexpr double kStep = 0.05;
    static constexpr double kSettle = 0.5;

    std::vector<std::string> sounds;
};

}  // namespace ovandrel::testing
