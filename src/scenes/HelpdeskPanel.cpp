/*
 * Builds the hidden customer service window: a scrolling chat log above a text field and a send
 * button. The controller and the input component share one text list and point at each other. The
 * send button calls the input's OnSubmit, so a message sent by button goes through BugReportInput.
 */
#include "engine/GameObject.h"
#include "flow/support/BugReportController.h"
#include "flow/support/BugReportInput.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/SocialPanels.h"
#include "scenes/Theme.h"
#include "state/LocalizedLabel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextInput.h"
#include "ui/TextList.h"
#include "ui/UiSprite.h"

namespace ovandrel {
namespace {

constexpr Vec2 kPanelSize{680, 1000};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 12;
constexpr Vec2 kLogSize{kInner, 720};
constexpr float kLogAt = 40;
constexpr float kInputAt = -400;
constexpr Vec2 kSendSize{170, Theme::kButtonHeight};
// The field takes what the button and a gap of 16 leave of kInner; placed at opposite ends, the
// two fill the row exactly.
constexpr Vec2 kInputSize{kInner - kSendSize.x - 16, 96};

}  // namespace

GameObject& addHelpdeskPanel(Transform& panels) {
    Theme::PanelParts parts = Theme::panel(panels, "helpdeskPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "customerService");
    Transform& content = parts.content;
    BugReportController& chat = parts.object.addComponent<BugReportController>();

    GameObject& well = SceneParts::placed(content, "chatWell", {0, kLogAt});
    Theme::sprite(well, "card", kLogSize + Vec2(16, 16));
    SocialLayout::List log = SocialLayout::scrollList(content, "chatLog", kLogSize - Vec2(16, 16), {0, kLogAt});
    Label& lines = Theme::label(log.object.transform(), "chatText", "", Theme::kSmallText, {kLogSize.x - 48, 0});
    // The list is 720 - 16 = 704 high, so 352 is its top edge.
    lines.transform().setLocalPosition({0, (kLogSize.y - 16) / 2, 0});
    lines.setMarkup(true);
    TextList& list = log.object.addComponent<TextList>();
    list.setLabel(lines);
    chat.textList = list;

    TextInput& box = SceneParts::inputBox(content, "chatInput", kInputSize, {-kInner / 2 + kInputSize.x / 2, kInputAt});
    box.gameObject().setName("chatField");
    BugReportInput& input = box.gameObject().addComponent<BugReportInput>();
    input.mInput = box;
    input.myController = chat;
    input.textList = list;
    chat.myInput = input;

    Theme::ButtonParts send = SceneParts::button(content, "sendChat", Theme::ButtonColour::green, kSendSize, "send",
                                                 {kInner / 2 - kSendSize.x / 2, kInputAt});
    // The callback keeps a handle, not a reference, and checks it, so a click after the input
    // component is gone does nothing.
    Handle<BugReportInput> sender = input;
    send.button.clicked.connect([sender] {
        if (BugReportInput* each = sender.get()) each->OnSubmit();
    });
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
