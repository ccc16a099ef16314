#pragma once

#include <string>

#include "base/Callback.h"

namespace ovandrel {

/// A dialog of the system's own, with a title, a message and two buttons.
struct Alert {
    std::string title;
    std::string message;
    std::string accept;
    std::string decline;
};

/// The system's dialogs. Each alert is answered once: true for the accepting button, false for the other.
class Alerts {
public:
    virtual ~Alerts() = default;

    virtual void show(const Alert& alert, Callback<bool> answer) = 0;
};

}  // namespace ovandrel
