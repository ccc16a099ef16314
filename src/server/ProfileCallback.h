#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "platform/RgbaImage.h"

namespace ovandrel::MorVaneLogin {

/// A text that may be absent, as the error and the message of a reply.
using OptionalText = std::optional<std::string>;

/// The answer of every server request: an error (none on success) and a message (a reply text, a value, or none).
using MorVaneProfileCallback = Callback<OptionalText, OptionalText>;
/// A profile picture, or the reason there is none.
using MorVanePictureCallback = Callback<OptionalText, const RgbaImage&>;
using MorVaneFbInviteCallback = Callback<OptionalText, const std::vector<std::string>&>;

}  // namespace ovandrel::MorVaneLogin
