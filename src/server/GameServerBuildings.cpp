#include "base/Log.h"
#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr int kIdle = 1;
constexpr int kBuilding = 2;
constexpr int kDemolishing = 3;
constexpr int kGhost = 4;
constexpr int kInBreedingRoom = 100;
constexpr double kBreedingSeconds = 300;
constexpr int kRecipeMaterials = 4;
constexpr const char* kClearedPlot = "landEmpt";

// The plot that a reply is about; none when no plot has the id, so that a stray reply patches nothing.
Build* plotOf(std::vector<Build>& plots, int bID) {
    for (Build& plot : plots) {
        if (plot.id == bID) return &plot;
    }
    return nullptr;
}

// The first row whose key, read as a whole number, equals `id`.
Json rowWith(const Json& rows, std::string_view key, int id, int* position = nullptr) {
    for (std::size_t each = 0; each < rows.size(); ++each) {
        if (rows[each][key].asInt() != id) continue;
        if (position) *position = static_cast<int>(each);
        return rows[each];
    }
    return {};
}

// Which of the query's values follow the plot id on the wire, as `newValue` and `newValue2`.
enum class StepValues { none, type, status, typeAndStatus };

void addStepFields(MorvaneConnection::TcpForm& form, const BuildQuery& query, StepValues values) {
    form.AddField("action", std::string(actionWord(query.action)));
    form.AddField("bID", query.bID);
    switch (values) {
        case StepValues::none: break;
        case StepValues::type: form.AddField("newValue", query.type); break;
        case StepValues::status: form.AddField("newValue", query.status); break;
        case StepValues::typeAndStatus:
            form.AddField("newValue", query.type);
            form.AddField("newValue2", query.status);
            break;
    }
}

void addBuildFields(MorvaneConnection::TcpForm& form, const BuildQuery& query) {
    switch (query.action) {
        case BuildAction::upgrade: addStepFields(form, query, StepValues::type); break;
        case BuildAction::destroy:
        case BuildAction::cancel:
        case BuildAction::cxltask:
        case BuildAction::collect: addStepFields(form, query, StepValues::none); break;
        case BuildAction::complete:
        case BuildAction::comtask: addStepFields(form, query, StepValues::status); break;
        case BuildAction::task: addStepFields(form, query, StepValues::typeAndStatus); break;
        case BuildAction::list:
        case BuildAction::listReq: break;
    }
}

void addBreedFields(MorvaneConnection::TcpForm& form, const BuildQuery& query) {
    switch (query.action) {
        case BuildAction::destroy: addStepFields(form, query, StepValues::type); break;
        case BuildAction::task: addStepFields(form, query, StepValues::typeAndStatus); break;
        case BuildAction::comtask: addStepFields(form, query, StepValues::status); break;
        default: break;
    }
}

}  // namespace

int GameServer::GetBuildPos(int bID) const {
    const auto& plots = caches_->buildList;
    for (std::size_t each = 0; each < plots.size(); ++each) {
        if (plots[each].id == bID) return static_cast<int>(each);
    }
    return 0;
}

int GameServer::GetUpgradeSec(int brID) const {
    return rowWith(caches_->bReq["array"], "brID", brID)["buildSec"].asInt();
}

int GameServer::GetBuildUpgrade(int brID) const {
    int position = 0;
    rowWith(caches_->bReq["array"], "brID", brID, &position);
    return position;
}

Json GameServer::GetTask(int rID) const {
    return rowWith(caches_->alchemyRecipes["array"], "rID", rID);
}

void GameServer::buildQuery(BuildQuery query, MorVaneProfileCallback callback) {
    if (refused("GameServer.buildQuery", true, callback)) return;
    instance().buildQueryWWW(std::move(query), std::move(callback));
}

void GameServer::buildQueryWWW(BuildQuery query, MorVaneProfileCallback callback) {
    MorvaneConnection::TcpForm form = sessionForm();
    addBuildFields(form, query);
    MorVaneProfileCallback logged = [query, callback](OptionalText error, OptionalText message) {
        if (error) logs::debug("a building request failed: {} {} {}", query.bID, query.type, query.status);
        callback(std::move(error), std::move(message));
    };
    send("build", std::move(form), std::move(logged), [query](GameServer& server, const Json& reply) -> OptionalText {
        Caches& caches = *server.caches_;
        Build* plot = plotOf(caches.buildList, query.bID);
        switch (query.action) {
            case BuildAction::upgrade:
            case BuildAction::destroy:
                if (!plot) break;
                plot->upgrade = ReplyFields::number(reply, "buID");
                plot->brID = ReplyFields::number(reply, "brID");
                plot->status = query.action == BuildAction::upgrade ? kBuilding : kDemolishing;
                plot->upgradeFinish = ServerTime().addSeconds(server.GetUpgradeSec(plot->brID));
                break;
            case BuildAction::cancel:
                if (plot) {
                    plot->upgrade = 0;
                    plot->brID = ReplyFields::number(reply, "brID");
                    plot->status = kIdle;
                }
                return reply["refund"].optString();
            case BuildAction::complete:
                if (plot) {
                    plot->upgrade = 0;
                    plot->brID = ReplyFields::number(reply, "brID");
                    if (plot->status == kDemolishing) {
                        plot->type = kClearedPlot;
                        plot->rank = 1;
                    } else {
                        const Json row = caches.bReq["array"][server.GetBuildUpgrade(plot->brID)];
                        plot->type = ReplyFields::text(row, "type");
                        plot->rank = ReplyFields::number(row, "rank");
                    }
                    plot->status = kIdle;
                }
                ReplyFields::add(caches.pStats, "xp", ReplyFields::number(reply, "xp"));
                break;
            case BuildAction::task: {
                if (!plot) break;
                plot->task = ReplyFields::number(reply, "btID");
                plot->rID = ReplyFields::number(reply, "rID");
                const Json recipe = server.GetTask(plot->rID);
                for (int k = 1; k <= kRecipeMaterials; ++k) {
                    const int perUnit = ReplyFields::number(recipe, "itmC" + std::to_string(k));
                    if (perUnit <= 0) continue;
                    ReplyFields::take(caches.itemList, ReplyFields::text(recipe, "item" + std::to_string(k)),
                                      perUnit * query.status);
                }
                plot->taskFinish = ServerTime().addSeconds(ReplyFields::number(recipe, "sec") * query.status);
                break;
            }
            case BuildAction::comtask: {
                if (plot) plot->task = 0;
                const std::string item = ReplyFields::text(reply, "item");
                ReplyFields::add(caches.itemList, item, ReplyFields::number(reply, "count"));
                ReplyFields::add(caches.achieve, item, ReplyFields::number(reply, "count"));
                server.CheckTrophy(1, item);
                break;
            }
            case BuildAction::collect: {
                if (plot) plot->cooldown = ServerTime();
                const std::string currency = ReplyFields::text(reply, "currency");
                ReplyFields::add(caches.pStats, currency, ReplyFields::number(reply, "reward"));
                server.CheckTrophy(0, currency);
                break;
            }
            case BuildAction::cxltask:
            case BuildAction::list:
            case BuildAction::listReq: break;
        }
        return reply.dump();
    });
}

void GameServer::breedQuery(BuildQuery query, MorVaneProfileCallback callback) {
    if (refused("GameServer.breedQuery", true, callback)) return;
    instance().breedQueryWWW(std::move(query), std::move(callback));
}

void GameServer::breedQueryWWW(BuildQuery query, MorVaneProfileCallback callback) {
    MorvaneConnection::TcpForm form = sessionForm();
    addBreedFields(form, query);
    send("breed", std::move(form), std::move(callback), [query](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        const int petNamed = Json(query.type).asInt();
        Build* plot = plotOf(caches.buildList, query.bID);
        if (query.action == BuildAction::destroy) {
            for (Pet& pet : caches.petList) {
                if (pet.id != petNamed) continue;
                pet.status = kGhost;
                break;
            }
            ReplyFields::add(caches.itemList, ReplyFields::text(reply, "item"), ReplyFields::number(reply, "count"));
        } else if (query.action == BuildAction::comtask) {
            if (plot) plot->task = 0;
            if (ReplyFields::number(reply, "petID") >= 0) {
                caches.lastPet = ReplyFields::lamb(reply);
                const std::string counter = ReplyFields::rankCounter("breed", caches.lastPet.rank);
                ReplyFields::add(caches.achieve, counter, 1);
                server.CheckTrophy(1, counter);
                ReplyFields::add(caches.achieve, "breed", 1);
                server.CheckTrophy(1, "breed");
                // A bred lamb is on the farm as a drawn one is.
                caches.petList.insert(caches.petList.begin(), caches.lastPet);
            }
        } else if (query.action == BuildAction::task) {
            if (plot) {
                plot->task = ReplyFields::number(reply, "btID");
                plot->taskFinish = ServerTime().addSeconds(kBreedingSeconds);
            }
            for (Pet& pet : caches.petList) {
                if (pet.id == query.status || pet.id == petNamed) pet.status = query.bID + kInBreedingRoom;
            }
        }
        return reply.dump();
    });
}

}  // namespace ovandrel::MorVaneLogin
