/*
 * Turns resource names into paths under one root folder and reads whole files from there. Reading
 * goes through `locate`, so a refused name never reaches the file system.
 */
#include "engine/Resources.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "base/Log.h"
#include "base/ResourceFolder.h"

namespace ovandrel {
namespace {

std::filesystem::path& rootPath() {
    static std::filesystem::path root = resourceFolder();
    return root;
}

// Compares whole path components, so "Art/../x" is refused while "Art/a..b" passes.
bool acceptable(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

}  // namespace

void Resources::setRoot(std::filesystem::path root) {
    // Replaces the object that `root` refers to, so a reference obtained earlier shows the new
    // folder.
    rootPath() = std::move(root);
}

const std::filesystem::path& Resources::root() {
    return rootPath();
}

std::optional<std::filesystem::path> Resources::locate(std::string_view name) {
    if (!acceptable(name)) {
        logs::warning("refused the resource name \"{}\"", name);
        return std::nullopt;
    }
    return rootPath() / name;
}

std::optional<std::string> Resources::read(std::string_view name) {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    // Binary keeps the bytes as stored, without line-end translation. An empty file gives an empty
    // string, not none.
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace ovandrel
