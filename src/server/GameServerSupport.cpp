#include "security/EncryptionHash.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr const char* kBoardAroundMe = "leaderboard";
constexpr const char* kBoardTop = "leaderboardTop";
constexpr const char* kBoardFriends = "leaderboardFriends";

std::vector<Ranking> boardOf(const Json& rows, const std::string& scoreKey) {
    std::vector<Ranking> board;
    for (const Json& row : rows.elements()) {
        board.push_back({ReplyFields::number(row, "rank"), ReplyFields::text(row, "nick"),
                         ReplyFields::number(row, scoreKey), ReplyFields::number(row, "isMe") == 1});
    }
    return board;
}

}  // namespace

void GameServer::getQnA(MorVaneProfileCallback callback) {
    if (refused("GameServer.getQnA", true, callback)) return;
    instance().send("QnAquery", sessionForm(), std::move(callback), [](GameServer& server, const Json& reply) {
        std::vector<MorVaneLogin::QnA> conversation;
        for (const Json& entry : reply["array"].elements()) {
            conversation.push_back({ReplyFields::text(entry, "message"), ReplyFields::number(entry, "QnA") == 0});
        }
        server.caches_->QnACache = std::move(conversation);
        return OptionalText();
    });
}

void GameServer::sendQnA(std::string message, MorVaneProfileCallback callback) {
    if (refused("GameServer.sendQnA", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("hash", GameSecurity::EncryptionHash::Md5Sum(*session().gameID + *session().accessToken));
    form.AddField("message", message);
    instance().send("QnAquery", std::move(form), std::move(callback), {});
}

void GameServer::retreiveLeaderboard(std::string key, MorVaneProfileCallback callback) {
    if (refused("GameServer.retreiveLeaderboard", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("scoreKey", key);
    auto effect = [key](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        const Json earlier = caches.leaderboardCacheIndex[key];
        Json entry = Json::object();
        // The boards of an earlier fetch of the key are no longer reachable, so their places are reused.
        auto keep = [&](const char* board, std::vector<Ranking> rows) {
            const int place =
                earlier.contains(board) ? earlier[board].asInt() : static_cast<int>(caches.leaderboardCache.size());
            if (place == static_cast<int>(caches.leaderboardCache.size())) caches.leaderboardCache.emplace_back();
            caches.leaderboardCache[place] = std::move(rows);
            entry.set(board, place);
        };
        std::vector<Ranking> aroundMe = boardOf(reply["me"], key);
        int myRank = 0;
        int myScore = 0;
        for (const Ranking& row : aroundMe) {
            if (!row.isMe) continue;
            myRank = row.rank;
            myScore = row.score;
        }
        keep(kBoardAroundMe, std::move(aroundMe));
        entry.set("myRank", myRank);
        entry.set("myScore", myScore);
        keep(kBoardTop, boardOf(reply["top"], key));
        keep(kBoardFriends, boardOf(reply["frd"], key));
        caches.leaderboardCacheIndex.set(key, entry);
        return OptionalText();
    };
    instance().send("retreiveLeaderboard", std::move(form), std::move(callback), std::move(effect));
}

const std::vector<Ranking>* GameServer::leaderboard(const std::string& key, const char* board) {
    const Json entry = caches().leaderboardCacheIndex[key];
    if (!entry.contains(board)) return nullptr;
    return &caches().leaderboardCache.at(entry[board].asInt());
}

const std::vector<Ranking>* GameServer::readLeaderboard(const std::string& key) {
    return leaderboard(key, kBoardAroundMe);
}

const std::vector<Ranking>* GameServer::readLeaderboardTop(const std::string& key) {
    return leaderboard(key, kBoardTop);
}

const std::vector<Ranking>* GameServer::readLeaderboardFriends(const std::string& key) {
    return leaderboard(key, kBoardFriends);
}

int GameServer::readMyRank(const std::string& key) {
    return caches().leaderboardCacheIndex[key]["myRank"].asInt();
}

int GameServer::readMyScore(const std::string& key) {
    return caches().leaderboardCacheIndex[key]["myScore"].asInt();
}

int GameServer::readMyLongScore(const std::string& key) {
    return readMyScore(key);
}

int GameServer::stageHiScore(const std::string& key) {
    return caches().stageScoreJSON[key].asInt();
}

}  // namespace ovandrel::MorVaneLogin
