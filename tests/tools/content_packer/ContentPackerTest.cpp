/*
 * Runs PackContent on small company folders written into temporary directories, and checks what it
 * leaves in the output folder. There, index.json maps each address to its entry and files,
 * index.hash holds the hash of that index, and the files folder keeps contents under their own
 * hashes. The tests follow references from file to file, pack the same company twice, and offer
 * folders that have to be refused with a PackError.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "ContentPacker.h"
#include "support/Support.h"

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

/// A binary glTF whose only content is its JSON chunk.
QByteArray Glb(const QByteArray& json) {
    // The chunk's length has to be a multiple of four, and blanks at its end do not change the
    // JSON.
    QByteArray padded = json;
    while (padded.size() % 4) padded += ' ';
    QByteArray bytes("glTF");
    auto word = [&](quint32 value) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    };
    word(2);
    // Five words of four bytes stand before the JSON, hence 20. JSON of 10 bytes is padded to 12
    // and gives a total of 32.
    word(20 + padded.size());
    word(padded.size());
    word(0x4E4F534A);
    return bytes + padded;
}

class ContentPackerTest : public testing::Test {
protected:
    Json Index() { return Json::parse(ReadFile(out.filePath("index.json")).toStdString()); }
    // The paths are the keys of the address's "files" object. The ordered JSON keeps them as they
    // stand in the index, so comparing the lists checks their order too.
    QStringList FilesOf(const char* address) {
        QStringList paths;
        // Held in a variable because the loop walks through references into it.
        const Json index = Index();
        for (const auto& [path, hash] : index["addresses"][address]["files"].items())
            paths.append(QString::fromStdString(path));
        return paths;
    }

    QTemporaryDir company, out;
};

TEST_F(ContentPackerTest, FindsWhatAProductNeedsThroughItsFilesAndItsModels) {
    WriteFile(company.filePath("company.json"), R"({"lettoraCatalog": "lettora/catalog.json"})");
    // Each field tries another case: a model, a path that is listed without its "./", a path that
    // leads out of the company's folder, and a sentence that merely begins with a file's name.
    WriteFile(company.filePath("products/VLSG_One.json"),
              R"({"type": "grave", "Label": "VLSG_One", "Grave": "models/one.glb", "Sprite": "./pictures/one.png",
              "Note": "../outside.txt", "Name": "company.json is no dependency of a name"})");
    // The picture is named inside a JSON text that is itself a string in the model's JSON, so
    // finding it takes a second level of reading.
    WriteFile(company.filePath("models/one.glb"),
              Glb(R"({"nodes": [{"extras": {"components": "{\"Image\": {\"sprite\": \"images/plus.png\"}}",
                                        "layer": "Main"}}]})"));
    WriteFile(company.filePath("images/plus.png"), "plus");
    WriteFile(company.filePath("pictures/one.png"), "one");
    WriteFile(company.filePath("lettora/catalog.json"), R"({"lettoraMaterial": "materials/ink.json"})");
    WriteFile(company.filePath("materials/ink.json"), R"({"_MainTex": "images/plus.png"})");
    // The file does exist, so its absence from the lists below comes from its place and not from a
    // failed lookup.
    WriteFile(company.filePath("../outside.txt"), "not of the company");

    const PackResult result = PackContent({company.path(), out.path()});
    // One address comes from the product, the other, Lettora_Runtime, from the catalog that
    // company.json names.
    EXPECT_EQ(result.addresses, 2);
    EXPECT_EQ(FilesOf("VLSG_One"),
              (QStringList{"images/plus.png", "models/one.glb", "pictures/one.png", "products/VLSG_One.json"}));
    EXPECT_EQ(FilesOf("Lettora_Runtime"),
              (QStringList{"images/plus.png", "lettora/catalog.json", "materials/ink.json"}));
    EXPECT_EQ(Index()["addresses"]["Lettora_Runtime"]["type"], "lettora");
    EXPECT_EQ(Index()["addresses"]["VLSG_One"]["entry"], "products/VLSG_One.json");

    // The file that both need is stored once, under its hash.
    EXPECT_EQ(result.files, 6);
    const QString plus = QCryptographicHash::hash("plus", QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(ReadFile(out.filePath("files/" + plus)), "plus");
    // The hash is taken over the index's bytes as written; trimming allows for a line end after
    // it.
    EXPECT_EQ(ReadFile(out.filePath("index.hash")).trimmed(),
              QCryptographicHash::hash(ReadFile(out.filePath("index.json")), QCryptographicHash::Sha256).toHex());
}

TEST_F(ContentPackerTest, KeepsTheFilesOfAnEarlierPackingForClientsThatStillReadIt) {
    WriteFile(company.filePath("company.json"), "{}");
    WriteFile(company.filePath("products/VLMT_A.json"), R"({"type": "material", "Label": "VLMT_A"})");
    PackContent({company.path(), out.path()});
    const QStringList before = QDir(out.filePath("files")).entryList(QDir::Files);
    // The same path with new content gets a new hash, and so a second stored file beside the
    // first.
    WriteFile(company.filePath("products/VLMT_A.json"), R"({"type": "material", "Label": "VLMT_A", "Name": "A"})");
    PackContent({company.path(), out.path()});
    const QStringList after = QDir(out.filePath("files")).entryList(QDir::Files);
    EXPECT_EQ(after.size(), 2);
    EXPECT_TRUE(after.contains(before.value(0)));
}

TEST_F(ContentPackerTest, RefusesAFolderWhoseAddressesAreNotPlainKeys) {
    // In turn: labels that differ only in case, a label with a blank, a product without a label,
    // and JSON that breaks off. The second product of each pair is well formed in itself.
    for (const auto& [first, second] : std::vector<std::pair<QByteArray, QByteArray>>{
             {R"({"type": "add", "Label": "VLAD_Rose"})", R"({"type": "add", "Label": "vlad_rose"})"},
             {R"({"type": "add", "Label": "VLAD Rose"})", R"({"type": "add", "Label": "VLAD_Tulip"})"},
             {R"({"type": "add"})", R"({"type": "add", "Label": "VLAD_Tulip"})"},
             {R"({"type": "add", "Label": "VLAD_Rose", )", R"({"type": "add", "Label": "VLAD_Tulip"})"},
         }) {
        QTemporaryDir folder;
        WriteFile(folder.filePath("company.json"), "{}");
        WriteFile(folder.filePath("products/1.json"), first);
        WriteFile(folder.filePath("products/2.json"), second);
        EXPECT_THROW(PackContent({folder.path(), out.path()}), PackError) << first.toStdString();
    }
    // A folder that does not exist is refused too, not packed as an empty company.
    EXPECT_THROW(PackContent({company.filePath("missing"), out.path()}), PackError);
}

}  // namespace
}  // namespace velmora
