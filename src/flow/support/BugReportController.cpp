/*
 * Runs the support chat's log. Showing the panel locks the input, clears the log and asks for the
 * conversation; the answer fills the log and unlocks the input. Messages then come in from the
 * input box through `sendQnA`, and the first one answered after each showing adds an automatic
 * reply.
 */
#include "flow/support/BugReportController.h"

#include "base/Reversed.h"
#include "flow/OthersText.h"
#include "flow/support/BugReportInput.h"
#include "server/GameServer.h"
#include "state/Language.h"
#include "state/SaveData.h"
#include "ui/TextList.h"
#include "ui/text/MarkedText.h"

namespace ovandrel {
namespace {

using MorVaneLogin::GameServer;
using TextLocalization::Language;

}  // namespace

std::string BugReportController::redLine(const std::string& text) {
    return "[FF0000]" + text + "[-]";
}

void BugReportController::onEnable() {
    if (BugReportInput* input = myInput.get()) input->setActive(false);
    if (TextList* log = textList.get()) log->clear();
    GameServer::getQnA(bound(&BugReportController::OnQnALoaded));
    firstEnq = true;
}

void BugReportController::OnQnALoaded(OptionalText error, OptionalText /*message*/) {
    // A failed download leaves the input locked until the panel is shown again.
    if (error) return;
    TextList* log = textList.get();
    if (!log) return;
    log->add(redLine(Language::text("bugreportGreet")));
    const auto& talk = GameServer::QnA();
    // Walks the list from its end, so its last entry becomes the top line under the greeting.
    for (const auto& each : Reversed(talk)) {
        const std::string speaker = each.isQuery ? SaveData::instance().playerName : Language::text("customerService");
        // The conversation is shown as it was written, its brackets and all, and never longer than the log holds.
        log->add(MarkedText::plain(speaker) + ": " + OthersText::cut(MarkedText::plain(each.message), kLongestMessage));
    }
    if (BugReportInput* input = myInput.get()) input->setActive(true);
}

void BugReportController::sendQnA(std::string msg) {
    GameServer::sendQnA(std::move(msg), bound(&BugReportController::OnQnASent));
}

void BugReportController::OnQnASent(OptionalText /*error*/, OptionalText /*message*/) {
    // Only one automatic reply per showing: the flag falls here and rises again in `onEnable`.
    if (!firstEnq) return;
    if (TextList* log = textList.get()) log->add(redLine(Language::text("bugreportAutoReply")));
    firstEnq = false;
}

}  // namespace ovandrel
