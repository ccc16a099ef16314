#pragma once

#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "platform/TempFolder.h"

namespace ovandrel::testing {

/// A resource folder of the test's own, with just the tables that the test writes into it.
class ResourceFolder {
public:
    ResourceFolder() { Resources::setRoot(folder_.path()); }

    /// Writes the resource `name` ("Text/en") as a JSON file.
    void table(const std::string& name, const std::string& json) const {
        const std::string file = name + ".json";
        std::filesystem::create_directories((folder_ / file).parent_path());
        folder_.write(file, json);
    }

private:
    TempFolder folder_;
};

}  // namespace ovandrel::testing
