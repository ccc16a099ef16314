#pragma once

#include <map>

#include "platform/Files.h"

namespace ovandrel {

/// Data-folder files in memory, for tests, with the same refusals as the real folder.
class ScriptedFiles final : public Files {
public:
    using Contents = std::map<std::string, std::string, std::less<>>;

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;

    /// While set, every write fails as on a full disk.
    void failWrites(bool fail) { failing_ = fail; }
    const Contents& contents() const { return files_; }

private:
    Contents files_;
    bool failing_ = false;
};

}  // namespace ovandrel
