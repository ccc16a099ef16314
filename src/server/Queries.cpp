#include "server/Queries.h"

namespace ovandrel::MorVaneLogin {

std::string_view actionWord(PetAction action) {
    switch (action) {
        case PetAction::updateType: return "updateType";
        case PetAction::updateStatus: return "updateStatus";
        case PetAction::harvest: return "harvest";
        case PetAction::list: break;
    }
    return {};
}

std::string_view actionWord(BuildAction action) {
    switch (action) {
        case BuildAction::upgrade: return "upgrade";
        case BuildAction::destroy: return "destroy";
        case BuildAction::cancel: return "cancel";
        case BuildAction::complete: return "complete";
        case BuildAction::task: return "task";
        case BuildAction::cxltask: return "cxltask";
        case BuildAction::comtask: return "comtask";
        case BuildAction::collect: return "collect";
        case BuildAction::list:
        case BuildAction::listReq: break;
    }
    return {};
}

std::string_view actionWord(StatsAction action) {
    switch (action) {
        case StatsAction::spend: return "spend";
        case StatsAction::set: return "set";
        case StatsAction::earn: return "earn";
    }
    return {};
}

std::string_view actionWord(ItemAction action) {
    switch (action) {
        case ItemAction::sell: return "sell";
        case ItemAction::buy: return "buy";
        case ItemAction::use: return "use";
        case ItemAction::list:
        case ItemAction::listPrice: break;
    }
    return {};
}

std::string_view actionWord(MailAction action) {
    switch (action) {
        case MailAction::SetRead: return "SetRead";
        case MailAction::Delete: return "Delete";
        case MailAction::CollectAttachment: return "CollectAttachment";
    }
    return {};
}

std::string_view actionWord(FriendAction action) {
    switch (action) {
        case FriendAction::suggest: return "suggest";
        case FriendAction::search: return "search";
        case FriendAction::add: return "add";
        case FriendAction::cxlAdd: return "cxlAdd";
        case FriendAction::confirm: return "confirm";
        case FriendAction::delete_: return "delete";
    }
    return {};
}

}  // namespace ovandrel::MorVaneLogin
