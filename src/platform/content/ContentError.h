#pragma once

#include <stdexcept>

#include <QString>

namespace velmora {

/// Something is wrong with a content file. The message reads "file: field: problem".
class ContentError : public std::runtime_error {
public:
    ContentError(const QString& file, const QString& field, const QString& problem)
        : std::runtime_error((file + ": " + (field.isEmpty() ? "" : field + ": ") + problem).toStdString()) {}
};

}  // namespace velmora
