#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kCompany = VELMORA_BUILD_DIR "/share/velmora/sample_company";

json Read(const std::string& path) { return json::parse(std::ifstream(kCompany / path)); }

/// The JSON chunk of a binary glTF file.
json ReadModel(const std::string& path) {
    constexpr int kHeaderBytes = 20;
    std::ifstream file(kCompany / path, std::ios::binary);
    file.seekg(kHeaderBytes);
    json model;
    file >> model;
    return model;
}

/// All that can be reached from company.json, so that a file which no list names counts for nothing.
struct Showroom {
    Showroom() { Visit("", Read("company.json")); }

    void Visit(const std::string& key, const json& value) {
        if (!value.empty() && value != 0 && value != false) used.insert(key);
        if (value.is_object()) {
            for (const auto& field : value.items()) Visit(field.key(), field.value());
        } else if (value.is_array()) {
            for (const auto& entry : value) Visit(key, entry);
        } else if (value.is_string()) {
            VisitText(key, value);
        }
    }

    void VisitText(const std::string& key, const std::string& text) {
        if (key == "tag" || key == "layer") used.insert(key + ":" + text);
        if (key == "components") {
            const json components = json::parse(text);
            for (const auto& component : components.items()) used.insert(component.key());
            Visit("", components);
        }
        if (text.ends_with(".json")) Visit("", Read(text));
        if (text.ends_with(".glb") && !models.contains(text)) Visit("", (models[text] = ReadModel(text))["nodes"]);
    }

    std::set<std::string> used;
    std::map<std::string, json> models;
};

TEST(SampleCompany, ModelsAreLightEnoughForATablet) {
    const Showroom showroom;
    ASSERT_FALSE(showroom.models.empty());
    for (const auto& [path, model] : showroom.models) {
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
    for (const auto& [graves, prefix, atLeast, memorials, profile] :
         {std::tuple{"GraveSingle", "VLSG_", 4u, "Memorials", "single"},
          {"GraveDouble", "VLDG_", 3u, "MemorialsDouble", "doubleGrave"},
          {"GraveUrn", "VLUG_", 3u, "MemorialsUrn", "urn"}}) {
        SCOPED_TRACE(graves);
        ASSERT_GE(company[graves].size(), atLeast);
        for (const auto& path : company[graves]) EXPECT_TRUE(Read(path).value("Label", "").starts_with(prefix)) << path;

        const json grave = Read(company[graves][0]), memorial = Read(company[memorials][0])[profile];
        EXPECT_LE(memorial["memorialWidth"], grave["socketWidth"]);
        EXPECT_LE(memorial["memorialDepth"], grave["socketDepth"]);
        const json fits = memorial["memorialCompatibility"];
        EXPECT_TRUE(fits == 10 || fits == grave["socketCompatibility"]);
    }
}

}  // namespace
}  // namespace velmora
