#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/RgbaImage.h"

namespace ovandrel {

/// Pictures to and from PNG files.
class PngCodec {
public:
    /// The PNG bytes of a valid picture; nothing for an invalid one.
    static std::optional<std::string> encode(const RgbaImage& image);
    /// The picture in PNG bytes, whatever its colour type; nothing when they are not a PNG.
    static std::optional<RgbaImage> decode(std::string_view bytes);
};

}  // namespace ovandrel
