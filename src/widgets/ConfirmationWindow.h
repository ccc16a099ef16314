#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/Component.h"
#include "state/ItemCost.h"

namespace ovandrel {

class GameObject;
class Label;
class UiSprite;

/// The one yes-or-no question of the game, asked before anything that costs currency or cannot be undone: plainly,
/// or with the price beside a coin or gem. The answer goes to the caller's callback once the window has closed.
/// A second question while one is open replaces it; only its callback is answered.
class ConfirmationWindow : public Component {
public:
    struct Parts {
        GameObject& window;
        Label& description;
        Label& halfDes;
        Label& priceLabel;
        UiSprite& gem;
        UiSprite& coin;
    };
    void setParts(const Parts& parts);

    static ConfirmationWindow* instance() { return _instance.get(); }

    static void Create(const std::string& text, GenericCallback<bool> callback);
    /// `costOverrideDescription` stands in place of the amount when given.
    static void Create(const std::string& text, ItemCost cost, GenericCallback<bool> callback,
                       std::optional<std::string> costOverrideDescription = std::nullopt);
    /// Closes the window with an answer; nothing when no question is open.
    static void Confirm(bool confirm);

    bool open() const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void ask(const std::string& plain, const std::string& priced, const std::string& price, bool coin, bool gem,
             GenericCallback<bool> callback);

    static inline Handle<ConfirmationWindow> _instance;

    Handle<GameObject> window;
    Handle<Label> description;
    Handle<Label> halfDes;
    Handle<Label> priceLabel;
    Handle<UiSprite> gem;
    Handle<UiSprite> coin;
    GenericCallback<bool> cb;
};

}  // namespace ovandrel
