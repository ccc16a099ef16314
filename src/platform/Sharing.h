#pragma once

#include <string>

#include "base/Callback.h"
#include "platform/RgbaImage.h"

namespace ovandrel {

/// Pictures that leave the game: a screenshot kept in the player's gallery, a picture shared to a social network.
/// Each answers once with an empty text on success, or what went wrong.
class Sharing {
public:
    using Done = Callback<const std::string&>;

    virtual ~Sharing() = default;

    /// Keeps the picture in the gallery under `name`, a plain file name without folder or extension.
    virtual void saveToGallery(const RgbaImage& picture, const std::string& name, Done done) = 0;
    virtual void share(const RgbaImage& picture, Done done) = 0;
};

}  // namespace ovandrel
