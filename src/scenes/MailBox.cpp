/*
 * Builds the hidden mailbox window, with the mail list at the top, the reading pane below it, and
 * the attachment and buttons at the bottom. MailController and MailPanel sit on the same window
 * object; the pane points at the controller, and the first row points at the pane. Rows come from
 * a named template, and the controller gets both the template's name and the first instance made
 * from it.
 */
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "flow/mail/MailButton.h"
#include "flow/mail/MailController.h"
#include "flow/mail/MailPanel.h"
#include "scenes/SceneParts.h"
#include "scenes/SocialLayout.h"
#include "scenes/SocialPanels.h"
#include "scenes/Theme.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/RowLayout.h"
#include "ui/ScrollView.h"
#include "ui/TouchArea.h"
#include "ui/UiSprite.h"
#include "widgets/ButtonURL.h"

namespace ovandrel {
namespace {

constexpr const char* kRowTemplate = "Interface/MailRow";
constexpr Vec2 kPanelSize{680, 1100};
constexpr float kInner = kPanelSize.x - 2 * Theme::kPadding - 12;
constexpr float kRowHeight = 96;
constexpr Vec2 kRowSize{kInner - 8, kRowHeight - 10};
constexpr float kMark = 36;
constexpr Vec2 kListSize{kInner, kRowHeight * 3.5f};
// The list is 3.5 * 96 = 336 high, so the fourth row shows only half. Around y = 300 it spans 132
// to 468, clear of the body well, whose top is at -70 + 173 = 103.
constexpr float kListAt = 300;
constexpr Vec2 kBodySize{kInner - 16, 330};
constexpr float kBodyAt = -70;
constexpr Vec2 kAttachmentSize{kInner, 130};
constexpr float kAttachmentAt = -330;
constexpr Vec2 kCollectSize{180, Theme::kButtonHeight};
constexpr float kButtonsAt = -460;
constexpr float kButtonWidth = 260;
constexpr float kButtonGap = 24;

// This is the row template's builder. It links the button only to parts within the row; the
// reading pane is not known here and is set on the first row by addMailBox.
void buildRow(GameObject& row) {
    UiSprite& face = Theme::sprite(row, "card", kRowSize);
    row.addComponent<TouchArea>().setCompact(true);
    MailButton& button = row.addComponent<MailButton>();
    button.mySprite = face;
    GameObject& mark = SceneParts::placed(row.transform(), "unread", {-kRowSize.x / 2 + 20 + kMark / 2, 0});
    Theme::sprite(mark, "red_dot", Vec2(kMark));
    button.readLabel = mark;
    // The dot ends 20 + 36 = 56 units from the row's left edge and the text starts at 72. The
    // subject ends 24 before the right edge, and its position is the midpoint of these two bounds.
    const float left = -kRowSize.x / 2 + 36 + kMark;
    Label& subject = Theme::label(row.transform(), "subject", "", Theme::kBodyText, {kRowSize.x / 2 - 24 - left, 48});
    subject.transform().setLocalPosition({(left + kRowSize.x / 2 - 24) / 2, 0, 0});
    subject.setAlignment(TextAlign::left);
    // Markup is off so that tags in a subject appear as typed.
    subject.setMarkup(false);
    button.subjectLabel = subject;
}

MailPanel& addReadingPane(Transform& content, GameObject& window) {
    MailPanel& pane = window.addComponent<MailPanel>();
    GameObject& well = SceneParts::placed(content, "bodyWell", {0, kBodyAt});
    Theme::sprite(well, "card", kBodySize + Vec2(16, 16));
    pane.bodyWell = well;
    SocialLayout::List body = SocialLayout::scrollList(content, "mailBody", kBodySize - Vec2(24, 24), {0, kBodyAt});
    Label& text = Theme::label(body.object.transform(), "mailText", " ", Theme::kBodyText, {kBodySize.x - 32, 0});
    text.transform().setLocalPosition({0, (kBodySize.y - 24) / 2, 0});
    // With the pivot at its top centre and a height that follows the text, the label grows
    // downwards from 153, the top edge of the list, which is 306 high.
    text.setPivot({0.5f, 1});
    text.setOverflow(Overflow::resizeHeight);
    text.setAlignment(TextAlign::left);
    text.setMarkup(false);
    pane.mailbodyLabel = text;
    pane.bodyScroll = body.scroll;

    GameObject& attachment = SceneParts::placed(content, "attachment", {0, kAttachmentAt});
    Theme::sprite(attachment, "card", kAttachmentSize);
    // The 64 units are margins: 24 left of the text, 24 between text and button, and 16 right of
    // the button.
    const float textWidth = kAttachmentSize.x - kCollectSize.x - 64;
    Label& what = Theme::label(attachment.transform(), "attachmentText", "", Theme::kBodyText, {textWidth, 104});
    what.transform().setLocalPosition({-kAttachmentSize.x / 2 + 24 + textWidth / 2, 0, 0});
    what.setAlignment(TextAlign::left);
    what.setOverflow(Overflow::shrinkContent);
    pane.attachment = attachment;
    pane.attachmentLabel = what;
    Theme::ButtonParts collect =
        Theme::button(attachment.transform(), "collect", Theme::ButtonColour::green, kCollectSize, "");
    collect.object.transform().setLocalPosition({kAttachmentSize.x / 2 - 16 - kCollectSize.x / 2, 0, 0});
    pane.collectButton = collect.button;
    pane.collectLabel = collect.label;

    // The link and the delete button come and go with the mail on show; the row keeps the shown ones centred.
    GameObject& row = SceneParts::placed(content, "mailButtons", {0, kButtonsAt});
    row.addComponent<RowLayout>().spacing = kButtonWidth + kButtonGap;
    // ButtonURL is the press component here, so the link needs only a face, whereas the delete
    // button is a finished one.
    Theme::FaceParts link = SceneParts::face(row.transform(), "openLink", Theme::ButtonColour::blue,
                                             {kButtonWidth, Theme::kButtonHeight}, "openLink", Vec2(0));
    ButtonURL& url = link.object.addComponent<ButtonURL>();
    static_cast<PressTint&>(url).setTarget(link.face);
    pane.urlButton = url;
    Theme::ButtonParts remove = SceneParts::button(row.transform(), "deleteMail", Theme::ButtonColour::red,
                                                   {kButtonWidth, Theme::kButtonHeight}, "delete", Vec2(0));
    pane.delButton = remove.button;
    return pane;
}

}  // namespace

GameObject& addMailBox(Transform& panels) {
    // Building the window again finds the name taken and keeps the builder already registered.
    if (!Templates::has(kRowTemplate)) Templates::add(kRowTemplate, buildRow);
    Theme::PanelParts parts = Theme::panel(panels, "mailPanel", kPanelSize, "");
    SceneParts::localize(parts.title, "mailbox");
    MailController& list = parts.object.addComponent<MailController>();
    MailPanel& pane = addReadingPane(parts.content, parts.object);
    pane.mailController = list;

    SocialLayout::List rows = SocialLayout::scrollList(parts.content, "mailList", kListSize, {0, kListAt});
    GameObject* first = Templates::instantiate(kRowTemplate, Vec3(0), &rows.object.transform());
    first->setName("mailRow0");
    // The centre lands at 168 - 48 = 120, so the first row's slot touches the top of the list.
    first->transform().setLocalPosition({0, kListSize.y / 2 - kRowHeight / 2, 0});
    // The MailButton fetched here is the one buildRow adds, so the two have to stay in step.
    first->getComponent<MailButton>()->mailPanel = pane;
    list.buttonTemplate = first;
    list.rowTemplate = kRowTemplate;
    list.scrollView = rows.object;
    list.buttonHeight = kRowHeight;
    parts.object.setActive(false);
    return parts.object;
}

}  // namespace ovandrel
