#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {

void GameServer::AddTrophyListener(MorVaneProfileCallback listener) {
    instance().caches_->trophyAlert = std::move(listener);
}

void GameServer::CheckTrophy(int category, const std::string& field) {
    if (!caches_->trophyAlert) return;
    for (const MorVaneLogin::Trophy& trophy : caches_->trophy) {
        if (trophy.collected || trophy.category != category || trophy.field != field) continue;
        // Only the first open trophy of a counter is looked at; the later ones wait until it is collected.
        const Json counters = category == 0 ? caches_->pStats : caches_->achieve;
        if (counters[field].asInt() >= trophy.count) caches_->trophyAlert(std::nullopt, trophy.TrophyName);
        return;
    }
}

void GameServer::trophyQuery(std::string trophy, MorVaneProfileCallback callback) {
    if (refused("GameServer.trophyQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", trophy);
    instance().send("trophy", std::move(form), std::move(callback), [trophy](GameServer& server, const Json&) {
        Caches& caches = *server.caches_;
        for (MorVaneLogin::Trophy& each : caches.trophy) {
            if (each.TrophyName != trophy) continue;
            each.collected = true;
            if (each.reward.rewardType == 0)
                ReplyFields::add(caches.pStats, ReplyFields::currencyKey(each.reward.rewardEnum), each.reward.amount);
            else if (each.reward.rewardType == 1)
                ReplyFields::add(caches.itemList, each.reward.item, each.reward.amount);
            break;
        }
        return trophy;
    });
}

}  // namespace ovandrel::MorVaneLogin
