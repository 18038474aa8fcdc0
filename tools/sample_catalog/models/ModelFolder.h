#pragma once

#include <filesystem>

#include "Node.h"

namespace velmora {

/// The `models` folder of a company.
class ModelFolder {
public:
    explicit ModelFolder(std::filesystem::path company);

    /// Writes a binary glTF file named after the root, and gives its path within the company. Throws on failure.
    std::string Write(const Node& root) const;

private:
    std::filesystem::path company;
};

}  // namespace velmora
