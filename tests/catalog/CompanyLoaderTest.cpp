/*
 * Tests the loading of a company folder from disk. A fixture writes a small folder that loads, in
 * a temporary directory, and each table-driven test restores it, breaks one thing and compares the
 * message of the resulting ContentError. Messages lead from the outer file through the field to
 * the inner file at fault. Besides the plain load, the tests cover models that are read later,
 * inscription catalogs, and keeping file contents out of messages. The order of restoring first
 * and breaking second matters throughout, because the cases of a test share one folder.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "catalog/CompanyLoader.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/content/ContentError.h"
#include "platform/physics/Collider.h"
#include "support/Support.h"

namespace velmora {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

/// A binary glTF file that holds only nodes.
QByteArray Glb(const json& nodes) {
    // Node 0 is the scene's root, so the caller has to put the root first in the list.
    std::string text = json{{"asset", {{"version", "2.0"}}}, {"scenes", {{{"nodes", {0}}}}}, {"nodes", nodes}}.dump();
    // A chunk's length must be a multiple of 4, and JSON is filled up with spaces. A text of 61
    // bytes grows to (61 + 3) / 4 * 4 = 64; one of 64 stays as it is.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The bytes are taken in the order of the machine, which agrees with glTF's little-endian
    // words on a little-endian machine.
    const auto word = [](std::uint32_t value) { return QByteArray(reinterpret_cast<const char*>(&value), 4); };
    // The third word is the length of the whole file. The 20 covers the file header of 12 bytes
    // and the chunk header of 8, so 64 bytes of text give 84. It has to be computed after the
    // padding.
    return word(0x46546C67) + word(2) + word(static_cast<std::uint32_t>(20 + text.size())) +
           word(static_cast<std::uint32_t>(text.size())) + word(0x4E4F534A) + QByteArray::fromStdString(text);
}

/// A memorial model: a root and a stone with a box collider of the given components.
QByteArray MemorialModel(const json& stone) {
    // The child index 1 refers to the stone, the second node. Its extras come from the caller, so
    // a test can spoil them while the model around them stays well formed.
    return Glb(
        {{{"name", "Memorial_Lake"}, {"children", {1}}, {"extras", {{"tag", "Memorial"}, {"layer", "Memorial"}}}},
         {{"name", "Stone"}, {"extras", stone}}});
}

// The components are a string that contains JSON, not a nested object, so they are parsed in a
// step of their own and can be broken on their own. The middle number, 0.8, is the size.y that the
// first test reads back.
const json kStone = {{"layer", "Tertiary"}, {"components", R"({"BoxCollider": {"size": [0.6, 0.8, 0.12]}})"}};

/// The smallest company that loads: one grave, one memorial, one stone and a paving.
class BrokenCompany : public testing::Test {
protected:
    // The members are constructed before this body runs, so the temporary folder already exists
    // here.
    BrokenCompany() { Restore(); }

    void Restore() const {
        // Deleting the folder first also gets rid of files that a case added, such as an extra
        // product or a link; rewriting the known files alone would leave them.
        QDir(Path("")).removeRecursively();
        // GraveSingle and its like are lists of paths, so one path in braces makes a list of one.
        // The empty list needs json::array(), because empty braces would give null.
        Write("company.json", json{{"name", "Lakeside Stone"},
                                   {"scene_3D", "3D"},
                                   {"defaultMaterial", 0},
                                   {"GraveSingle", {"products/VLSG_Lake.json"}},
                                   {"Memorials", {"products/VLME_Lake.json"}},
                                   {"MemorialsUrn", json::array()},
                                   {"MaterialsMain", {"products/VLMT_Slate.json"}},
                                   {"pavingCatalog", "paving.json"}});
        Write("products/VLSG_Lake.json", json{{"type", "grave"},
                                              {"Label", "VLSG_Lake"},
                                              {"Name", "Lake"},
                                              {"Grave", "models/Grave_Lake.glb"},
                                              {"socketWidth", 0.8}});
        // Only the `single` profile is enabled, so this memorial is accepted in Memorials but
        // refused when a case puts it into MemorialsUrn.
        Write("products/VLME_Lake.json",
              json{{"type", "memorial"},
                   {"Label", "VLME_Lake"},
                   {"Memorial", "models/Memorial_Lake.glb"},
                   {"single", {{"enabled", true}, {"memorialWidth", 0.6}, {"memorialCompatibility", 10}}}});
        Write("products/VLMT_Slate.json", json{{"type", "material"},
                                               {"Label", "VLMT_Slate"},
                                               {"Name", "Slate"},
                                               {"Material", "materials/slate.json"}});
        Write("materials/slate.json", json{{"_Color", "#303438"}, {"_Smoothness", 0.9}});
        // The paving tile uses the grave's model again, which saves a file; damage to that model
        // therefore touches both.
        Write("paving.json", json{{"PavingSingle", {{{"Name", "Gravel"}, {"tilingPrefab", "models/Grave_Lake.glb"}}}}});
        Write("models/Grave_Lake.glb", Glb({{{"name", "Grave_Lake"}, {"extras", {{"layer", "Grave"}}}}}));
        Write("models/Memorial_Lake.glb", MemorialModel(kStone));
    }

    // This overload writes the bytes as they are, so a test can produce files that are not valid
    // JSON. ASSERT_TRUE leaves only this function, which is why it returns void; the caller
    // carries on.
    void Write(const QString& path, const QByteArray& bytes) const {
        const QString file = Path(path);
        // Restore has removed the subfolders as well, so they are made anew before a file is
        // opened in them.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        // The file is closed when `out` goes out of scope, so the content is on disk before the
        // caller loads it.
        out.write(bytes);
    }
    void Write(const QString& path, const json& value) const { Write(path, QByteArray::fromStdString(value.dump(2))); }

    /// Changes one key of a JSON file; a null value removes it.
    void Change(const QString& path, const std::string& key, const json& value) const {
        QFile in(Path(path));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        json file = json::parse(in.readAll().toStdString());
        // Null stands for removal, so this helper cannot write a JSON null into a file.
        if (value.is_null()) {
            file.erase(key);
        } else {
            file[key] = value;
        }
        Write(path, file);
    }

    // The content folder lies one level below the temporary root, so there is an outside for a
    // path to lead to.
    QString Path(const QString& path) const { return root.filePath("company/" + path); }

    CompanyContent Load() const {
        // Each load gets a new library, so nothing read before a file was changed can be reused.
        const auto library = std::make_shared<AssetLibrary>(Path(""), ComponentRegistry());
        return LoadCompany(*library);
    }

    /// The error that loading gives, or "" when it loads.
    std::string Error() const {
        // Only ContentError is turned into text. Any other exception goes on to the test framework
        // and fails the test, so a fault must be reported as a ContentError to match a case.
        try {
            Load();
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    QTemporaryDir root;
};

TEST_F(BrokenCompany, LoadsWhenWhole) {
    const CompanyContent content = Load();
    const CompanyScriptableObject& company = content.selectedCompany->CurrentCompany();
    EXPECT_EQ(company.name, "Lakeside Stone");
    // An ASSERT guards each index below: with an empty list the test stops here and does not read
    // past the end.
    ASSERT_EQ(company.GraveSingle().size(), 1u);
    EXPECT_EQ(company.GraveSingle()[0]->Label, "VLSG_Lake");
    EXPECT_FLOAT_EQ(company.GraveSingle()[0]->socketWidth, 0.8f);
    ASSERT_EQ(company.Memorials().size(), 1u);
    // The width stands in the file's `single` section but is read from the description itself, so
    // the loader has taken over the profile that belongs to this list. The file's 10 has to come
    // out as kFitsEverySocket.
    EXPECT_FLOAT_EQ(company.Memorials()[0]->memorialWidth, 0.6f);
    EXPECT_EQ(company.Memorials()[0]->memorialCompatibility, kFitsEverySocket);
    ASSERT_EQ(company.MaterialsMain().size(), 1u);
    EXPECT_EQ(company.MaterialsMain()[0]->Name, "Slate");
    EXPECT_EQ(content.selectedCompany->CurrentPavingDescription().pavings[0].size(), 1u);

    // Each product once in the manifest, and its model read with the collider that the file gives.
    EXPECT_EQ(content.manifest.graves.size(), 1u);
    // Root() may be null when a model could not be read, so it is checked before it is used.
    Object* memorial = company.Memorials()[0]->Memorial->Root();
    ASSERT_NE(memorial, nullptr);
    const auto* box = memorial->Find(Search::IncludeInactive, [](Object& o) { return o.name == "Stone"; });
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Get<BoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(box->Get<BoxCollider>()->size.y, 0.8f);
}

TEST_F(BrokenCompany, NamesTheFileAndTheFieldAtFault) {
    QTemporaryDir outside;
    // The temporary QFile creates an empty file and closes it at once. The target outside really
    // exists, so the refusal has to come from where the path leads and not from a missing file.
    QFile(outside.filePath("stolen.json")).open(QIODevice::WriteOnly);
    // A fault inside a product's file is told from that file on, not from the list that names it.
    const std::string grave = "products/VLSG_Lake.json: ";
    const std::string memorial = "products/VLME_Lake.json: Memorial: ";
    // The change is stored as a function because the whole table is built before the first case
    // runs. Each fault is then applied only in its own round, after the folder was restored.
    struct Case {
        const char* fault;
        std::function<void()> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {"bad JSON", [&] { Write("company.json", QByteArray("{\n  \"name\": \"Lakeside\",\n  \"lang\" \"en\"\n}")); },
         "company.json: not valid JSON at line 3, column 13"},
        {"bad JSON in a product", [&] { Write("products/VLSG_Lake.json", QByteArray("{\"type\": gr")); },
         "company.json: GraveSingle[0]: products/VLSG_Lake.json: not valid JSON at line 1"},
        {"a missing product", [&] { Change("company.json", "GraveSingle", {"products/VLSG_Gone.json"}); },
         "company.json: GraveSingle[0]: products/VLSG_Gone.json: no such file"},
        {"a path up and out", [&] { Change("company.json", "GraveSingle", {"../../stolen.json"}); },
         "company.json: GraveSingle[0]: ../../stolen.json: the path leaves the content folder"},
        {"an absolute path",
         [&] { Change("company.json", "MaterialsMain", {outside.filePath("stolen.json").toStdString()}); },
         "company.json: MaterialsMain[0]: " + outside.filePath("stolen.json").toStdString() +
             ": the path leaves the content folder"},
        {"a link that leads out",
         [&] {
             // The product must be removed first, since QFile::link does not replace an existing
             // file. The link itself lies inside the folder and only its target outside, so the
             // check has to follow links.
             QFile::remove(Path("products/VLSG_Lake.json"));
             QFile::link(outside.filePath("stolen.json"), Path("products/VLSG_Lake.json"));
         },
         "company.json: GraveSingle[0]: products/VLSG_Lake.json: the path leaves the content folder"},
        {"a missing model", [&] { Change("products/VLSG_Lake.json", "Grave", "models/Grave_Gone.glb"); },
         grave + "Grave: models/Grave_Gone.glb: no such file"},
        {"a damaged model", [&] { Write("models/Memorial_Lake.glb", QByteArray("glTF but not really")); },
         memorial + "models/Memorial_Lake.glb: not a binary glTF model"},
        {"a model cut short", [&] { Write("models/Memorial_Lake.glb", MemorialModel(kStone).left(40)); },
         memorial + "models/Memorial_Lake.glb: not a binary glTF model"},
        {"an unknown component",
         [&] { Write("models/Memorial_Lake.glb", MemorialModel({{"components", R"({"Teleporter": {}})"}})); },
         memorial + "models/Memorial_Lake.glb: node \"Stone\".components.Teleporter: unknown component"},
        {"an unknown field of a component",
         [&] {
             // Here the JSON is valid and the component is known, so the check gets as far as the
             // field, and the message names node, component and field.
             Write("models/Memorial_Lake.glb", MemorialModel({{"components", R"({"BoxCollider": {"radius": 1}})"}}));
         },
         memorial + "models/Memorial_Lake.glb: node \"Stone\".components.BoxCollider.radius: unknown field"},
        {"bad JSON in a node's components",
         [&] { Write("models/Memorial_Lake.glb", MemorialModel({{"components", "{\"BoxCollider\": "}})); },
         memorial + "models/Memorial_Lake.glb: node \"Stone\".components: not valid JSON"},
        {"an unknown layer", [&] { Write("models/Memorial_Lake.glb", MemorialModel({{"layer", "Granite"}})); },
         memorial + "models/Memorial_Lake.glb: node \"Stone\".layer: unknown layer \"Granite\""},
        {"a text for a number", [&] { Change("products/VLSG_Lake.json", "socketWidth", "wide"); },
         grave + "socketWidth: expected a number"},
        {"a text for a list", [&] { Change("company.json", "GraveSingle", "products/VLSG_Lake.json"); },
         "company.json: GraveSingle: expected a list"},
        {"a list for a switch", [&] { Change("company.json", "addsEnable", json::array()); },
         "company.json: addsEnable: expected true or false"},
        {"a bad colour", [&] { Change("materials/slate.json", "_Color", "#slate"); },
         "products/VLMT_Slate.json: Material: materials/slate.json: _Color: expected a colour"},
        {"a missing label", [&] { Change("products/VLSG_Lake.json", "Label", nullptr); }, grave + "Label: missing"},
        {"a blank label", [&] { Change("products/VLSG_Lake.json", "Label", " "); },
         grave + "Label: expected a label that is not blank"},
        {"a grave without its model", [&] { Change("products/VLSG_Lake.json", "Grave", nullptr); },
         grave + "Grave: missing"},
        {"a company without its scene", [&] { Change("company.json", "scene_3D", nullptr); },
         "company.json: scene_3D: missing"},
        {"a product of another type", [&] { Change("company.json", "GraveSingle", {"products/VLMT_Slate.json"}); },
         "products/VLMT_Slate.json: type: expected \"grave\""},
        {"a memorial whose profile is off",
         [&] { Change("company.json", "MemorialsUrn", {"products/VLME_Lake.json"}); },
         "company.json: MemorialsUrn[0]: the memorial's profile for this list is not enabled"},
        {"a negative index", [&] { Change("company.json", "defaultMaterial", -1); },
         "company.json: defaultMaterial: expected 0 or more"},
        {"a text for an index", [&] { Change("company.json", "defaultMaterial", "first"); },
         "company.json: defaultMaterial: expected a whole number"},
        {"a fraction for an index", [&] { Change("company.json", "defaultMaterial", 1.5); },
         "company.json: defaultMaterial: expected a whole number"},
        {"a number too large", [&] { Change("company.json", "defaultMaterial", 1e12); },
         "company.json: defaultMaterial: expected a whole number"},
        {"an add placed nowhere known",
         [&] {
             // The highest sum of 1, 2 and 4 is 7, so 8 is the first value beyond it. The file is
             // not part of the restored folder; the next Restore deletes it again.
             Write("products/VLAD_Vase.json", json{{"type", "add"}, {"Label", "VLAD_Vase"}, {"placement", 8}});
             Change("company.json", "AddsLeft", {"products/VLAD_Vase.json"});
         },
         "products/VLAD_Vase.json: placement: expected a sum of 1, 2 and 4"},
        {"a huge model", [&] { QFile(Path("models/Grave_Lake.glb")).resize(AssetLibrary::kLargestFile + 1); },
         grave + "Grave: models/Grave_Lake.glb: larger than 64 MB"},
        {"JSON nested without end", [&] { Write("paving.json", QByteArray(100'000, '[')); },
         "company.json: pavingCatalog: paving.json: nested too deeply"},
    };
    // The untouched folder has to load without an error, or the messages below could stem from the
    // fixture and not from the fault.
    ASSERT_EQ(Error(), "");
    for (const auto& [fault, breakIt, message] : cases) {
        Restore();
        breakIt();
        // A substring is enough, so an expected text may leave out the start of the chain. EXPECT
        // lets the remaining cases run after a failure, and the fault's name tells which one it
        // was.
        EXPECT_THAT(Error(), HasSubstr(message)) << fault;
    }
}

TEST_F(BrokenCompany, ReadLaterAModelIsNamedInTheLogWhenDamagedAndTheRestStillRefusedAtOnce) {
    Write("models/Memorial_Lake.glb", QByteArray("glTF but not really"));
    // The library is kept in a variable here, unlike in Load(), because the models are read
    // through it after LoadCompany has returned.
    const auto library = std::make_shared<AssetLibrary>(Path(""), ComponentRegistry());
    CompanyContent content;
    ASSERT_NO_THROW(content = LoadCompany(*library, ModelReading::WhenUsed));

    // The capture starts after loading, so the single line counted below comes from the reading of
    // the models.
    LogCapture log;
    // The result is true although one model is damaged: such a model counts as dealt with and does
    // not hold up the others.
    EXPECT_TRUE(library->LoadTemplatesFor(std::chrono::seconds(10)));
    EXPECT_TRUE(log.Has("products/VLME_Lake.json: Memorial: models/Memorial_Lake.glb: not a binary glTF model"))
        << log.lines.join('\n').toStdString();
    const CompanyScriptableObject& company = content.selectedCompany->CurrentCompany();
    // The damaged model gives a null root and no exception, so code that uses models read later
    // has to check for null. Asking for it must not log a second line, as the count below shows.
    EXPECT_EQ(company.Memorials()[0]->Memorial->Root(), nullptr);
    EXPECT_NE(company.GraveSingle()[0]->Grave->Root(), nullptr) << "the whole models are read all the same";
    EXPECT_EQ(log.lines.size(), 1) << "a damaged model is named once";

    // Only the reading of the models waits; the folder's files and fields are checked as before.
    Restore();
    // The model is missing, not damaged. That is found while the company is loading, even when the
    // reading of models is put off.
    Change("products/VLSG_Lake.json", "Grave", "models/Grave_Gone.glb");
    const auto missing = std::make_shared<AssetLibrary>(Path(""), ComponentRegistry());
    EXPECT_THROW(LoadCompany(*missing, ModelReading::WhenUsed), ContentError);
}

TEST_F(BrokenCompany, NamesTheInscriptionFileAndFieldAtFault) {
    // This has to run after each Restore, which writes company.json back without its
    // lettoraCatalog key.
    const auto withInscriptions = [&] {
        Change("company.json", "lettoraCatalog", "lettora.json");
        // TeX Gyre Termes must be installed on the machine that runs the test, or even the
        // unbroken catalog is refused. The metallic of 1 loads, so the upper end of the range is
        // itself allowed.
        Write("lettora.json", json{{"LettoraFonts", {{{"Label", "Serif"}, {"fontAsset", "TeX Gyre Termes"}}}},
                                   {"LettoraFields", {{{"fieldName", "Dates"}, {"fieldPrefab", "dates.json"}}}},
                                   {"LettoraMaterials", {{{"Label", "Gold"}, {"metallic", 1}}}},
                                   {"PhotoFrames", {{{"Label", "Oval"}, {"sizeSteps", {{{"step", 9}}}}}}}});
        Write("dates.json", json{{"eFieldType", 1}, {"date1Validator", "SmartDateValidator"}});
    };
    // Here a fault is just a key and a new value, because each of these cases changes one key of
    // one file. In the catalog that value replaces the whole list under the key.
    struct Case {
        const char* fault;
        std::string key;
        json value;
        std::string message;
    };
    // The case of the missing bold face needs TeX Gyre Chorus installed; without it the error
    // would be about the family instead. The sizes 0 and -10 show that both zero and negative
    // numbers are refused.
    const Case inCatalog[] = {
        {"a family that is not installed",
         "LettoraFonts",
         {{{"fontAsset", "Nonesuch Roman"}}},
         "lettora.json: LettoraFonts[0].fontAsset: Nonesuch Roman: no installed typeface family of that name"},
        {"a font without its family", "LettoraFonts", {{{"Label", "Serif"}}}, "LettoraFonts[0].fontAsset: missing"},
        {"a bold face that the family lacks",
         "LettoraFonts",
         {{{"fontAsset", "TeX Gyre Chorus"}, {"hasBold", true}}},
         "LettoraFonts[0].hasBold: the family has no bold face"},
        {"a missing field template",
         "LettoraFields",
         {{{"fieldPrefab", "gone.json"}}},
         "lettora.json: LettoraFields[0].fieldPrefab: gone.json: no such file"},
        {"a shine beyond 1",
         "LettoraMaterials",
         {{{"smoothness", 1.5}}},
         "LettoraMaterials[0].smoothness: expected 0 to 1"},
        {"a size step of nothing",
         "PhotoFrames",
         {{{"sizeSteps", {{{"step", 0}}}}}},
         "PhotoFrames[0].sizeSteps[0].step: expected a number above 0"},
        {"a frame of no width",
         "PhotoFrames",
         {{{"actualRealWidth", -10}}},
         "PhotoFrames[0].actualRealWidth: expected a number above 0"},
    };
    // The template sets no sliderMinValue, so the maximum of 10 is measured against the default
    // minimum, which must be higher for the case to fail. The field type 3 is the first one past
    // the allowed 0 to 2.
    const Case inTemplate[] = {
        {"an unknown validator", "date2Validator", "LeapValidator", "dates.json: date2Validator: unknown validator"},
        {"an unknown field type", "eFieldType", 3, "dates.json: eFieldType: expected one of 0, 1, 2"},
        {"an alignment the editor has not", "eTextAnchor", 8, "dates.json: eTextAnchor: expected one of 513"},
        {"a line of no height", "eFieldHeight", 0, "dates.json: eFieldHeight: expected a number above 0"},
        {"a size range upside down", "sliderMaxValue", 10, "dates.json: sliderMaxValue: expected sliderMinValue"},
    };
    withInscriptions();
    ASSERT_EQ(Error(), "");
    for (const auto& [fault, key, value, message] : inCatalog) {
        // Restoring comes first and the inscriptions second. Otherwise the fault of the previous
        // case would still be in the folder, or company.json would no longer name the catalog.
        Restore();
        withInscriptions();
        Change("lettora.json", key, value);
        EXPECT_THAT(Error(), HasSubstr(message)) << fault;
    }
    for (const auto& [fault, key, value, message] : inTemplate) {
        Restore();
        withInscriptions();
        // Same steps as above, but the fault goes into the field template, which is reached only
        // through the catalog's LettoraFields entry.
        Change("dates.json", key, value);
        EXPECT_THAT(Error(), HasSubstr(message)) << fault;
    }
}

TEST_F(BrokenCompany, ErrorsDoNotRepeatWhatTheFileSays) {
    // The JSON breaks off right behind the authorization value, where a message that quoted the
    // text around the error would reveal it. A message may give the place of a fault but not the
    // content found there.
    Write("company.json", QByteArray(R"({"scene_3D": "3D", "HttpPostAuthorization": "Bearer 7f3a9c" 1})"));
    EXPECT_THAT(Error(), Not(HasSubstr("7f3a9c")));
}

}  // namespace
}  // namespace velmora
