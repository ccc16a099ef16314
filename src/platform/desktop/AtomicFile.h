#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ovandrel {

/// Reading and writing a file whole. A write goes to a temporary file beside the target, is flushed to the disk and
/// then renamed over it, so that a full disk or a kill at any moment leaves either the old contents or the new.
class AtomicFile {
public:
    /// Empty on success, else what went wrong; the previous contents then stay as they were. A new file is readable
    /// by the owner only.
    static std::string write(const std::filesystem::path& target, std::string_view bytes);

    /// The whole contents, or nothing with `error` set.
    static std::optional<std::string> read(const std::filesystem::path& path, std::string& error);

    /// Where a write keeps its bytes until the rename.
    static std::filesystem::path temporaryFor(const std::filesystem::path& target);
};

}  // namespace ovandrel
