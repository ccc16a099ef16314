/*
 * Shows the account's id and password and saves a picture of the screen. The labels are filled
 * from GameServer each time the panel is enabled, so setLabels has to come first; SaveToGallery
 * captures the display, and saved() logs the outcome.
 */
#include "flow/PassPanel.h"

#include <cstring>

#include "base/Log.h"
#include "engine/Display.h"
#include "platform/Platform.h"
#include "server/GameServer.h"
#include "ui/Label.h"

namespace ovandrel {
namespace {

RgbaImage screenPicture() {
    RgbaImage picture;
    Display* display = Display::current();
    // Without a display the result is a picture with no pixels.
    if (!display) return picture;
    const Image shot = display->capture();
    picture.width = shot.width;
    picture.height = shot.height;
    // Each captured element is four bytes: 100 by 50 pixels give 5000 elements and 20000 bytes.
    picture.pixels.resize(shot.rgba.size() * 4);
    // The capture holds its bytes in red, green, blue, opacity order already.
    std::memcpy(picture.pixels.data(), shot.rgba.data(), picture.pixels.size());
    return picture;
}

}  // namespace

void PassPanel::setLabels(Label& idLabel, Label& passLabel) {
    id = idLabel;
    pass = passLabel;
}

void PassPanel::onEnable() {
    const MorVaneLogin::PlayerInfo player = MorVaneLogin::GameServer::playerInfo();
    if (Label* label = id.get()) label->setText(player.pid);
    if (Label* label = pass.get()) label->setText(player.pass);
}

void PassPanel::SaveToGallery() {
    // The prefix opens a bracket that the time format closes.
    const std::string name = kPictureName + Platform::current().clock.localNow().format(kPictureTime);
    Platform::current().sharing.saveToGallery(screenPicture(), name, bound(&PassPanel::saved));
}

void PassPanel::saved(const std::string& error) {
    if (error.empty())
        logs::info("Saved");
    else
        logs::info("Failed: {}", error);
}

}  // namespace ovandrel
