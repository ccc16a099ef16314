/*
 * Converts between RGBA pixels and PNG bytes in memory through libpng's simplified API. Encoding
 * measures first and then writes; decoding reads the header, checks the dimensions and only then
 * makes room for the pixels.
 */
#include "platform/PngCodec.h"

#include <png.h>

#include <cstring>

namespace ovandrel {
namespace {

// Pictures larger than this are refused rather than allocated.
constexpr png_uint_32 kLargestSide = 16384;

}  // namespace

std::optional<std::string> PngCodec::encode(const RgbaImage& image) {
    if (!image.valid()) return std::nullopt;
    png_image description;
    std::memset(&description, 0, sizeof description);
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width);
    description.height = static_cast<png_uint_32>(image.height);
    description.format = PNG_FORMAT_RGBA;

    png_alloc_size_t size = 0;
    // Without a buffer, this call only reports the size needed.
    if (!png_image_write_to_memory(&description, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    // The second call sets the size to the bytes actually written, so any excess is cut off.
    bytes.resize(size);
    return bytes;
}

std::optional<RgbaImage> PngCodec::decode(std::string_view bytes) {
    png_image description;
    std::memset(&description, 0, sizeof description);
    description.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&description, bytes.data(), bytes.size())) return std::nullopt;
    // The header alone states these sides, so they are checked before memory is set aside. Giving
    // up between begin and finish requires freeing libpng's state.
    if (description.width > kLargestSide || description.height > kLargestSide) {
        png_image_free(&description);
        return std::nullopt;
    }
    // Set after the header is read, because that step fills in the file's own format; this asks
    // libpng to convert to RGBA.
    description.format = PNG_FORMAT_RGBA;
    RgbaImage image{static_cast<int>(description.width), static_cast<int>(description.height)};
    image.pixels.resize(PNG_IMAGE_SIZE(description));
    if (!png_image_finish_read(&description, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&description);
        return std::nullopt;
    }
    return image;
}

}  // namespace ovandrel
