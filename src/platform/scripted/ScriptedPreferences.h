#pragma once

#include "platform/Preferences.h"

namespace ovandrel {

/// Preferences in memory, for tests: they can be given starting entries, made to fail to store, and asked what was
/// stored last.
class ScriptedPreferences final : public Preferences {
public:
    ScriptedPreferences() = default;
    explicit ScriptedPreferences(Entries initial) : Preferences(std::move(initial)), stored_(entries()) {}

    /// While set, every store fails as on a full disk.
    void failStores(bool fail) { failing_ = fail; }

    /// What the last successful flush stored: what a restart would find.
    const Entries& stored() const { return stored_; }
    int storeCount() const { return stores_; }

protected:
    bool store(const Entries& entries) override;

private:
    Entries stored_;
    bool failing_ = false;
    int stores_ = 0;
};

}  // namespace ovandrel
