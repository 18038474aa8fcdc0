/*
 * Reads the Qt translation files into sets of keys by table and language, then checks that a key
 * with a text in one language has one in the other three as well.
 */
#include <map>
#include <set>

#include <QDirIterator>
#include <QXmlStreamReader>

#include "support/Support.h"

namespace velmora {
namespace {

/// table -> language -> keys that have a text.
using Tables = std::map<QString, std::map<QString, std::set<QString>>>;

Tables ReadTables(const QString& folder) {
    Tables tables;
    QDirIterator files(folder, {"*.ts"});
    while (files.hasNext()) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString stem = QFileInfo(file).completeBaseName();
        // The language follows the last underscore of the file name: a stem of app_sk gives sk.
        const QString language = stem.section('_', -1);
        QXmlStreamReader xml(&file);
        QString table, source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == u"name") table = xml.readElementText();
            if (xml.name() == u"source") source = xml.readElementText();
            // A message's source comes before its translation, so `source` belongs to this text.
            // An empty translation is left out and later shows up as lacking.
            if (xml.name() == u"translation" && !xml.readElementText().trimmed().isEmpty())
                tables[table][language].insert(source);
        }
        EXPECT_FALSE(xml.hasError()) << file.fileName().toStdString();
    }
    return tables;
}

TEST(Translations, EveryTableHasEachOfItsKeysInAllFourLanguages) {
    const Tables tables = ReadTables(VELMORA_SOURCE_DIR "/content/translations");
    // With no files read, the loops below would check nothing and pass.
    ASSERT_TRUE(tables.contains("User_Messages"));
    ASSERT_TRUE(tables.contains("Settings"));
    for (const auto& [table, languages] : tables) {
        std::set<QString> all;
        for (const auto& [language, keys] : languages) all.insert(keys.begin(), keys.end());
        for (const char* language : {"sk", "cs", "en", "pl"}) {
            const auto found = languages.find(language);
            // A language without the table counts as an empty set, so each key is reported.
            const std::set<QString> keys = found == languages.end() ? std::set<QString>{} : found->second;
            for (const QString& key : all)
                EXPECT_TRUE(keys.contains(key))
                    << table.toStdString() << " lacks " << key.toStdString() << " in " << language;
        }
    }
}

}  // namespace
}  // namespace velmora
