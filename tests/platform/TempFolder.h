#pragma once

#include <filesystem>
#include <string>

namespace ovandrel::testing {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::string read(const std::string& name) const;
    void write(const std::string& name, const std::string& contents) const;

private:
    std::filesystem::path path_;
};

}  // namespace ovandrel::testing
