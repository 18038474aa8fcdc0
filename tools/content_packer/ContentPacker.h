#pragma once

#include <stdexcept>

#include <QString>

namespace velmora {

/// Turns a company folder into the static files of a content host: index.json, which names every address and the
/// files it needs by their SHA-256, index.hash, which holds the SHA-256 of index.json, and files/<sha256>.
///
/// Every product file under products/ becomes the address of its Label; the inscription catalog that company.json
/// names becomes the address given here. A file that several addresses need is stored once. What a file needs is
/// found by its contents: every text in a JSON file, and in the JSON of a binary glTF, that names a file of the
/// folder. Packing into a folder that holds an earlier packing keeps its files, so that a host that is updated by
/// copying serves old and new clients alike.
struct PackSettings {
    QString companyFolder;
    QString outputFolder;
    QString lettoraAddress = "Lettora_Runtime";
};

struct PackResult {
    int addresses = 0;
    int files = 0;
    qint64 bytes = 0;
};

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws PackError, naming the file at fault.
PackResult PackContent(const PackSettings& settings);

}  // namespace velmora
