#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class Label;
class MailPanel;
class UiSprite;

/// One row of the mail list: the subject and the unread mark. A clean tap opens the mail in the reading pane; a
/// finger that drags the list opens nothing.
class MailButton : public Component {
public:
    /// Longer subjects are shortened to `kSubjectKept` characters and "...".
    static constexpr std::size_t kLongestSubject = 12;
    static constexpr std::size_t kSubjectKept = 10;

    Handle<Label> subjectLabel;
    /// The unread mark.
    Handle<GameObject> readLabel;
    Handle<MailPanel> mailPanel;
    int mailIndex = 0;
    bool ispressing = false;
    Handle<UiSprite> mySprite;

    void setup(const std::string& subject, bool read, int index);

    void onPress(bool pressed) override;
    void onDrag(Vec2 step) override;

protected:
    void start() override;

private:
    float travelled_ = 0;
};

}  // namespace ovandrel
