#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class UiSprite;

/// Which way a login button signs the player in.
enum class LoginType { Normal = 0, FB = 1, Google = 2, Register = 3, Recover = 4 };

/// A login button of the title scene: on release it sends its kind of login, and turns the reply into the next step
/// of the boot, one repeat after a failure it cannot name, or the offline alert.
class OvandarLogin : public Component {
public:
    /// The nick of a player who never chose one.
    static constexpr const char* kDefaultName = "Ovander";
    static constexpr int kFirstNameNumber = 1001;
    static constexpr int kLastNameNumber = 9998;
    /// A recovery id has nine digits.
    static constexpr std::size_t kIdLength = 9;

    /// Set while a login runs that must show the new pass afterwards; the boot reads and clears it.
    static inline bool newAccount = false;

    /// "Ovander" and a number drawn from the game's dice.
    static std::string generatedName();

    void setup(LoginType type, GameObject& parentPanel, UiSprite* mySprite = nullptr);
    LoginType type() const { return type_; }

    void onPress(bool pressed) override;
    void PressedBehaviour(bool pressed);
    void loginFinished(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    void RetryLogin();
    void loginFinishedRetry(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);

    /// Copies who the server says the player is into the save, then goes on with the boot.
    static void acceptLogin(const MorVaneLogin::OptionalText& message);

protected:
    void start() override;

private:
    void send(MorVaneLogin::MorVaneProfileCallback callback);
    bool recoveryReady() const;
    std::string recoveryText() const;
    /// Handles the two refusals the player can act on; false for any other error.
    bool refusal(const std::string& error);
    void answer(const MorVaneLogin::OptionalText& error, const MorVaneLogin::OptionalText& message, bool retried);

    LoginType type_ = LoginType::Normal;
    Handle<GameObject> parentPanel;
    Handle<UiSprite> mySprite;
};

}  // namespace ovandrel
