#pragma once

#include <string>

#include "base/Handle.h"
#include "engine/Component.h"

namespace ovandrel {

class Label;

/// Shows a new account its id and password once, and can keep a picture of them in the player's gallery.
class PassPanel : public Component {
public:
    static constexpr const char* kPictureName = "Ovandrel2(";
    static constexpr const char* kPictureTime = "yyyy-MM-dd_HH:mm:ss)";

    void setLabels(Label& id, Label& pass);
    void SaveToGallery();

protected:
    void onEnable() override;

private:
    void saved(const std::string& error);

    Handle<Label> id;
    Handle<Label> pass;
};

}  // namespace ovandrel
