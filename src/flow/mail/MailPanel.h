#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"
#include "flow/mail/ClientReward.h"
#include "server/ProfileCallback.h"
#include "server/Records.h"

namespace ovandrel {

class Button;
class ButtonURL;
class GameObject;
class Label;
class MailController;
class ScrollView;

/// The reading pane of the mail box: one mail with its sender, subject, date and text, all of it (the text scrolls),
/// its link or its attachment, and the buttons that delete the mail and collect the attachment.
class MailPanel : public Component {
public:
    using OptionalText = MorVaneLogin::OptionalText;

    /// The characters of the server's date that make the day.
    static constexpr std::size_t kDateLength = 10;

    Handle<MailController> mailController;
    Handle<Label> mailbodyLabel;
    /// The card behind the mail's text, put away while the pane is blank so that no empty box shows.
    Handle<GameObject> bodyWell;
    /// The scroll view of the mail's text, back at its top for each mail.
    Handle<ScrollView> bodyScroll;
    Handle<GameObject> attachment;
    Handle<Label> attachmentLabel;
    Handle<Button> collectButton;
    Handle<Label> collectLabel;
    Handle<Button> delButton;
    Handle<ButtonURL> urlButton;
    /// The server id of the mail on show.
    int mailID = 0;
    ClientReward reward;
    /// A collect request was sent for the mail on show.
    bool collecting = false;

    void setup(int index);
    void turnBlank();
    void deleteMail();
    void OnConfirmDelete(bool result);
    void collectReward();
    void OnRewardCollected(OptionalText error, OptionalText message);
    void OnMailUpdated(OptionalText error, OptionalText message);

protected:
    void awake() override;
    void start() override;

private:
    void showAttachment(const MorVaneLogin::Mail& mail);
    void showCollected();
    /// Puts the lamb that the server has just given on the farm, and shows it.
    void welcomeLamb();

    // The mail whose attachment is on its way, and what it carries: the pane may show another mail by then.
    int collectingMail_ = 0;
    ClientReward collectingReward_;
};

}  // namespace ovandrel
