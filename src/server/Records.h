#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "platform/RgbaImage.h"

namespace ovandrel::MorVaneLogin {

/// The signed-in player, as the login reply describes him.
struct PlayerInfo {
    /// Nine digits, kept with a dot after the third and after the sixth.
    std::string pid;
    std::string nick;
    /// As the server sends it; shown once to a new account.
    std::string pass;
    std::string googleID;
    std::string fbID;
    int checkinRow = 0;
    int checkinTotal = 0;
    int checkinRewardO = 0;
    /// A reward text: type, value and amount separated by commas.
    std::string checkinReward;
    bool canCheckin = false;
    /// The day of the seven-day check-in row that comes next, 1 to 7.
    int nextCheckin = 0;
    int friendCount = 0;
};

/// The social-network account that the player signed in with.
struct PlayerSocialInfo {
    std::string id;
    std::string name;
    std::optional<RgbaImage> avatarTexture;
};
using PlayerGooglePlayGameInfo = PlayerSocialInfo;
using PlayerFacebookInfo = PlayerSocialInfo;

/// A sheep as the server keeps it.
struct Pet {
    int id = 0;
    std::string type;
    int rank = 0;
    /// 0 ewe, 1 ram.
    int gender = 0;
    /// 0 lamb, 1 adult, 2 old, 3 sick, 4 ghost; 99 sold; 100 plus a building id while in that breeding room.
    int status = 0;
    std::string name;
    int level = 0;
    int xp = 0;
    /// When wool may next be harvested.
    DateTime cooldown1;
    /// When milk may next be harvested.
    DateTime cooldown2;
};

/// One building plot as the server keeps it.
struct Build {
    int id = 0;
    /// "BD01" to "BD11", or "landEmpt" for a cleared plot.
    std::string type;
    int rank = 0;
    /// 1 idle, 2 being built or upgraded, 3 being demolished.
    int status = 0;
    /// The running workshop task, 0 when none.
    int task = 0;
    /// The running construction, 0 when none.
    int upgrade = 0;
    int rID = 0;
    int multiple = 0;
    DateTime taskFinish;
    int brID = 0;
    DateTime upgradeFinish;
    /// When the plot's product was last collected.
    DateTime cooldown;
};

/// One row of the currency exchange: pay `pay` of `from` to receive `receive` of `to`.
struct ExchangeRate {
    std::string from;
    std::string to;
    int pay = 0;
    int receive = 0;
    std::string remarks;
};

/// A hero of the battle mode: six stats and six skills.
struct Hero {
    int id = 0;
    std::string type;
    int rank = 0;
    int status = 0;
    std::array<int, 6> stats{};
    std::array<int, 6> skill{};
    int level = 0;
    int xp = 0;
};

/// A hero and six pets, by their ids.
struct Deck {
    int id = 0;
    int hero = 0;
    std::array<int, 6> pets{};
};

/// The mission that the server last told of.
struct Mission {
    int missionID = 0;
    std::string mName;
    std::string objective;
    int count = 0;
    int complete = 0;
    int xp = 0;
    int coin = 0;
};

/// A battle under way, with the friend who helps in it.
struct Battle {
    int id = 0;
    int friendID = 0;
    int map = 0;
    std::string config;
    std::string reward;
    int xp = 0;
};

/// An extra level of the battle mode.
struct ExtraLevel {
    std::string levelID;
    std::string levelData;
    float remainingSeconds = 0;
    int taken = 0;
};

/// Another player, as the friend requests see him.
struct Friend {
    int id = 0;
    std::string fbid;
    std::string nick;
    int level = 0;
    /// 2 a confirmed friend; below 2 a request.
    int friendship = 0;
    /// Until when he rests after helping in a battle.
    DateTime cooldown;
    DateTime lastSeen;
    /// Only `type` and `level` are filled.
    Hero hero;
    /// Only `type` and `level` of each are filled.
    std::array<Pet, 6> pets{};
};

/// What a trophy, a check-in day or a mail grants.
struct Reward {
    /// -1 none, 0 currency, 1 item, 2 pet.
    int rewardType = 0;
    /// For a currency: coin 0, credit 1, gem 2, tickC 3, tickR 4, tickG 5.
    int rewardEnum = 0;
    int amount = 0;
    /// For an item or a pet: its key.
    std::string item;

    Reward() = default;
    /// No reward; the argument is not used.
    explicit Reward(int) : rewardType(-1) {}
    Reward(int type, int enm, int count) : rewardType(type), rewardEnum(enm), amount(count) {}
    Reward(int type, std::string key, int count) : rewardType(type), amount(count), item(std::move(key)) {}

    /// Reads the travelling form "type,value,amount"; nothing when it has fewer than three parts.
    static std::optional<Reward> parse(const std::string& text);
};

/// A goal on a counter of the player's stats or achievements, with its reward.
struct Trophy {
    std::string TrophyName;
    /// 0 counts a field of the player's stats; any other value a field of the achievement counters.
    int category = 0;
    std::string field;
    int count = 0;
    Reward reward;
    bool collected = false;

    /// Collected, or its counter has reached `count`.
    bool achieved() const;
};

/// A message in the player's mailbox.
struct Mail {
    int mid = 0;
    std::string sender;
    int senderID = 0;
    std::string subject;
    std::string message;
    std::string url;
    /// `rewardType` -1 when there is no attachment.
    Reward reward{-1};
    bool isRead = false;
    bool isCollected = false;
    /// The creation time, as the server wrote it.
    std::string date;
};

/// A message of the conversation with customer service.
struct QnA {
    std::string message;
    /// The player's own message, not an answer.
    bool isQuery = false;
};

/// A row of a leaderboard.
struct Ranking {
    int rank = 0;
    std::string nick;
    int score = 0;
    bool isMe = false;
};

}  // namespace ovandrel::MorVaneLogin
