/*
 * Finds or makes the data folder and claims it for this process with a lock on a file inside it.
 * open makes the path absolute, creates what is missing, takes the lock without waiting and passes
 * the open descriptor to the object it returns. From then on the descriptor is the claim: it moves
 * along with the object, and closing it gives the folder up.
 */
#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/desktop/UserFolders.h"

namespace ovandrel {
namespace {

constexpr const char* kLockName = "lock";
constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr mode_t kOwnerOnlyFile = 0600;

[[noreturn]] void refuse(const std::string& message) {
    throw std::runtime_error(message);
}

void makeFolder(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return;
    // Parents get the usual permissions; only the last folder is made with the owner-only mode. A
    // folder that already exists keeps the mode it has.
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), error);
    // EEXIST may mean that another process has just made the folder, or that a plain file has the
    // name; the check below tells the two apart.
    if (::mkdir(path.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) {
        refuse("Cannot make the data folder " + path.string() + ": " + std::strerror(errno));
    }
    if (!std::filesystem::is_directory(path, error)) refuse("The data folder " + path.string() + " is not a folder");
}

}  // namespace

DataFolder DataFolder::open(const std::optional<std::filesystem::path>& given) {
    const std::filesystem::path path = std::filesystem::absolute(given.value_or(UserFolders::gameData()));
    makeFolder(path);

    const std::filesystem::path lockPath = path / kLockName;
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    if (lock < 0) refuse("Cannot use the data folder " + path.string() + ": " + std::strerror(errno));
    // The lock counts, not the file: a lock file left behind by an ended process does not stop the
    // next start, as the system drops the lock with its descriptor.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(lock);
        if (reason == EWOULDBLOCK) {
            refuse("Another copy of the game is already using the data folder " + path.string() +
                   ". Close it first, or give this one another folder with --data.");
        }
        refuse("Cannot lock the data folder " + path.string() + ": " + std::strerror(reason));
    }
    return DataFolder(path, lock);
}

// The source is left with -1, so that its destructor does not close the descriptor that now
// belongs here.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::exchange(other.lock_, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        if (lock_ >= 0) ::close(lock_);
        path_ = std::move(other.path_);
        lock_ = std::exchange(other.lock_, -1);
    }
    return *this;
}

DataFolder::~DataFolder() {
    // Closing the descriptor releases the lock.
    if (lock_ >= 0) ::close(lock_);
}

}  // namespace ovandrel
