/*
 * Puts a name sheet between the desktop's sign-in and whoever asked for it: install registers a
 * presenter, present stores the callback and shows the sheet, and accept, cancel or the sheet's
 * going away end in answer. The waiting flag keeps a request from being answered twice.
 */
#include "flow/SignInSheet.h"

#include "engine/GameObject.h"
#include "platform/Platform.h"
#include "platform/desktop/NameSheetSignIn.h"
#include "state/Language.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace ovandrel {

using TextLocalization::Language;

void SignInSheet::setParts(Label& titleLabel, TextInput& nameInput) {
    title = titleLabel;
    name = nameInput;
    nameInput.submitted.connect(bindTo(*this, [this](const std::string&) { accept(); }));
}

void SignInSheet::install() {
    // With another kind of sign-in the cast gives null and nothing is registered.
    auto* desktop = dynamic_cast<NameSheetSignIn*>(&Platform::current().signIn);
    if (!desktop) return;
    // The presenter holds a handle and not a bare pointer, so a request that comes after the sheet
    // is gone gets an answer without a name.
    desktop->setPresenter([sheet = Handle<SignInSheet>(*this)](SocialNetwork network, Answer answer) {
        if (SignInSheet* shown = sheet.get())
            shown->present(network, std::move(answer));
        else
            answer(std::nullopt);
    });
}

void SignInSheet::present(SocialNetwork network, Answer answer) {
    // A request still open is ended without a name first; otherwise its callback would be
    // overwritten and never run.
    if (waiting) this->answer(std::nullopt);
    pending = std::move(answer);
    waiting = true;
    // Shown first, so that the heading's own text does not cover the network's name.
    gameObject().setActive(true);
    if (Label* heading = title.get())
        heading->setText(Language::text(network == SocialNetwork::facebook ? "fbLogin" : "googleLogin"));
    if (TextInput* input = name.get()) input->setText("");
}

void SignInSheet::accept() {
    const TextInput* input = name.get();
    // An empty name keeps the sheet open and the request pending.
    if (!input || input->text().empty()) return;
    answer(input->text());
}

void SignInSheet::cancel() {
    answer(std::nullopt);
}

void SignInSheet::onDisable() {
    if (waiting) answer(std::nullopt);
}

void SignInSheet::onDestroy() {
    if (waiting) answer(std::nullopt);
}

// The sheet goes before the answer is given, since the answer may ask for the sheet again at once.
void SignInSheet::answer(std::optional<std::string> typed) {
    if (!waiting) return;
    // Lowered before the object is deactivated, since onDisable calls answer again while the flag
    // is up.
    waiting = false;
    const Answer done = std::move(pending);
    pending = {};
    gameObject().setActive(false);
    done(typed);
}

}  // namespace ovandrel
