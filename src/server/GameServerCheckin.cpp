#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr const char* kMethod = "GameServer.checkIn";
constexpr int kCurrencyReward = 0;
constexpr int kItemReward = 1;

// The reply of the check-ins whose reward is an amount.
OptionalText applyAmountCheckin(PlayerInfo& player, const Json& reply) {
    player.checkinRow = ReplyFields::number(reply, "checkinRow");
    player.checkinTotal = ReplyFields::number(reply, "checkinTotal");
    player.checkinRewardO = ReplyFields::number(reply, "checkinReward");
    player.canCheckin = false;
    player.nextCheckin = ReplyFields::nextCheckinDay(player.checkinRow);
    return std::nullopt;
}

}  // namespace

void GameServer::checkInObsolete(MorVaneProfileCallback callback) {
    if (refused(kMethod, true, callback)) return;
    instance().send("checkInObsolete", sessionForm(), std::move(callback), [](GameServer& server, const Json& reply) {
        return applyAmountCheckin(server.caches_->pinfo, reply);
    });
}

void GameServer::checkInMJ(int multiplier, MorVaneProfileCallback callback) {
    if (refused(kMethod, true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("multiplier", multiplier);
    instance().send("checkinMJ", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        return applyAmountCheckin(server.caches_->pinfo, reply);
    });
}

void GameServer::checkIn(MorVaneProfileCallback callback) {
    if (refused(kMethod, true, callback)) return;
    instance().send("checkin", sessionForm(), std::move(callback), [](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        PlayerInfo& player = caches.pinfo;
        player.checkinRow = ReplyFields::number(reply, "checkinRow");
        player.checkinTotal = ReplyFields::number(reply, "checkinTotal");
        player.checkinReward = ReplyFields::text(reply, "checkinReward");
        player.canCheckin = ReplyFields::checkinOpen(player.checkinRow, reply);
        const std::vector<std::string> parts = ReplyFields::splitAtCommas(player.checkinReward);
        if (parts.size() < 3) return OptionalText();
        const std::optional<long long> amount = ReplyFields::wholeNumber(parts[2]);
        if (!amount) return OptionalText();
        if (parts[0] == std::to_string(kCurrencyReward))
            ReplyFields::add(caches.pStats, ReplyFields::currencyKey(parts[1]), static_cast<int>(*amount));
        else if (parts[0] == std::to_string(kItemReward))
            ReplyFields::add(caches.itemList, parts[1], static_cast<int>(*amount));
        return OptionalText();
    });
}

}  // namespace ovandrel::MorVaneLogin
