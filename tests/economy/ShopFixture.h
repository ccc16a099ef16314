#pragma once

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "server/GameServer.h"
#include "state/ItemCost.h"
#include "state/SaveData.h"
#include "support/NewFarm.h"
#include "ui/Label.h"
#include "widgets/ConfirmationWindow.h"
#include "widgets/Loading.h"
#include "widgets/TextEffect.h"

namespace ovandrel::testing {

/// A new farm whose player can be given currency on the server as well as in the save, as a mail would.
class ShopFixture : public NewFarm {
protected:
    explicit ShopFixture(std::string language = "en") : NewFarm(std::move(language)) {}

    /// Adds to the balance on the server and in the save.
    void give(InGameCurrency currency, int amount, const std::string& key) {
        bool answered = false;
        MorVaneLogin::GameServer::statsQuery({MorVaneLogin::StatsAction::earn, key, amount},
                                             [&answered](MorVaneLogin::OptionalText error, MorVaneLogin::OptionalText) {
                                                 EXPECT_FALSE(error) << *error;
                                                 answered = true;
                                             });
        for (int frame = 0; frame < 600 && !answered; ++frame) player.wait(1.0 / 60);
        ASSERT_TRUE(answered);
        SaveData::earnCurrency(currency, amount);
    }

    static SaveData& save() { return SaveData::instance(); }

    /// The object at `path` below the shown object `parent`, shown or not.
    static GameObject* below(const std::string& parent, const std::string& path) {
        GameObject* holder = GameObject::find(parent);
        Transform* found = holder ? holder->transform().find(path) : nullptr;
        if (!found) ADD_FAILURE() << parent << " has no " << path;
        return found ? &found->gameObject() : nullptr;
    }
    static std::string textBelow(const std::string& parent, const std::string& path) {
        GameObject* object = below(parent, path);
        const Label* label = object ? object->getComponent<Label>() : nullptr;
        return label ? label->text() : std::string();
    }
    static bool shownBelow(const std::string& parent, const std::string& path) {
        GameObject* object = below(parent, path);
        return object && object->activeInHierarchy();
    }

    /// Whether a floating text shows `text` now.
    static bool floating(const std::string& text) {
        const auto& labels = TextEffect::instance()->labels();
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const Handle<Label>& label) { return label && label->text() == text; });
    }

    static bool asking() { return ConfirmationWindow::instance() && ConfirmationWindow::instance()->open(); }
    static bool busy() { return Loading::instance() && Loading::instance()->showing(); }
};

}  // namespace ovandrel::testing
