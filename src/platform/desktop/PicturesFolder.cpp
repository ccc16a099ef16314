/*
 * Turns a picture into a PNG and stores it under a new name in the pictures folder. Both public
 * requests run `write` through `answer`, which turns its exceptions into the error text given to
 * `done`; an empty text means success. Code that calls `write` directly gets the exceptions
 * themselves.
 */
#include "platform/desktop/PicturesFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "base/Log.h"
#include "platform/PngCodec.h"

namespace ovandrel {
namespace {

constexpr mode_t kPictureMode = 0644;
constexpr int kMostCopies = 1000;

// The name must stay a single path component: a slash would lead into another folder, and a zero
// byte would cut the path short where `open` reads it as a C string.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Opens a new file, never one that exists: "name.png", then "name (2).png" and so on.
int createFresh(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& path) {
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        // With "Cat.png" and "Cat (2).png" taken, the third round tries "Cat (3).png".
        path = folder / (copy == 1 ? name + ".png" : fmt::format("{} ({}).png", name, copy));
        // O_EXCL makes the check and the creation one step, so two programs that save the same
        // name at once cannot end up with the same file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPictureMode);
        // Only a taken name is worth another number; any other error ends the search, with errno
        // left for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void answer(const Sharing::Done& done, const char* what, const std::function<std::filesystem::path()>& work) {
    try {
        const std::filesystem::path path = work();
        logs::info("{} {}", what, path.string());
        done("");
    } catch (const std::exception& failure) {
        logs::warning("Picture not saved: {}", failure.what());
        done(failure.what());
    }
}

}  // namespace

std::filesystem::path PicturesFolder::write(const RgbaImage& picture, const std::string& name) const {
    if (!plainName(name)) throw std::runtime_error("\"" + name + "\" is not a plain file name");
    const auto png = PngCodec::encode(picture);
    if (!png) throw std::runtime_error("the picture is empty or malformed");
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    if (made) throw std::runtime_error("cannot make " + folder_.string() + ": " + made.message());

    std::filesystem::path path;
    const int fd = createFresh(folder_, name, path);
    if (fd < 0) throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
    std::string_view left = *png;
    while (!left.empty()) {
        const ssize_t written = ::write(fd, left.data(), left.size());
        // An interrupted call wrote nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        // One call may take only part of the bytes: if 4096 of 10000 are written, the next round
        // offers the remaining 5904.
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    // Closing can change errno, so the cause of a failed write is kept first.
    const int reason = errno;
    // Some file systems report a failed write only on close, so both are checked before the file
    // counts as saved.
    if (::close(fd) != 0 || !left.empty()) {
        ::unlink(path.c_str());
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(left.empty() ? errno : reason));
    }
    return path;
}

void PicturesFolder::saveToGallery(const RgbaImage& picture, const std::string& name, Done done) {
    answer(done, "Picture saved to", [&] { return write(picture, name); });
}

void PicturesFolder::share(const RgbaImage& picture, Done done) {
    const std::string name = "Ovandrel " + clock_.localNow().format("yyyy-MM-dd HH.mm.ss");
    answer(done, "Shared picture saved to", [&] { return write(picture, name); });
}

}  // namespace ovandrel
