/*
 * Checks how the saved design records are read from JSON and written back. Reading is lenient
 * about fields, which fall back to defaults when missing or mistyped, and strict about text that
 * is not a JSON object. The schema version is the exception: it reads as 0 when it is not a proper
 * whole number, although a new document starts at 1. Most tests parse short literals; the round
 * trip uses a handwritten file.
 */
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "saved_designs/document/VelmSavedDesignDocument.h"
#include "support/Support.h"

namespace velmora {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file does
// not open, the text is empty and the parse that follows fails too.
QByteArray HandWritten() {
    QFile file(VELMORA_SOURCE_DIR "/tests/saved_designs/document/SavedDesign.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

VelmSavedDesignDocument Read(const QByteArray& text) {
    const auto parsed = ParseRecord<VelmSavedDesignDocument>(text);
    EXPECT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // The fallback keeps the caller running after a failed parse, which the check above reports.
    return parsed.record.value_or(VelmSavedDesignDocument());
}

TEST(VelmSavedDesignDocument, WritesAHandWrittenDocumentBackAsItWas) {
    const QByteArray original = HandWritten();
    const VelmSavedDesignDocument document = Read(original);
    // Ordered objects compare their keys in order; numbers compare by value, whatever their text.
    EXPECT_EQ(Json::parse(WriteJson(document, true).toStdString()), Json::parse(original.toStdString()));

    ASSERT_TRUE(document.grave && document.memorial && document.lettora);
    EXPECT_EQ(document.memorial->displayName, "Loire – inactive");
    const auto& snapshots = document.lettora->textBlocks.at(0).snapshots;
    EXPECT_EQ(snapshots.at(0).eTextAnchor, TextAlignment::Center);
    // A code that the editor never writes stays as it was stored.
    EXPECT_EQ(static_cast<int>(snapshots.at(1).eTextAnchor), 1025);
    // These enums travel as numbers, and a value outside the known names has to survive the round
    // trip unchanged.
    EXPECT_EQ(snapshots.at(1).textOverflowMode, TextOverflow::Linked);
    EXPECT_FALSE(snapshots.at(1).eBirthDateEnabled);
    EXPECT_FLOAT_EQ(document.lettora->placements.at(0).texOffset.y, -0.02f);
    EXPECT_EQ(document.pavingSlug, "Gravel light");
    EXPECT_EQ(document.benchSlug, "Oak bench");

    // A document from before the paving and the bench were kept reads as one without them, and is written with them.
    Json older = Json::parse(original.toStdString());
    older.erase("pavingSlug");
    older.erase("benchSlug");
    const VelmSavedDesignDocument earlier = Read(QByteArray::fromStdString(older.dump()));
    EXPECT_TRUE(earlier.pavingSlug.isEmpty() && earlier.benchSlug.isEmpty());
    // The two missing keys do not disturb the rest of the document.
    EXPECT_TRUE(earlier.grave && earlier.grave->slug == "VLDG_Garonne");
    const Json rewritten = Json::parse(WriteJson(earlier).toStdString());
    EXPECT_EQ(rewritten["pavingSlug"], "");
    EXPECT_EQ(rewritten["benchSlug"], "");
}

TEST(VelmSavedDesignDocument, WritesAbsentRecordsAsZeroValuesAndNeverNull) {
    const QByteArray written = WriteJson(VelmSavedDesignDocument(), true);
    // Searches the raw text, so a null at any depth is found.
    EXPECT_FALSE(written.contains("null"));
    const Json json = Json::parse(written.toStdString());
    EXPECT_EQ(json["schemaVersion"], 1);
    EXPECT_EQ(json["grave"]["category"], "");
    EXPECT_EQ(json["memorial"]["available"], false);
    EXPECT_EQ(json["lettora"]["placements"], Json::array());
    EXPECT_EQ(json["lettora"]["engravingCharacterCount"], 0);
    // The JSON type keeps insertion order, so this list fixes the order in which the fields are
    // written as well as their names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"schemaVersion", "appVersion", "savedUtc", "grave", "memorial", "materials",
                                        "adds", "addsActive", "lettora", "pavingSlug", "benchSlug"}));
}

TEST(VelmSavedDesignDocument, ReadsMissingNullAndMistypedFieldsAsTheirDefaults) {
    // The version alone reads as zero, so that a document that does not say it is of this format fails to load.
    for (const char* text : {
             R"({})",
             R"({"schemaVersion": null, "grave": null, "memorial": 7, "materials": null, "lettora": []})",
             R"({"schemaVersion": "1", "appVersion": 3, "addsActive": "yes", "adds": {"slot": "left"}})",
             R"({"schemaVersion": 1.5, "grave": {"variantIndex": 1e300, "slug": ["x"]}, "unknown": {"a": 1}})",
         }) {
        const VelmSavedDesignDocument document = Read(text);
        EXPECT_EQ(document.schemaVersion, 0) << text;
        EXPECT_EQ(document.appVersion, "") << text;
        EXPECT_FALSE(document.addsActive) << text;
        EXPECT_TRUE(document.materials.empty() && document.adds.empty()) << text;
        EXPECT_FALSE(document.memorial || document.lettora) << text;
        // The last text alone holds a grave object, so its bad fields are checked there; a null
        // grave reads as absent.
        if (document.grave) {
            EXPECT_EQ(document.grave->variantIndex, 0) << text;
            EXPECT_EQ(document.grave->slug, "") << text;
        }
    }
    // A snapshot without its keys keeps the flags that a new one has.
    const auto block = ParseRecord<VelmLettoraTextBlockSaveData>(R"({"snapshots": [{}, null]})").record;
    ASSERT_TRUE(block);
    // A null snapshot becomes a default one and keeps its place, unlike a null in the list of
    // saved graves, which is dropped.
    ASSERT_EQ(block->snapshots.size(), 2u);
    EXPECT_TRUE(block->snapshots[1].eBirthDateEnabled && block->snapshots[1].eDateSymbolsEnabled);
}

TEST(VelmSavedDesignDocument, ReadsTheVersionThatItSays) {
    // 1.0 is a whole number and reads as 1. 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits,
    // passing for a valid version; it has to read as 0.
    for (auto [text, version] : {std::pair{R"({"schemaVersion": 1})", 1},
                                 {R"({"schemaVersion": 2})", 2},
                                 {R"({"schemaVersion": 1.0})", 1},
                                 {R"({"schemaVersion": -1})", -1},
                                 {R"({"schemaVersion": 4294967297})", 0}}) {
        EXPECT_EQ(Read(text).schemaVersion, version) << text;
    }
    EXPECT_EQ(VelmSavedDesignDocument().schemaVersion, 1) << "a new document is of this format";
}

TEST(VelmSavedGraveListResponse, LeavesOutEntriesThatAreMissing) {
    const auto list =
        ParseRecord<VelmSavedGraveListResponse>(R"({"items": [null, {"id": "d1", "name": "Mother"}, null, []]})");
    ASSERT_TRUE(list.record);
    // Two nulls and an array are dropped, which leaves one of four entries.
    ASSERT_EQ(list.record->items.size(), 1u);
    EXPECT_EQ(list.record->items[0].id, "d1");
    EXPECT_TRUE(ParseRecord<VelmSavedGraveListResponse>(R"({"items": null})").record->items.empty());
}

TEST(VelmSavedDesignDocument, RefusesTextThatIsNoDocumentWithoutQuotingIt) {
    // Nested 100,000 levels deep, enough to exhaust the stack of a parser that recurses without a
    // limit. It has to come back as an ordinary error.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& text : {QByteArray(R"({"grave": {"slug": "eyJsecret)"), QByteArray("[1, 2]"), deep,
                                   QByteArray(R"({"a": eyJsecret})")}) {
        const auto parsed = ParseRecord<VelmSavedDesignDocument>(text);
        EXPECT_FALSE(parsed.record) << text.left(40).toStdString();
        EXPECT_FALSE(parsed.error.isEmpty());
        // The inputs contain "eyJ" so that an error message which quotes the text can be caught;
        // such messages may end up in a log.
        EXPECT_FALSE(parsed.error.contains("eyJ")) << parsed.error.toStdString();
    }
    EXPECT_FALSE(ParseRecord<VelmSavedDesignDocument>("  ").record);
    // A bare null is valid JSON and gives no error, while blank text gives no record.
    EXPECT_TRUE(ParseRecord<VelmSavedDesignDocument>("null").error.isEmpty());
}

TEST(VelmSavedGraveDetailDto, CarriesItsDesignOrNone) {
    const auto detail = ParseRecord<VelmSavedGraveDetailDto>(
        R"({"id": "d1", "name": "Mother", "partsCount": 4, "design": {"schemaVersion": 1, "addsActive": true}})");
    ASSERT_TRUE(detail.record && detail.record->design);
    EXPECT_EQ(detail.record->partsCount, 4);
    EXPECT_TRUE(detail.record->design->addsActive);
    // A null design leaves the field empty, but the detail record around it is still read.
    EXPECT_FALSE(ParseRecord<VelmSavedGraveDetailDto>(R"({"id": "d1", "design": null})").record->design);
}

TEST(VelmSavedDesignDocument, WritesTheMomentInUtcWithSevenFractionDigits) {
    // The zone is 3600 seconds ahead of UTC, so 15:05 becomes 14:05, and the 123 milliseconds are
    // padded to 1230000.
    const QDateTime moment(QDate(2025, 3, 1), QTime(15, 5, 9, 123), QTimeZone(3600));
    EXPECT_EQ(VelmSavedDesignDocument::FormatSavedUtc(moment), "2025-03-01T14:05:09.1230000Z");
}

}  // namespace
}  // namespace velmora
