/*
 * Gives a test a temporary folder as the root of Resources, into which it writes the files it
 * needs, and deletes the folder with everything in it when the object goes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Resources.h"

namespace ovandrel {

/// A resource folder of its own for one test, removed afterwards.
class ArtFolder {
public:
    // The random number keeps the folders of tests running side by side apart.
    ArtFolder()
        : root_(std::filesystem::temp_directory_path() / ("ovandrel-art-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(root_);
        Resources::setRoot(root_);
    }
    ~ArtFolder() { std::filesystem::remove_all(root_); }

    // The name may contain folders, which are made as needed. The stream is a temporary, so the
    // file is closed and complete when write returns. Binary mode keeps line ends as given.
    void write(const std::string& name, const std::string& text) const {
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    /// A plain square drawing of one colour, `size` units across.
    void square(const std::string& name, const std::string& color, int size = 70) const {
        const std::string side = std::to_string(size);
        write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                        "\"><rect x=\"0\" y=\"0\" width=\"" + side + "\" height=\"" + side + "\" fill=\"" + color +
                        "\"/></svg>");
    }

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace ovandrel
