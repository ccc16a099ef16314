#pragma once

#include <functional>

#include "platform/Alerts.h"

namespace ovandrel {

/// Dialogs drawn in the game's window: each is handed to the presenter that the scenes install, which answers it.
/// Without a presenter an alert is declined at once.
class WindowAlerts final : public Alerts {
public:
    using Presenter = std::function<void(const Alert& alert, Callback<bool> answer)>;

    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    void show(const Alert& alert, Callback<bool> answer) override;

private:
    Presenter presenter_;
};

}  // namespace ovandrel
