#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogTime.h"
#include "server/GameServer.h"

namespace ovandrel::MorVaneLogin {

inline constexpr std::size_t kAccountIdLength = 9;
inline constexpr const char* kUnreadableServerTime = "Failed to parse server time";

/// What outlives the singleton: the session's identity and the push token.
struct GameServer::Session {
    std::optional<std::string> gameID;
    std::optional<std::string> accessToken;
    std::optional<std::string> lang;
    std::string gcm;
    std::string apn;
    std::pair<float, float> profilePicSize{256, 256};
    bool gameCenterConnected = false;
};

/// The server's copy of the farm, and the state of the requests under way, on the singleton.
struct GameServer::Caches {
    Json stageScoreJSON = Json::object();
    std::vector<std::vector<Ranking>> leaderboardCache;
    Json leaderboardCacheIndex = Json::object();
    std::vector<MorVaneLogin::Mail> mailCache;
    std::vector<MorVaneLogin::QnA> QnACache;
    std::vector<MorVaneLogin::ExtraLevel> ExtraLvlCache;
    std::string imei;
    PlayerInfo pinfo;
    Json pStats = Json::object();
    PlayerGooglePlayGameInfo pGpgInfo;
    PlayerFacebookInfo pFbInfo;
    bool profilePicReady = false;
    std::optional<RgbaImage> profilePic;
    std::vector<Reward> checkin;
    Mission lastMission;
    Battle lastBattle;
    Pet lastPet;
    std::vector<Pet> petList;
    std::vector<Build> buildList;
    Hero lastHero;
    std::vector<Hero> heroList;
    std::vector<Deck> deckList;
    std::vector<Friend> friendList;
    std::vector<Friend> inviteList;
    std::vector<Friend> suggestedFriend;
    std::vector<Friend> friendSearched;
    std::vector<MorVaneLogin::ExchangeRate> exchangeRate;
    Json itemList;
    Json galleryList;
    Json priceList;
    Json alchemyRecipes;
    Json bReq = Json::object();
    Json achieve;
    std::vector<MorVaneLogin::Trophy> trophy;

    MorVaneProfileCallback trophyAlert;
    MorVaneProfileCallback accountBindcallback;
    bool loginInitiated = false;
    MorVaneProfileCallback loginCB;
    MorVaneProfileCallback iosGameCenterCB;

    std::string saveString;
    bool cloudsaving = false;
    MorVaneProfileCallback cloudSaveCB;
    float saveTimer = 0;

    DateTime serverTime;
    std::unique_ptr<LogTime> secondsPassed;
};

}  // namespace ovandrel::MorVaneLogin
