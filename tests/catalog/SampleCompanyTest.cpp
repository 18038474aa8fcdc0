/*
 * Checks the built sample company at two levels: its raw JSON and model files, and the objects
 * that LoadSampleCompany makes of them. For the raw level, Showroom starts at company.json,
 * follows the strings that name further files, and gathers the keys, tags, layers and models it
 * meets; tests then hold these against size limits and expected names. SampleRange loads the
 * company anew for each test and inspects its lists, prefabs and pictures. The tests only read, so
 * their order does not matter, but the sample must already be in the build directory.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <QImage>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "support/Support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// VELMORA_BUILD_DIR has to be a macro that expands to a string literal, because it is joined to
// the next literal at compile time.
const fs::path kCompany = VELMORA_BUILD_DIR "/share/velmora/sample_company";

// A missing file gives a failed stream, on which json::parse throws. A broken reference thus ends
// the test with an exception instead of passing as an empty value.
json Read(const std::string& path) { return json::parse(std::ifstream(kCompany / path)); }

/// The JSON chunk of a binary glTF file.
json ReadModel(const std::string& path) {
    // The file header takes 12 bytes, and the length and type of the first chunk take 8 more, so
    // the JSON text begins at byte 20.
    constexpr int kHeaderBytes = 20;
    std::ifstream file(kCompany / path, std::ios::binary);
    file.seekg(kHeaderBytes);
    json model;
    // The stream operator stops after one complete JSON value. json::parse would insist on the end
    // of the input and fail on the binary chunk that follows.
    file >> model;
    return model;
}

/// All that can be reached from company.json, so that a file which no list names counts for nothing.
struct Showroom {
    Showroom() { Visit("", Read("company.json")); }

    // Walks a value depth first and notes the key it stands under. Files and component texts have
    // no key of their own, so they are entered with an empty one.
    void Visit(const std::string& key, const json& value) {
        // A switch counts as used once some file gives it a value other than null, 0, false, or an
        // empty array or object. Both comparisons are needed, since JSON false does not equal 0.
        // An empty string does count, because empty() is false for strings.
        if (!value.empty() && value != 0 && value != false) used.insert(key);
        if (value.is_object()) {
            for (const auto& field : value.items()) Visit(field.key(), field.value());
        } else if (value.is_array()) {
            // Entries keep the key of their array, so a path inside a list is treated like a path
            // that stands directly under that key.
            for (const auto& entry : value) Visit(key, entry);
        } else if (value.is_string()) {
            VisitText(key, value);
        }
    }

    void VisitText(const std::string& key, const std::string& text) {
        // Here the value matters and not the key. The prefix keeps equal names apart: Memorial is
        // both a tag and a layer, and is stored as tag:Memorial and layer:Memorial.
        if (key == "tag" || key == "layer") used.insert(key + ":" + text);
        if (key == "components") {
            // The components are JSON text inside a JSON string and need a second parse. Their
            // names are inserted here directly, because Visit would leave out a component whose
            // own value is empty. The visit after that finds their switches and the files they
            // name.
            const json components = json::parse(text);
            for (const auto& component : components.items()) used.insert(component.key());
            Visit("", components);
        }
        // A JSON file is read again at each mention and nothing records the visit, so references
        // between these files must not form a circle.
        if (text.ends_with(".json")) Visit("", Read(text));
        // Models are kept by path and read once. Just the nodes are walked, so keys in meshes or
        // accessors do not count as used; a model without nodes yields null and adds nothing.
        if (text.ends_with(".glb") && !models.contains(text)) Visit("", (models[text] = ReadModel(text))["nodes"]);
    }

    std::set<std::string> used;
    std::map<std::string, json> models;
};

TEST(SampleCompany, ModelsAreLightEnoughForATablet) {
    const Showroom showroom;
    // With no models the loop below would pass without having checked a thing.
    ASSERT_FALSE(showroom.models.empty());
    for (const auto& [path, model] : showroom.models) {
        // Three indices make a triangle, so 119,997 indices give 39,999 triangles and pass, while
        // 120,000 give 40,000 and fail. A mesh is counted once, however many nodes show it.
        int indices = 0;
        for (const auto& mesh : model.value("meshes", json::array())) {
            for (const auto& part : mesh["primitives"])
                indices += int(model["accessors"][int(part["indices"])]["count"]);
        }
        EXPECT_LT(indices / 3, 40'000) << path;
        EXPECT_LT(fs::file_size(kCompany / path), 1'000'000u) << path;
    }
}

TEST(SampleCompany, UsesEveryTagLayerComponentAndSwitch) {
    // Each pair holds a prefix, as VisitText writes it, and names parted by blanks. Literals on
    // neighbouring lines are joined as they stand, so each but the last needs its closing blank,
    // or two names would fuse into one. Names must match the data letter for letter, noOffestX
    // included.
    const std::pair<std::string, std::string> expected[] = {
        {"tag:",
         "GraveSize PinMemorial Memorial MemorialSize MemorialBottom PinLeft PinRight PinCenter PinLeftOverride "
         "PinRightOverride SideAdd PinBench LayerChange CameraLeft CameraRight CameraCenter PinCamera PlusImage"},
        {"layer:",
         "Main Secondary Tertiary Tertiary2 Quaternary Quinary Senary Septenary Septenary2 Octonary Grave "
         "Memorial Add Bench BottomSnap BackSnap"},
        {"",
         "BoxCollider MeshCollider PartHandler PartHandlerExtended HeightReference MemorialDeactivatesBottomObjects "
         "RuntimeMaterialMapOverride UVRotator UVAutoScalerAllMaps LookAt LookForward Image"},
        {"",
         "isAlternative noOffestX noOffestY noOffestZ localScale addsOverRide socketCompatibility bottomPrefab "
         "bottomScale bottomOffsetZ useMemorialVariant graveVariants"},
        {"",
         "canHaveAdds pinsOverride pinsVariantOverride bottomSwitch snapToBack addOffsetX addOffsetY addOffsetZ "
         "memorialWidthOffset resetLettoraScale memorialVariant"},
        {"",
         "forceQuinary usePinOverride noHeightOffset forceMemorialSnapToBack bottomParts addsBottom memorialBottoms "
         "bottomVariants objectsDeactivatedWithBottom thisPrefabUsesLastIndex forceMemorialSnapToBackExt"},
    };
    const Showroom showroom;
    for (const auto& [prefix, names] : expected) {
        std::istringstream words(names);
        for (std::string name; words >> name;) EXPECT_TRUE(showroom.used.contains(prefix + name)) << prefix << name;
    }
}

TEST(SampleCompany, EveryKindOpensWithAMemorialThatFitsItsFirstGrave) {
    const json company = Read("company.json");
    // Each row gives the list of graves, the prefix of their labels, the least number of them, the
    // list of memorials, and the key of the memorial's section for this kind of grave.
    for (const auto& [graves, prefix, atLeast, memorials, profile] :
         {std::tuple{"GraveSingle", "VLSG_", 4u, "Memorials", "single"},
          {"GraveDouble", "VLDG_", 3u, "MemorialsDouble", "doubleGrave"},
          {"GraveUrn", "VLUG_", 3u, "MemorialsUrn", "urn"}}) {
        SCOPED_TRACE(graves);
        // Has to stop the test, since the first entry is read by index below.
        ASSERT_GE(company[graves].size(), atLeast);
        for (const auto& path : company[graves]) EXPECT_TRUE(Read(path).value("Label", "").starts_with(prefix)) << path;

        // Only the first grave and the first memorial of each kind are compared, the pair that the
        // kind opens with.
        const json grave = Read(company[graves][0]), memorial = Read(company[memorials][0])[profile];
        EXPECT_LE(memorial["memorialWidth"], grave["socketWidth"]);
        EXPECT_LE(memorial["memorialDepth"], grave["socketDepth"]);
        const json& fits = memorial["memorialCompatibility"];
        // A memorial with 10 passes with whatever socket the grave has. Otherwise the numbers must
        // be equal: 1 goes with a socket of 1 but not with 0.
        EXPECT_TRUE(fits == 10 || fits == grave["socketCompatibility"]);
    }
}

/// The loaded sample, checked for what a customer sees first.
class SampleRange : public SceneTest {
protected:
    // Members are initialised in the order of their declaration, so content must stay declared
    // above company, which refers to what content has loaded.
    SampleRange() : content(LoadSampleCompany()), company(content.selectedCompany->CurrentCompany()) {}

    CompanyContent content;
    const CompanyScriptableObject& company;
};

TEST_F(SampleRange, LoadsWithoutAWordOfComplaint) {
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join('\n').toStdString();
    // A failure here prints just the word feature, so look through the whole list for the switch
    // that is off.
    for (const bool feature : {company.addsEnable, company.memorialsEnable, company.memorialBottomsEnable,
                               company.memorialBottomSwitch, company.resetMaterialsEverytime,
                               company.PavingTypeSelection, company.useNarrowPaving, company.allowLettora}) {
        EXPECT_TRUE(feature);
    }
    // No inquiry made with the sample may reach a real mailbox, so each address must lie in the
    // reserved example domain. An empty address fails as well.
    QStringList addresses = company.DefaultEmail + company.Email;
    addresses << company.HiddenEmail;
    for (const QString& address : addresses) EXPECT_TRUE(address.endsWith("@example.com")) << address.toStdString();
}

TEST_F(SampleRange, OffersTheWholeShowroom) {
    // Lower bounds let the sample grow without a change here.
    EXPECT_GE(company.GraveSingle().size(), 4u);
    EXPECT_GE(company.GraveDouble().size(), 3u);
    EXPECT_GE(company.GraveUrn().size(), 3u);
    EXPECT_GE(company.Memorials().size(), 10u);
    EXPECT_GE(company.MaterialsMain().size(), 12u);
    EXPECT_GE(company.MaterialsSeptenary2().size(), 2u) << "metals for the adds";

    std::set<int> sockets;
    bool alternative = false, withoutMemorialPin = false;
    for (const auto& list : company.AllLists().graves) {
        for (const auto& grave : list) {
            sockets.insert(grave->socketCompatibility);
            alternative = alternative || grave->isAlternative;
            // Inactive children are searched too, so a pin that is merely hidden still counts as
            // present.
            withoutMemorialPin =
                withoutMemorialPin || !grave->Grave->Root()->FindByTag("PinMemorial", Search::IncludeInactive);
        }
    }
    // Equality asks for two things: both socket kinds occur, and no grave has a third.
    EXPECT_EQ(sockets, (std::set<int>{0, 1}));
    EXPECT_TRUE(alternative);
    EXPECT_TRUE(withoutMemorialPin);

    const auto& paving = content.selectedCompany->CurrentPavingDescription();
    for (size_t list = 0; list < paving.pavings.size(); ++list) {
        const auto& entries = paving.pavings[list];
        // One entry with two different prefabs is enough for a list. An empty list fails, since
        // any_of finds nothing in it.
        EXPECT_TRUE(std::ranges::any_of(entries, [](const auto& entry) {
            return entry.tilingPrefab && entry.solidPrefab && entry.tilingPrefab != entry.solidPrefab;
        })) << CompanyPavingDescriptionSO::kListNames[list];
    }
    EXPECT_GE(paving.Bench.size(), 3u);
}

TEST_F(SampleRange, EachAddListStartsWithThePlusAndThenNoneThatCanBeTapped) {
    for (AddSlot slot : kAddSlots) {
        const auto& adds = company.Adds(slot);
        // The plus, the none entry and at least one real add.
        ASSERT_GE(adds.size(), 3u);
        Object* plus = adds[0]->Add->Root()->FindByTag("PlusImage", Search::IncludeInactive);
        ASSERT_NE(plus, nullptr) << adds[0]->Label.toStdString();
        ASSERT_NE(plus->Get<Image>(), nullptr);
        EXPECT_TRUE(plus->Get<Image>()->Sprite()->Path().endsWith("images/plus.png"));

        Object* none = adds[1]->Add->Root();
        EXPECT_TRUE(none->GetAllInChildren<Renderer>(Search::IncludeInactive).empty()) << "none shows nothing";
        EXPECT_NE(none->GetInChildren<BoxCollider>(Search::IncludeInactive), nullptr) << "but can be tapped";
    }
}

TEST_F(SampleRange, EveryListPictureIsTakenOfItsProduct) {
    std::vector<TexturePtr> sprites;
    // Pointers are collected even when null, so that the loop below reports a product without a
    // picture.
    for (const auto& list : content.manifest.graves) sprites.push_back(list->Sprite);
    for (const auto& list : content.manifest.memorials) sprites.push_back(list->Sprite);
    for (const auto& list : content.manifest.adds) sprites.push_back(list->Sprite);
    for (const auto& list : content.manifest.materials) sprites.push_back(list->Sprite);
    for (const auto& list : content.selectedCompany->CurrentPavingDescription().pavings) {
        for (const auto& entry : list) sprites.push_back(entry.Sprite);
    }
    for (const auto& bench : content.selectedCompany->CurrentPavingDescription().Bench) sprites.push_back(bench.Sprite);

    int taken = 0;
    for (const TexturePtr& sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        // Sprites from other folders need only exist.
        if (!sprite->Path().contains("/pictures/")) continue;
        ++taken;
        const QImage picture(sprite->Path());
        ASSERT_FALSE(picture.isNull()) << sprite->Path().toStdString();
        // Something stands in the middle third, and the corners are left free.
        int shown = 0;
        // Every fourth pixel is sampled each way. A 300 by 300 picture gives 25 times 25, or 625
        // samples, of which more than 100 must be nearly opaque. At 120 by 120 there are exactly
        // 100 samples, so a picture that small cannot pass.
        for (int y = picture.height() / 3; y < picture.height() * 2 / 3; y += 4) {
            for (int x = picture.width() / 3; x < picture.width() * 2 / 3; x += 4)
                shown += qAlpha(picture.pixel(x, y)) > 200;
        }
        EXPECT_GT(shown, 100) << sprite->Path().toStdString();
    }
    // Guards the skip above: if the folder were renamed, each sprite would be passed over and the
    // loop would prove nothing.
    EXPECT_GT(taken, 60);
}

}  // namespace
}  // namespace velmora
