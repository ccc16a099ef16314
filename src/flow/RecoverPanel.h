#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class TextInput;

/// The account id and password inputs that the recovery button reads. The id keeps its digits only, so that an id
/// typed or pasted as the pass shows it, with its dots, still reads as the nine digits.
class RecoverPanel : public Component {
public:
    static RecoverPanel* instance() { return _instance.get(); }

    void setInputs(TextInput& id, TextInput& pass);
    std::string idText() const;
    std::string passText() const;

    /// `text` without anything but the digits 0 to 9.
    static std::string digitsOf(std::string_view text);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void keepDigits(const std::string& text);

    static inline Handle<RecoverPanel> _instance;
    Handle<TextInput> id;
    Handle<TextInput> pass;
};

}  // namespace ovandrel
