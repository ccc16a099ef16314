#pragma once

#include <string>
#include <vector>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class GameObject;
class MailButton;

/// The mail list: one row for every mail in the player's box, made again each time the box is shown and after a
/// mail is deleted. Rows are kept from one build to the next.
class MailController : public Component {
public:
    /// The first row, whose look the other rows copy from `rowTemplate`.
    Handle<GameObject> buttonTemplate;
    /// The object template the further rows are made from.
    std::string rowTemplate;
    std::vector<Handle<MailButton>> buttons;
    /// The scroll view's object, which parents the rows.
    Handle<GameObject> scrollView;
    /// The distance between rows.
    float buttonHeight = 70;

    void rebuild();

protected:
    void onEnable() override;

private:
    MailButton* rowFor(std::size_t k);
};

}  // namespace ovandrel
