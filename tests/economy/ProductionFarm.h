#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "base/Reversed.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "farm/Sheep.h"
#include "farm/SheepList.h"
#include "farm/look/SheepTemplates.h"
#include "platform/Platform.h"
#include "platform/TempFolder.h"
#include "platform/scripted/ScriptedClock.h"
#include "server/GameServer.h"
#include "state/OvandarConfig.h"
#include "state/SaveData.h"
#include "ui/Label.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/DialogWindow.h"
#include "widgets/Loading.h"
#include "widgets/OpenPanelButton.h"
#include "widgets/TextEffect.h"

namespace ovandrel::testing {

/// A farm of a new player, furnished in the server's database while the game is closed and then played again: plots
/// built to order, goods in store, coins and sheep. Tests touch it through `play`, as a player would, on the real
/// local server.
class ProductionFarm : public ::testing::Test {
public:
    struct Plot {
        int position;
        std::string type;
        int rank = 1;
    };
    struct Pet {
        std::string breed;
        int gender;
        int status = Sheep::kAdult;
    };

protected:
    /// Makes the account and comes back to it with the plots, goods, coins and sheep given.
    void furnish(const std::vector<Plot>& plots, const std::vector<std::pair<std::string, int>>& goods,
                 int coins = 5000, const std::vector<Pet>& pets = {}) {
        start();
        play("until loginRegister");
        play("tap loginRegister");
        play("until passClose");
        play("tap passClose");
        play("until nameLabel");
        std::string digits = SaveData::instance().playerID;
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        const std::int64_t pid = std::stoll(digits);
        stop();
        {
            SQLite::Database db((data.path() / "server" / "server.sqlite").string(), SQLite::OPEN_READWRITE);
            for (const Plot& plot : plots) {
                SQLite::Statement set(db, "UPDATE plot SET type = ?, rank = ? WHERE pid = ? AND pos = ?");
                set.bind(1, plot.type);
                set.bind(2, plot.rank);
                set.bind(3, pid);
                set.bind(4, plot.position);
                set.exec();
            }
            count(db, pid, "item", goods);
            count(db, pid, "stats", {{"coin", coins}, {"tutorialStage", kTutorialOver}, {"playerLvl", kLevel}});
            // The farm lists the newest sheep first: added last to first, they stand in the order given.
            for (const Pet& pet : Reversed(pets)) {
                SQLite::Statement add(db,
                                      "INSERT INTO pet (pid, type, rank, gender, status, name, born) "
                                      "VALUES (?, ?, 1, ?, ?, '', strftime('%s', 'now'))");
                add.bind(1, pid);
                add.bind(2, pet.breed);
                add.bind(3, pet.gender);
                add.bind(4, pet.status);
                add.exec();
            }
        }
        comeBack();
    }

    /// Closes the game and plays it again on the same data folder, as a player who comes back `away` seconds later.
    void comeBack(double away = 0) {
        if (player) stop();
        start(stoppedAt_.addSeconds(away));
        play("until loginNormal");
        play("tap loginNormal");
        play("until nameLabel");
        // The welcome back (the day's check-in, the mail) is read and put aside.
        for (int round = 0; round < kWelcomeRounds; ++round) {
            player->wait(1);
            play("read");
            if (ConfirmationWindow::instance() && ConfirmationWindow::instance()->open())
                ConfirmationWindow::Confirm(false);
        }
        OpenPanelButton::Open(nullptr);
        spawnSheep();
    }

    std::string play(const std::string& line) { return player->run(line); }
    /// Lets time pass on the device's and the server's clocks while the game runs, as a long wait would.
    void passTime(double seconds) {
        clock().advance(seconds);
        // The local server's clock follows the device's as a frame begins: a frame first, so that the server tells
        // the time after the wait, whichever of the two threads runs first.
        wait(1.0 / ScriptPlayer::kFramesPerSecond);
        MorVaneLogin::GameServer::LoadServerTime(nullptr);
        wait(2);
    }
    void wait(double seconds) { player->wait(seconds); }

    /// Taps a plot from the ranch, as a player does: up to the plots, then the plot.
    void openPlot(int position) {
        if (shows("zoneUp")) {
            play("tap zoneUp");
            play("wait 1.5");
        }
        play("tap plot" + std::to_string(position));
        play("wait 0.5");
    }
    void answer(bool yes) {
        ASSERT_TRUE(ConfirmationWindow::instance() && ConfirmationWindow::instance()->open());
        ConfirmationWindow::Confirm(yes);
        wait(1);
    }

    static bool shows(const std::string& name) {
        const GameObject* object = GameObject::find(name);
        return object && object->activeInHierarchy();
    }
    static std::string textOf(const std::string& name) {
        const GameObject* object = GameObject::find(name);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        if (!label) ADD_FAILURE() << name << " shows no text";
        return label ? label->plainText() : std::string();
    }
    /// The floating texts showing now.
    static std::vector<std::string> floating() {
        std::vector<std::string> shown;
        for (const auto& label : TextEffect::instance()->labels()) {
            if (label && label->gameObject().activeInHierarchy()) shown.push_back(label->plainText());
        }
        return shown;
    }
    static bool floats(const std::string& text) {
        const auto shown = floating();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    /// Whether the floating text shows within a few seconds, behind those queued before it.
    bool floatsSoon(const std::string& text) {
        for (double waited = 0; waited < kFloatPatience; waited += kFloatStep) {
            if (floats(text)) return true;
            wait(kFloatStep);
        }
        return false;
    }
    /// The live sheep on the farm, away ones included.
    static std::size_t flockSize() {
        return static_cast<std::size_t>(std::count_if(SaveData::instance().Sheeps.begin(),
                                                      SaveData::instance().Sheeps.end(),
                                                      [](const auto& each) { return static_cast<bool>(each); }));
    }
    static int held(const std::string& code) { return MorVaneLogin::GameServer::ItemList()[code].asInt(); }
    static Sheep* sheepOf(int petId) {
        for (const auto& each : SaveData::instance().Sheeps) {
            if (each && each->sheepID == std::to_string(petId)) return dynamic_cast<Sheep*>(each.get());
        }
        return nullptr;
    }

    TempFolder data;
    std::optional<ScriptPlayer> player;

private:
    static constexpr int kTutorialOver = 12;
    static constexpr int kLevel = 10;
    static constexpr int kWelcomeRounds = 3;
    static constexpr double kFloatPatience = 8;
    static constexpr double kFloatStep = 0.1;

    DateTime stoppedAt_;

    void start(std::optional<DateTime> at = std::nullopt) {
        player.emplace(ScriptPlayer::Options{.dataFolder = data.path().string(), .language = "en", .at = at});
    }
    void stop() {
        stoppedAt_ = clock().now();
        player.reset();
    }
    static ScriptedClock& clock() { return dynamic_cast<ScriptedClock&>(Platform::current().clock); }

    static void count(SQLite::Database& db, std::int64_t pid, const char* book,
                      const std::vector<std::pair<std::string, int>>& values) {
        for (const auto& [key, value] : values) {
            SQLite::Statement put(db,
                                  "INSERT INTO counter (pid, book, key, value, position) VALUES (?1, ?2, ?3, ?4, "
                                  "(SELECT COALESCE(MAX(position), 0) + 1 FROM counter WHERE pid = ?1 AND book = ?2)) "
                                  "ON CONFLICT (pid, book, key) DO UPDATE SET value = excluded.value");
            put.bind(1, pid);
            put.bind(2, book);
            put.bind(3, key);
            put.bind(4, value);
            put.exec();
        }
    }

    static std::string lookOf(const MorVaneLogin::Pet& pet) {
        if (pet.status == Sheep::kLamb) return OvandarConfig::SheepCfg()[pet.type]["child"].asString();
        if (pet.status == Sheep::kOld) return "ZZ00999";
        if (pet.status == Sheep::kGhost) return "ZZ00994";
        return pet.type;
    }

    // The farm's own spawner brings the sheep in on a real farm; a test farm without one brings them in itself.
    static void spawnSheep() {
        for (const MorVaneLogin::Pet& pet : MorVaneLogin::GameServer::PetList()) {
            if (sheepOf(pet.id)) continue;
            GameObject* object =
                Templates::instantiate(std::string(SheepTemplates::kSheep) + lookOf(pet), Vec3(6, -10, 0));
            Sheep* sheep = object ? object->getComponent<Sheep>() : nullptr;
            if (!sheep) continue;
            SheepList::AddSheep(*sheep, pet.id);
            if (sheep->status > Sheep::kGhost) sheep->GoToHell();
        }
    }
};

}  // namespace ovandrel::testing
