#pragma once

#include <QByteArray>
#include <QStringList>

#include "fuzz/targets/FuzzTargets.h"

namespace velmora::fuzz {

inline QByteArray Bytes(Input input) {
    return QByteArray(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size()));
}

/// The lines that the app logs while it lives, information included; the fuzzers print none of them.
class LogLines {
public:
    LogLines();
    ~LogLines();

    QStringList lines;

private:
    LogLines* outer_;
};

}  // namespace velmora::fuzz
