#include "server/GameServer.h"
#include "server/GameServerState.h"
#include "server/NetworkManager.h"
#include "server/ReplyFields.h"
#include "server/ServerPlatform.h"

namespace ovandrel::MorVaneLogin {
namespace {

constexpr int kConfirmed = 2;
constexpr int kRequestSent = 1;
constexpr int kAllFriends = -1;

bool holds(const std::vector<Friend>& list, int id, bool (*accepts)(int friendship)) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Friend& each) { return each.id == id && accepts(each.friendship); });
}

bool any(int) {
    return true;
}

bool awaitingAnswer(int friendship) {
    return friendship < kConfirmed;
}

bool removable(int friendship) {
    return friendship == kConfirmed || friendship == 0;
}

std::vector<Friend> playersOf(const Json& rows) {
    std::vector<Friend> players;
    for (const Json& row : rows.elements()) players.push_back(ReplyFields::player(row, false));
    return players;
}

// The reason a request is refused before it is sent; none when it may go.
OptionalText localRefusal(FriendAction action, int id, const std::vector<Friend>& friends,
                          const std::vector<Friend>& invites) {
    switch (action) {
        case FriendAction::add:
            if (holds(invites, id, any)) return "GameServer.friendQuery : cannot resend friend request";
            break;
        case FriendAction::cxlAdd:
            if (!holds(invites, id, any)) return "GameServer.friendQuery : cannot cancel non-existent friend request";
            break;
        case FriendAction::confirm:
            if (!holds(friends, id, awaitingAnswer))
                return "GameServer.friendQuery : cannot confirm friend without friend request";
            break;
        case FriendAction::delete_:
            if (!holds(friends, id, removable))
                return "GameServer.friendQuery : cannot delete friend not on friend list";
            break;
        case FriendAction::suggest:
        case FriendAction::search: break;
    }
    return std::nullopt;
}

}  // namespace

void GameServer::friendQuery(FriendAction action, std::string param, MorVaneProfileCallback callback) {
    if (refused("GameServer.friendQuery", true, callback)) return;
    const int id = Json(param).asInt();
    if (auto refusal = localRefusal(action, id, caches().friendList, caches().inviteList)) {
        return callback(std::move(refusal), std::nullopt);
    }
    if (action == FriendAction::suggest) param = "0";
    MorvaneConnection::TcpForm form = sessionForm();
    form.AddField("action", std::string(actionWord(action)));
    form.AddField("param", param);
    instance().send(
        "friend", std::move(form), std::move(callback), [action, id](GameServer& server, const Json& reply) {
            Caches& caches = *server.caches_;
            auto withId = [id](const Friend& each) { return each.id == id; };
            switch (action) {
                case FriendAction::suggest: caches.suggestedFriend = playersOf(reply["array"]); break;
                case FriendAction::search: caches.friendSearched = playersOf(reply["array"]); break;
                case FriendAction::add: {
                    const Friend invited = ReplyFields::player(reply, false);
                    caches.inviteList.push_back(invited);
                    const auto found = std::find_if(caches.friendSearched.begin(), caches.friendSearched.end(),
                                                    [&](const Friend& each) { return each.id == invited.id; });
                    if (found != caches.friendSearched.end()) found->friendship = kRequestSent;
                    break;
                }
                case FriendAction::cxlAdd: std::erase_if(caches.inviteList, withId); break;
                case FriendAction::confirm:
                    for (Friend& each : caches.friendList) {
                        if (each.id == id) each.friendship = kConfirmed;
                    }
                    std::erase_if(caches.inviteList, withId);
                    break;
                case FriendAction::delete_: std::erase_if(caches.friendList, withId); break;
            }
            return OptionalText();
        });
}

Routine GameServer::updateFriendWWW(std::vector<std::string> friendList, MorVaneProfileCallback callback) {
    MorvaneConnection::TcpForm form;
    form.AddField("game", session().gameID.value_or(""));
    while (!session().accessToken) co_await nextFrame();
    form.AddField("accessToken", *session().accessToken);
    form.AddField("param", ReplyFields::joined(friendList));
    form.AddField("action", "fb");
    send("friend", std::move(form), std::move(callback),
         [](GameServer&, const Json& reply) { return OptionalText(reply.dump()); });
}

Routine GameServer::GetFacebookFriend() {
    MorvaneConnection::TcpForm form;
    form.AddField("game", session().gameID.value_or(""));
    while (!session().accessToken) co_await nextFrame();
    form.AddField("accessToken", *session().accessToken);
    form.AddField("action", "fb");
    // Shared with the answer, which may come after this routine has gone.
    struct Answer {
        bool arrived = false;
        std::vector<std::string> ids;
    };
    const auto answer = std::make_shared<Answer>();
    MorvaneConnection::platform().signIn.friends(SocialNetwork::facebook, kAllFriends,
                                                 [answer](const FriendsResult& result) {
                                                     answer->arrived = true;
                                                     if (!result.succeeded) return;
                                                     for (const auto& each : result.friends)
                                                         answer->ids.push_back(each.id);
                                                 });
    co_await untilSet(answer->arrived);
    // The ids are made ready for the server, which is not told of them.
    if (!answer->ids.empty()) form.AddField("param", ReplyFields::joined(answer->ids));
}

}  // namespace ovandrel::MorVaneLogin
