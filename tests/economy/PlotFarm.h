#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "economy/buildings/BuildController.h"
#include "economy/buildings/Building.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "server/GameServer.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "ui/Label.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel::testing {

/// Sends a request straight to the server, as the game would, and waits for its answer.
template <class Send>
void ask(ScriptPlayer& player, Send send) {
    constexpr int kAnswerFrames = 600;
    bool answered = false;
    send(MorVaneLogin::MorVaneProfileCallback([&answered](auto error, auto) {
        EXPECT_FALSE(error) << *error;
        answered = true;
    }));
    for (int frame = 0; frame < kAnswerFrames && !answered; ++frame) player.wait(1.0 / ScriptPlayer::kFramesPerSecond);
    EXPECT_TRUE(answered);
}

/// Gives the player coins and gems on the server, as a reward would, and takes the balances over.
inline void earn(ScriptPlayer& player, int coins, int gems = 0) {
    using MorVaneLogin::GameServer;
    using MorVaneLogin::StatsAction;
    if (coins > 0) ask(player, [coins](auto cb) { GameServer::statsQuery({StatsAction::earn, "coin", coins}, cb); });
    if (gems > 0) ask(player, [gems](auto cb) { GameServer::statsQuery({StatsAction::earn, "gem", gems}, cb); });
    SaveData::UpdateStats(GameServer::playerStats());
}

inline constexpr int kXpStep = 500;

/// Moves the tutorial on to `tutorialStage` and the player up to `level`, on the server.
inline void advance(ScriptPlayer& player, int tutorialStage, int level) {
    using MorVaneLogin::GameServer;
    using MorVaneLogin::StatsAction;
    ask(player, [tutorialStage](auto cb) {
        GameServer::statsQuery({StatsAction::set, "tutorialStage", tutorialStage}, cb);
    });
    while (GameServer::playerStats()["playerLvl"].asInt() < level) {
        ask(player, [](auto cb) { GameServer::addXP(kXpStep, cb); });
    }
    SaveData::UpdateStats(GameServer::playerStats());
}

/// A new farm seen from its plot field: the plots' looks, the red texts shown, and the player's means, which the
/// tests raise on the server as play would.
class PlotFarm : public NewFarm {
protected:
    using Marker = Building::Marker;
    using Build = MorVaneLogin::Build;
    using GameServer = MorVaneLogin::GameServer;

    explicit PlotFarm(std::string language = "en", Vec2 pixels = Display::kHeadlessPixels)
        : NewFarm(std::move(language), Arrival::greeted, pixels) {
        play("tap build");
        player.wait(kGlide);
    }

    static BuildController& controller() { return *BuildController::instance(); }
    static Building& plot(int id) { return *controller().buildings.at(static_cast<std::size_t>(id)); }
    static const Build& record(int id) { return GameServer::BuildList().at(static_cast<std::size_t>(id)); }
    static Marker markerOf(int id) { return plot(id).marker(); }
    static std::string groundOf(int id) { return plot(id).ground->picture(); }
    /// The picture standing on the plot; empty when none shows.
    static std::string standingOn(int id) {
        const Sprite& building = *plot(id).building;
        return building.enabled() ? building.picture() : std::string();
    }
    /// The countdown tags that show on the display.
    static std::vector<std::string> countdowns() {
        std::vector<std::string> shown;
        const GameObject* layer = GameObject::find("plotTags");
        if (!layer) return shown;
        for (std::size_t i = 0; i < layer->transform().childCount(); ++i) {
            const GameObject& tag = layer->transform().child(i).gameObject();
            if (!tag.activeInHierarchy() || !tag.alive() || tag.name() != "timerTag") continue;
            if (const Label* label = tag.getComponentInChildren<Label>()) shown.push_back(label->text());
        }
        return shown;
    }
    /// The red floating texts that show now.
    static std::vector<std::string> redTexts() {
        std::vector<std::string> shown;
        for (const Handle<Label>& each : TextEffect::instance()->labels()) {
            const Label* label = each.get();
            if (label && label->gameObject().activeInHierarchy()) shown.push_back(label->text());
        }
        return shown;
    }
    static bool loadingShows() { return Loading::instance() && Loading::instance()->showing(); }

    void earn(int coins, int gems = 0) { testing::earn(player, coins, gems); }
    void advance(int tutorialStage, int level) { testing::advance(player, tutorialStage, level); }

    /// Buys plot `id`'s land through its price post.
    void buyLand(int id) {
        play("tap plot" + std::to_string(id));
        play("tap yes");
        player.wait(0.5);
    }
    /// Puts up a building of `type` on the bought, empty plot `id` through the catalogue.
    void startBuilding(int id, const std::string& type) {
        play("tap plot" + std::to_string(id));
        play("tap " + type);
        play("tap buyBuilding");
        play("tap yes");
        player.wait(0.5);
    }
    /// Waits out a construction and taps the plot to complete it.
    void finish(int id) {
        player.wait(BuildController::secondsLeft(record(id)) + 1.5);
        play("tap plot" + std::to_string(id));
        player.wait(0.5);
    }

    /// The view takes a little over half a second up to the plots.
    static constexpr double kGlide = 1;
};

}  // namespace ovandrel::testing
