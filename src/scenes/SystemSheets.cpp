/*
 * Builds two hidden panels under one root and ties each to the component that runs it. Both
 * builders take the same path: the panel and its widgets first, then the component on the panel's
 * own object, then setParts to hand it the widgets, and install as the last step. The buttons'
 * clicks go straight to the component's own methods, so no state is kept here.
 */
#include "scenes/SystemSheets.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/SignInSheet.h"
#include "flow/SystemDialog.h"
#include "scenes/SceneParts.h"
#include "scenes/Theme.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace ovandrel {
namespace {

using Colour = Theme::ButtonColour;

constexpr float kInner = SceneParts::kSheetInner;
// Two of these fit side by side: centred at -130 and 130 they leave a gap of 20, from -10 to 10,
// and span 500 in all.
constexpr Vec2 kHalfButton{240, Theme::kButtonHeight};
constexpr Vec2 kInput = SceneParts::kInputBox;
// At this height the buttons reach from -182 to -78, clear of the message box, which ends at -30
// (60 less half of 180).
constexpr float kAnswersAt = -130;

void signInSheet(Transform& root) {
    Theme::PanelParts panel = SceneParts::hiddenPanel(root, "signInSheet", SceneParts::kSheetSize, nullptr, false);
    SceneParts::localize(panel.title, "fbLogin");
    // Four lines of the note in the longest language, and the caption and the box for the name below them.
    Label& standIn =
        SceneParts::text(panel.content, "standInNote", "standInNote", Theme::kBodyText, {kInner, 150}, {0, 180});
    standIn.setLineGap(4);
    standIn.setColor(Theme::kTextSoft);
    SceneParts::text(panel.content, "signInCaption", "nameHint", Theme::kSmallText, {kInner, 36}, {0, 72});
    TextInput& name = SceneParts::inputBox(panel.content, "signInName", kInput, {0, 0});
    name.setLimit(SceneParts::kNameLimit);
    SignInSheet& sheet = panel.object.addComponent<SignInSheet>();
    sheet.setParts(panel.title, name);
    // The accepting button stands on the right here, the reverse of the dialog below, so the two
    // pairs can't share one layout as they are.
    Theme::ButtonParts ok =
        SceneParts::button(panel.content, "signInOk", Colour::green, kHalfButton, "ok", {130, -170});
    ok.button.clicked.connect(bindTo(sheet, &SignInSheet::accept));
    Theme::ButtonParts cancel =
        SceneParts::button(panel.content, "signInCancel", Colour::cream, kHalfButton, "close", {-130, -170});
    cancel.button.clicked.connect(bindTo(sheet, &SignInSheet::cancel));
    sheet.install();
}

// The answers are the alert's own words: the accepting one on the left, as in the game's own questions.
void systemDialog(Transform& root) {
    Theme::PanelParts panel = SceneParts::hiddenPanel(root, "systemDialog", SceneParts::kAlertSize, nullptr, false);
    // The message and both captions start empty; the dialog gets them through setParts, together
    // with the title.
    Label& message = Theme::label(panel.content, "systemMessage", "", Theme::kBodyText + 4, {kInner, 180});
    message.transform().setLocalPosition({0, 60, 0});
    message.setLineGap(4);
    Theme::ButtonParts accept = Theme::button(panel.content, "systemAccept", Colour::green, kHalfButton, "");
    accept.object.transform().setLocalPosition({-130, kAnswersAt, 0});
    Theme::ButtonParts decline = Theme::button(panel.content, "systemDecline", Colour::cream, kHalfButton, "");
    decline.object.transform().setLocalPosition({130, kAnswersAt, 0});
    SystemDialog& dialog = panel.object.addComponent<SystemDialog>();
    dialog.setParts({panel.title, message, accept.label, decline.label});
    accept.button.clicked.connect(bindTo(dialog, &SystemDialog::accept));
    decline.button.clicked.connect(bindTo(dialog, &SystemDialog::decline));
    dialog.install();
}

}  // namespace

void addSystemSheets(Transform& root) {
    signInSheet(root);
    systemDialog(root);
}

}  // namespace ovandrel
