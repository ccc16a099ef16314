#pragma once

#include <string>
#include <utility>

#include "base/Callback.h"

namespace ovandrel {

/// One line of the speaker's dialogue, with what to do when it begins to show.
struct Dialog {
    /// Speaker lines are written in the dialogue's own dark colour.
    static constexpr const char* kSpeakerColour = "[000000]";

    explicit Dialog(const std::string& _content, GenericCallback<bool> _callback = nullptr)
        : content(kSpeakerColour + _content), callback(std::move(_callback)) {}

    std::string content;
    GenericCallback<bool> callback;
};

}  // namespace ovandrel
