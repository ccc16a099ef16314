#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/ReplyFields.h"
#include "server/TcpForm.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr int kItemAttachment = 1;
constexpr int kPetAttachment = 2;

MorVaneLogin::Mail mailOf(const Json& entry) {
    MorVaneLogin::Mail mail;
    mail.mid = ReplyFields::number(entry, "mid");
    mail.sender = ReplyFields::text(entry, "sender");
    mail.senderID = ReplyFields::number(entry, "senderID");
    mail.subject = ReplyFields::text(entry, "subject");
    mail.message = ReplyFields::text(entry, "message");
    mail.url = ReplyFields::text(entry, "url");
    mail.reward = Reward::parse(ReplyFields::text(entry, "reward")).value_or(Reward(-1));
    mail.isRead = entry["isRead"].asDouble() > 0;
    mail.isCollected = entry["isCollected"].asDouble() > 0;
    mail.date = ReplyFields::text(entry, "createTime");
    return mail;
}

}  // namespace

void GameServer::getMail(MorVaneProfileCallback callback) {
    if (refused("GameServer.getMail", true, callback)) return;
    instance().send("getMail", sessionForm(), std::move(callback), [](GameServer& server, const Json& reply) {
        std::vector<MorVaneLogin::Mail> mailbox;
        for (const Json& entry : reply["array"].elements()) mailbox.push_back(mailOf(entry));
        server.caches_->mailCache = std::move(mailbox);
        return OptionalText();
    });
}

void GameServer::updateMail(int MailID, MailAction action, MorVaneProfileCallback callback) {
    if (refused("GameServer.updateMail", true, callback)) return;
    GameServer& server = instance();
    auto& mailbox = server.caches_->mailCache;
    // The mailbox shows the change at once, whatever the server answers.
    if (action == MailAction::SetRead) {
        for (MorVaneLogin::Mail& mail : mailbox) {
            if (mail.mid == MailID) mail.isRead = true;
        }
    } else if (action == MailAction::Delete) {
        std::erase_if(mailbox, [&](const MorVaneLogin::Mail& mail) { return mail.mid == MailID; });
    }
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("mid", std::to_string(MailID));
    form.AddField("action", std::string(actionWord(action)));
    server.send("updateMail", std::move(form), std::move(callback),
                [MailID, action](GameServer& self, const Json& reply) {
                    if (action != MailAction::CollectAttachment) return OptionalText();
                    Caches& caches = *self.caches_;
                    const auto mail = std::find_if(caches.mailCache.begin(), caches.mailCache.end(),
                                                   [&](const MorVaneLogin::Mail& each) { return each.mid == MailID; });
                    if (mail == caches.mailCache.end()) return OptionalText();
                    mail->isCollected = true;
                    if (mail->reward.rewardType == kItemAttachment) {
                        ReplyFields::add(caches.itemList, mail->reward.item, mail->reward.amount);
                    } else if (mail->reward.rewardType == kPetAttachment) {
                        caches.lastPet = ReplyFields::lamb(reply);
                        caches.petList.insert(caches.petList.begin(), caches.lastPet);
                    }
                    return OptionalText();
                });
}

}  // namespace ovandrel::MorVaneLogin
