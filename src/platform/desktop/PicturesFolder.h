#pragma once

#include <filesystem>

#include "platform/DeviceClock.h"
#include "platform/Sharing.h"

namespace ovandrel {

/// Sharing on a desktop: both the gallery and the social network are the user's pictures folder, where each picture
/// becomes a PNG file. A name already taken gets a number rather than replacing a picture.
class PicturesFolder final : public Sharing {
public:
    PicturesFolder(std::filesystem::path folder, const DeviceClock& clock)
        : folder_(std::move(folder)), clock_(clock) {}

    void saveToGallery(const RgbaImage& picture, const std::string& name, Done done) override;
    void share(const RgbaImage& picture, Done done) override;

    /// Writes the picture and answers where it went, or throws `std::runtime_error`.
    std::filesystem::path write(const RgbaImage& picture, const std::string& name) const;

private:
    std::filesystem::path folder_;
    const DeviceClock& clock_;
};

}  // namespace ovandrel
