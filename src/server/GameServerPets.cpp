#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr int kSold = 99;

}  // namespace

int GameServer::GetPetPos(int petID) const {
    const auto& pets = caches_->petList;
    for (std::size_t each = 0; each < pets.size(); ++each) {
        if (pets[each].id == petID) return static_cast<int>(each);
    }
    return 0;
}

void GameServer::petQuery(PetQuery query, MorVaneProfileCallback callback) {
    if (refused("GameServer.petQuery", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    switch (query.action) {
        case PetAction::harvest:
        case PetAction::updateStatus:
            form.AddField("action", std::string(actionWord(query.action)));
            form.AddField("petID", query.petID);
            form.AddField("newValue", query.status);
            break;
        case PetAction::updateType:
            form.AddField("action", std::string(actionWord(query.action)));
            form.AddField("petID", query.petID);
            form.AddField("newValue", query.type);
            break;
        case PetAction::list: break;
    }
    instance().send("pet", std::move(form), std::move(callback), [query](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        if (query.action == PetAction::updateStatus && query.status == kSold) {
            std::erase_if(caches.petList, [&](const Pet& pet) { return pet.id == query.petID; });
        } else if (query.action == PetAction::updateStatus) {
            // The farm's next spawn reads the list: it holds what the server now holds.
            for (Pet& pet : caches.petList)
                if (pet.id == query.petID) pet.status = query.status;
        } else if (query.action == PetAction::harvest) {
            const int cooldown = ReplyFields::number(reply, "cooldown");
            for (Pet& pet : caches.petList) {
                if (pet.id != query.petID) continue;
                if (query.status == kHarvestMilk) pet.cooldown2 = ServerTime().addSeconds(cooldown);
                if (query.status == kHarvestWool) pet.cooldown1 = ServerTime().addSeconds(cooldown);
                break;
            }
            const std::string item = ReplyFields::text(reply, "item");
            const int count = ReplyFields::number(reply, "count");
            ReplyFields::add(caches.itemList, item, count);
            ReplyFields::add(caches.achieve, item, count);
            server.CheckTrophy(1, item);
            ReplyFields::add(caches.pStats, "xp", ReplyFields::number(reply, "xp"));
        }
        return reply.dump();
    });
}

void GameServer::drawPet(int version, std::string currency, int amount, int pool, MorVaneProfileCallback callback) {
    drawPet(version, std::move(currency), amount, pool, std::nullopt, std::move(callback));
}

void GameServer::drawPet(int version, std::string currency, int amount, int pool, std::optional<std::vector<int>> extra,
                         MorVaneProfileCallback callback) {
    if (refused("GameServer.drawPet", true, callback)) return;
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("version", version);
    form.AddField("currency", currency);
    form.AddField("amount", amount);
    form.AddField("pool", pool);
    if (extra) {
        std::vector<std::string> numbers;
        for (int each : *extra) numbers.push_back(std::to_string(each));
        form.AddField("extra", ReplyFields::joined(numbers));
    }
    instance().send("drawPet", std::move(form), std::move(callback), [](GameServer& server, const Json& reply) {
        Caches& caches = *server.caches_;
        caches.lastPet = ReplyFields::lamb(reply);
        const std::string counter = ReplyFields::rankCounter("pet", caches.lastPet.rank);
        ReplyFields::add(caches.achieve, counter, 1);
        server.CheckTrophy(1, counter);
        caches.petList.insert(caches.petList.begin(), caches.lastPet);
        return OptionalText();
    });
}

}  // namespace ovandrel::MorVaneLogin
