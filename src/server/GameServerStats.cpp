#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {

void GameServer::applyLevel(const Json& reply, int xpGained) {
    Json& stats = caches_->pStats;
    ReplyFields::put(stats, "playerLvl", ReplyFields::number(reply, "level"));
    ReplyFields::add(stats, "xp", xpGained);
    ReplyFields::put(stats, "xplow", ReplyFields::number(reply, "xplow"));
    // The reply's "xp" is the upper bound of the level, not the player's experience.
    ReplyFields::put(stats, "xphi", ReplyFields::number(reply, "xp"));
    CheckTrophy(0, "playerLvl");
}

void GameServer::statsQuery(StatsQuery query, MorVaneProfileCallback callback) {
    if (refused("GameServer.statsQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    if (const std::string_view word = actionWord(query.action); !word.empty())
        form.AddField("action", std::string(word));
    form.AddField("field", query.field);
    form.AddField("value", query.value);
    instance().send("statsUpdate", std::move(form), std::move(callback), [query](GameServer& server, const Json&) {
        Json& stats = server.caches_->pStats;
        switch (query.action) {
            case StatsAction::earn:
                ReplyFields::add(stats, query.field, query.value);
                server.CheckTrophy(0, query.field);
                break;
            case StatsAction::set:
                ReplyFields::put(stats, query.field, query.value);
                server.CheckTrophy(0, query.field);
                break;
            case StatsAction::spend: ReplyFields::add(stats, query.field, -query.value); break;
        }
        return OptionalText();
    });
}

void GameServer::itemQuery(ItemQuery query, MorVaneProfileCallback callback) {
    if (refused("GameServer.itemQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    const bool named =
        query.action == ItemAction::sell || query.action == ItemAction::buy || query.action == ItemAction::use;
    if (named) {
        form.AddField("action", std::string(actionWord(query.action)));
        form.AddField("item", query.field);
        form.AddField("qty", query.value);
    }
    auto effect = [query](GameServer& server, const Json& reply) -> OptionalText {
        Caches& caches = *server.caches_;
        switch (query.action) {
            case ItemAction::use: ReplyFields::take(caches.itemList, query.field, query.value); return std::nullopt;
            case ItemAction::buy:
                ReplyFields::add(caches.itemList, query.field, query.value);
                return reply["receive"].optString();
            case ItemAction::sell:
                ReplyFields::add(caches.pStats, "coin", ReplyFields::number(reply, "coin"));
                ReplyFields::take(caches.itemList, query.field, query.value);
                return reply["coin"].optString();
            case ItemAction::list:
            case ItemAction::listPrice: break;
        }
        return std::nullopt;
    };
    // A sale's trophy alert comes after the caller's own reaction to the sale.
    std::function<void(GameServer&)> after;
    if (query.action == ItemAction::sell) after = [](GameServer& server) { server.CheckTrophy(0, "coin"); };
    instance().send("item", std::move(form), std::move(callback), std::move(effect), std::move(after));
}

void GameServer::currencyExchange(std::string from, std::string to, int pay, MorVaneProfileCallback callback) {
    if (refused("GameServer.currencyExchange", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("from", from);
    form.AddField("to", to);
    form.AddField("pay", pay);
    instance().send("exchange", std::move(form), std::move(callback),
                    [](GameServer&, const Json& reply) { return reply["receive"].optString(); });
}

void GameServer::addXP(int xp, MorVaneProfileCallback callback) {
    if (refused("GameServer.addXP", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("xp", xp);
    instance().send("sheepXp", std::move(form), std::move(callback), [xp](GameServer& server, const Json& reply) {
        server.applyLevel(reply, xp);
        return OptionalText();
    });
}

void GameServer::galleryQuery(std::string item, MorVaneProfileCallback callback) {
    if (refused("GameServer.galleryQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", item);
    instance().send("gallery", std::move(form), std::move(callback), [item](GameServer& server, const Json&) {
        Json& gallery = server.caches_->galleryList;
        ReplyFields::add(gallery, item, 1);
        return OptionalText(std::to_string(gallery[item].asInt()));
    });
}

void GameServer::missionQuery(int missionID, MorVaneProfileCallback callback) {
    if (refused("GameServer.missionQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    if (missionID > 0) form.AddField("missionID", missionID);
    instance().send("mission", std::move(form), std::move(callback),
                    [missionID](GameServer& server, const Json& reply) {
                        Caches& caches = *server.caches_;
                        if (missionID != 0) {
                            server.applyLevel(reply, ReplyFields::number(reply, "missionXP"));
                        } else {
                            Mission& mission = caches.lastMission;
                            mission = Mission{};
                            mission.missionID = ReplyFields::number(reply, "missionID");
                            mission.mName = ReplyFields::text(reply, "mName");
                            mission.objective = ReplyFields::text(reply, "objective");
                            mission.count = ReplyFields::number(reply, "count");
                            mission.complete = ReplyFields::number(reply, "complete");
                            mission.xp = ReplyFields::number(reply, "xp");
                            mission.coin = ReplyFields::number(reply, "coin");
                        }
                        return OptionalText();
                    });
}

void GameServer::achieveQuery(MorVaneProfileCallback callback) {
    if (refused("GameServer.achieveQuery", true, callback)) return;
    instance().send("achieve", sessionForm(), std::move(callback), [](GameServer& server, const Json& reply) {
        const Json counters = reply["achieve"];
        server.caches_->achieve = counters.isObject() && !counters.empty() ? counters : Json::object();
        return OptionalText();
    });
}

}  // namespace ovandrel::MorVaneLogin
