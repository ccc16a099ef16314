#pragma once

#include <vector>

#include "platform/Alerts.h"

namespace ovandrel {

/// Dialogs that wait for the test to answer them.
class ScriptedAlerts final : public Alerts {
public:
    struct Shown {
        Alert alert;
        Callback<bool> answer;
    };

    void show(const Alert& alert, Callback<bool> answer) override { shown.push_back({alert, std::move(answer)}); }

    std::vector<Shown> shown;
};

}  // namespace ovandrel
