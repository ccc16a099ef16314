/*
 * Replaces a file in one step and reads one back whole, handing errors back as text that names the
 * step, the path and the system's reason. A write moves through fixed stages: the bytes go to the
 * temporary, are flushed and closed, the rename puts them under the target's name, and the folder
 * is flushed last. The first stage to fail decides the message, and once the temporary is open, a
 * failure up to the rename also deletes it.
 */
#include "platform/desktop/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ovandrel {
namespace {

constexpr mode_t kOwnerOnly = 0600;

// Reads errno, so it has to run before a later call such as close can change it.
std::string failure(std::string_view step, const std::filesystem::path& path) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: if 4 of 10 are written, the view shrinks to
        // the last 6 and the loop goes round again.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder that holds the name is on the disk too.
std::string syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure("cannot open folder", folder);
    const bool synced = ::fsync(fd) == 0;
    std::string error = synced ? "" : failure("cannot flush folder", folder);
    ::close(fd);
    return error;
}

}  // namespace

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appended, not swapped for the extension: "save.dat" gives "save.dat.tmp". Staying in the
    // target's folder keeps the rename within one file system.
    temporary += ".tmp";
    return temporary;
}

std::string AtomicFile::write(const std::filesystem::path& target, std::string_view bytes) {
    const std::filesystem::path temporary = temporaryFor(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return failure("cannot create", temporary);

    std::string error;
    // The mode given to open counts only when the file is created, so a temporary left from an
    // earlier run would keep its old permissions without this.
    if (::fchmod(fd, kOwnerOnly) != 0) {
        error = failure("cannot restrict", temporary);
    } else if (!writeAll(fd, bytes)) {
        error = failure("cannot write", temporary);
    } else if (::fsync(fd) != 0) {
        error = failure("cannot flush", temporary);
    }
    if (::close(fd) != 0 && error.empty()) error = failure("cannot close", temporary);
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) error = failure("cannot replace", target);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // A bare name such as "save" has an empty parent path, which open would reject; "." stands for
    // the current folder.
    return syncFolder(target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path());
}

std::optional<std::string> AtomicFile::read(const std::filesystem::path& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = failure("cannot open", path);
        return std::nullopt;
    }
    std::string contents;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = failure("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return contents;
}

}  // namespace ovandrel
