#pragma once

#include <array>
#include <string>

#include "base/Handle.h"
#include "engine/MBehaviour.h"
#include "server/ProfileCallback.h"

namespace ovandrel {

class GameObject;
class Label;
class UiSprite;

/// The controller of the title scene, where every run, restart and logout begins: it sets up the process, loads the
/// save and the texts, checks the version, fetches the server's key, adds the sound scene and offers the login
/// choices. Once a login is done it takes the player, past the new account's pass and the cloud save, to the farm or
/// to the first-run scene.
class OvandarInit : public MBehaviour {
public:
    /// This client's own version number; the server names a higher one when an update is out.
    static constexpr int versionCode = 5;
    static constexpr int kFrameRate = 60;

    struct Parts {
        Label& versionLB;
        Label& idLabel;
        UiSprite& logo;
        /// Logo pictures: Japanese, Traditional Chinese, and one spare.
        std::array<std::string, 3> logoMat;
        /// The quick-login group; its parent holds every login choice.
        GameObject& normalLogin;
        GameObject& newAccount;
        GameObject& passPanel;
        GameObject& offlineAlert;
        GameObject& oldVerAlert;
    };

    static OvandarInit* instance() { return _instance.get(); }

    void setParts(const Parts& parts);

    static void AutoDecideDefaultLanguage();
    void pKeyUpdated(MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText message);
    Routine VersionChecker(std::string gameID);

    /// After a login: merges the server's texts, takes its stats, and goes on to the pass or the cloud save.
    static void StartGame(std::string languagefile);
    /// The login has failed for good; only a restart leaves the offline alert.
    static void OfflineStart(std::string error);
    Routine showPass();
    Routine StartGameC();
    void LoadLevel();
    void Restart();
    void DownloadNewVersion();

    bool soundInited() const { return soundInited_; }
    GameObject* normalLogin() const { return normalLogin_.get(); }
    GameObject* newAccount() const { return newAccount_.get(); }

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    Routine startSequence();
    void showLogo();
    GameObject* loginChoices() const;

    static inline Handle<OvandarInit> _instance;

    Handle<Label> versionLB;
    Handle<Label> idLabel;
    Handle<UiSprite> logo;
    std::array<std::string, 3> logoMat;
    Handle<GameObject> normalLogin_;
    Handle<GameObject> newAccount_;
    Handle<GameObject> passPanel;
    Handle<GameObject> offlineAlert;
    Handle<GameObject> oldVerAlert;
    bool soundInited_ = false;
};

}  // namespace ovandrel
