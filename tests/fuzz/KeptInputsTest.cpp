#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include "fuzz/targets/FuzzTargets.h"
#include "support/Support.h"

namespace velmora::fuzz {
namespace {

/// Every input that tests/fuzz/corpus keeps for a target, seeds and former findings alike, runs through it again. A
/// finding that comes back ends the process, which names the property; the line before names the file.
class KeptInputs : public testing::TestWithParam<NamedTarget> {};

TEST_P(KeptInputs, PassWithoutACrashOrABrokenProperty) {
    PrepareProcess();
    const QDir folder(QString(VELMORA_FUZZ_CORPUS) + '/' + GetParam().name);
    ASSERT_TRUE(folder.exists()) << folder.path().toStdString();
    QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "a target keeps at least one seed";
    for (const QString& file : files) {
        const QByteArray bytes = ReadFile(folder.filePath(file));
        std::fprintf(stderr, "%s/%s\n", GetParam().name, qPrintable(file));
        GetParam().run({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())});
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<NamedTarget>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::fuzz
