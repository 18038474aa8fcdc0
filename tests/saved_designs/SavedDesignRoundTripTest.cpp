/*
 * Saves designs drawn at random from the sample catalog, opens each one over a second random
 * design and checks that the document built afterwards equals the one the backend kept. The draws
 * write the builder's statics, the catalog's placement lists and blocks, and LettoraCache, so
 * state from one run reaches the next unless it is cleared. A design is shown before it is
 * engraved, because the pins to fill come from the running scene. Both documents are compared as
 * JSON, so a failure names the path where they part.
 */
#include <random>

#include "common/StaticMethods.h"
#include "inscription/state/LettoraCache.h"
#include "inscription/state/LettoraIds.h"
#include "saved_designs/SavedDesignsTest.h"

namespace velmora {
namespace {

/// Where two documents part, as a path and the two values; empty when they agree. Numbers agree within a
/// millionth, which is as far as a pose survives being put onto a pin and read off it again.
std::string Difference(const Json& a, const Json& b, const std::string& path = "") {
    // Numbers go before the type check because JSON keeps integers and floating-point values as
    // different types, and 1 against 1.0 should pass. The margin grows with the value: at 80 it is
    // 0.000081, at 0 it is 0.000001.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::abs(x - y) <= 1e-6 * (1 + std::abs(x)) ? "" : path + ": " + a.dump() + " / " + b.dump();
    }
    // Past this check both sides have the same type and size, so the array walk can index b with
    // a's indices. For objects, equal sizes also mean that once each key of a is found in b, b has
    // no key left over.
    if (a.type() != b.type() || a.size() != b.size() || (!a.is_structured() && a != b))
        return path + ": " + a.dump() + " / " + b.dump();
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (auto found = Difference(a[i], b[i], path + "/" + std::to_string(i)); !found.empty()) return found;
        }
    } else if (a.is_object()) {
        for (auto [key, value] : a.items()) {
            // The key must be known to exist before b[key], since reading a missing key from a
            // const JSON object is undefined.
            if (!b.contains(key)) return path + "/" + key + ": missing";
            if (auto found = Difference(value, b[key], path + "/" + key); !found.empty()) return found;
        }
    }
    return "";
}

/// The document but for its moment and the character count, which the editor counts again as it renders the texts
/// of an opened design.
VelmSavedDesignDocument Comparable(VelmSavedDesignDocument document) {
    // The document is taken by value, so clearing fields here leaves the caller's copy whole.
    document.savedUtc.clear();
    if (document.lettora) document.lettora->engravingCharacterCount = 0;
    return document;
}

// Holds the random source and the helpers that draw a design. The test reseeds the source, and the
// order of draws is part of what a seed means: adding or moving a draw gives other designs for the
// same seeds.
class RoundTrip : public SavedDesignsTest {
protected:
    RoundTrip() : session(&SignedIn()) {}

    // An empty list gives 0 and uses up no draw. Pick(3) gives 0, 1 or 2, as the distribution
    // includes both ends.
    int Pick(int count) { return count > 0 ? std::uniform_int_distribution(0, count - 1)(random) : 0; }
    bool Coin() { return Pick(2) == 1; }
    float Around(float middle, float spread) {
        return std::uniform_real_distribution(-spread, spread)(random) + middle;
    }

    /// Any grave of the catalog with any memorial of its lists, any stones and adds, shown or hidden.
    void DesignAnything() {
        const int kind = Pick(3);
        Builder::GraveType = Builder::MemorialType = kind;
        const auto& graves = Company().Graves(kind);
        Builder::SetGraveType2(Pick(Count(graves)));
        auto& grave = *graves[Builder::GraveType2()];
        // The extra one lets the index equal the number of variants: with two variants it is 0, 1
        // or 2.
        grave.currentVariantIndex = Pick(Count(grave.graveVariants) + 1);
        // Has to be settled before the next line, which takes the list of memorials by this flag.
        // It can be true for an urn grave alone.
        Builder::hasAlternative = kind == kUrnGrave && grave.isAlternative;
        // The choice is also written to the last-index static of the list it came from, so that
        // the two agree when the scene is built.
        Builder::MemorialType2 = Pick(Count(Company().MemorialsFor(kind, Builder::hasAlternative)));
        (Builder::hasAlternative ? Builder::lastType2IndexAlternative : Builder::lastType2Index) =
            Builder::MemorialType2;
        // True in three draws of four, so most designs show their memorial.
        StaticMethods::memorialActiveOnStart = Pick(4) > 0;
        StaticMethods::memorialBottomActiveOnStart = Coin();
        for (MaterialLayer layer : kMaterialLayers)
            Builder::materialTypes[layer] = Pick(Count(Company().Materials(layer)));
        for (AddSlot slot : kAddSlots) Builder::addTypes[slot] = Pick(Count(Company().Adds(slot)));
        Builder::lastAddsState = Coin() ? Builder::kAddsOnWithAdd : Builder::kAddsOff;
        Builder::firstRun = false;
        ShowDesign();
    }

    // One line of text with its fields drawn independently, so combinations that the editor might
    // not produce turn up too. Empty texts and dates and letters with diacritics are among the
    // choices, to take them through the JSON and back.
    LettoraSnapshotSystem AnyLine() {
        LettoraSnapshotSystem line;
        line.eSiblingIndex = Pick(5);
        line.eFieldType = static_cast<LettoraSnapshotSystem::FieldType>(Pick(3));
        line.eFieldText = QStringList{"Anna Nováková", "Ján Šťastný", "Żółć", ""}[Pick(4)];
        line.eFontSize = Around(80, 30);
        line.eFontBold = Coin();
        line.eDate1 = QStringList{"1.2.1940", "1940", ""}[Pick(3)];
        line.eDate2 = QStringList{"3.4.2020", "2020", ""}[Pick(3)];
        line.eFieldHeight = Around(40, 10);
        line.eImageSize = {Around(800, 200), Around(90, 20)};
        line.eBold1 = Coin();
        line.eItalic2 = Coin();
        line.eTextAnchor = std::array{TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}[Pick(3)];
        // Gives the enum values 3 to 5.
        line.eDateLineAnchor = static_cast<TextAnchor>(3 + Pick(3));
        line.lineType = static_cast<LineType>(Pick(3));
        line.textOverflowMode = static_cast<TextOverflow>(Pick(7));
        line.eCharacterSpacing = Around(0, 5);
        line.eHasDateLineVisibility = Coin();
        line.eBirthDateEnabled = Coin();
        line.eDateSymbolsEnabled = Coin();
        return line;
    }

    /// Inscriptions on some of the pins that the shown grave and memorial carry, then the scene shown again, as the
    /// engraving mode leaves it.
    void EngraveAnything() {
        CompanyLettoraDescriptionSO& catalog = Catalog();
        // The pins belong to the scene that ShowDesign last loaded, so this runs after
        // DesignAnything. About half of them are passed over.
        for (const Ref<LettoraPin>& pin : Builder::Instance->_lettoraPins) {
            if (!pin || Coin()) continue;
            const QString id = pin->pinId;
            const Object* memorial = Builder::Instance->_memorial.Get();
            // A placement is kept with the description of the thing that carries its pin: the
            // memorial when the pin sits inside the memorial's object, otherwise the grave.
            const bool onMemorial = Builder::currentMemorialDescription && memorial && pin->Owner().IsWithin(*memorial);
            PlacementList& owner = onMemorial ? static_cast<PlacementList&>(*Builder::currentMemorialDescription)
                                              : static_cast<PlacementList&>(*Builder::currentGraveDescription);
            // The values inside the braces are evaluated from left to right, which keeps these
            // draws in one fixed order for a seed.
            owner.lettoraPlacements.push_back({id,
                                               false,
                                               {Around(0, 0.02f), Around(0, 0.02f), 0},
                                               {0, 0, Around(0, 10)},
                                               Vec3(Around(0.6f, 0.2f)),
                                               Color(Around(0.5f, 0.5f), 0.8f, 0.2f, 1),
                                               Around(0.5f, 0.5f),
                                               Around(0.5f, 0.5f),
                                               {0, 0}});
            // Shifted down by one so that -1 can come up as well: with three materials the result
            // runs from -1 to 2.
            LettoraCache::SetLettoraMaterialIndex(id, Pick(Count(catalog.LettoraMaterials) + 1) - 1);
            // The id decides what is put on the pin. The slot lookups answer a negative number for
            // an id that is not theirs, and an id that matches none of the three cases keeps its
            // placement and material alone.
            if (const int slot = LettoraIds::OrnamentSlot(id); slot >= 0) {
                LettoraCache::actualOrnamentIndex[slot] = Pick(Count(catalog.LettoraOrnaments));
                ShowPicture(catalog.SetActiveBlock(id),
                            catalog.LettoraOrnaments[LettoraCache::actualOrnamentIndex[slot]]);
            } else if (const int frame = LettoraIds::PhotoframeSlot(id); frame >= 0) {
                LettoraCache::actualPhotoframeIndex[frame] = Pick(Count(catalog.PhotoFrames));
                const auto& record = catalog.PhotoFrames[LettoraCache::actualPhotoframeIndex[frame]];
                // A step is drawn for frames that scale in steps; for the others the index is set
                // to 0, so none stays behind from an earlier draw.
                LettoraCache::actualPhotoframeStepIndex[frame] =
                    record.useSnapScaling ? Pick(Count(record.sizeSteps)) : 0;
                ShowPicture(catalog.SetActiveBlock(id), record);
            } else if (LettoraIds::AllSupportedTextSlots.contains(id)) {
                LettoraBlock& block = catalog.SetActiveBlock(id);
                block.savedFont = catalog.LettoraFonts[Pick(Count(catalog.LettoraFonts))].fontAsset;
                // One to four lines, so a text block is never given zero lines here.
                for (int n = 1 + Pick(4); n > 0; --n) block.snapshots.push_back(AnyLine());
                // Any number will do, because Comparable sets the count to 0 on both sides.
                block.engravingCharacterCount = Pick(40);
            }
        }
        LettoraCache::memorialAddMaterialType = Pick(Count(catalog.AddMaterials));
        // In and out of the scene once more, as the engraving mode settles what it clamps.
        ShowDesign();
        ShowDesign();
    }

    // Gives a block the textures and size of the chosen picture, so that it agrees with the index
    // put in the cache. Photo frames pass through here too, as their records can be taken as
    // ornament descriptions.
    static void ShowPicture(LettoraBlock& block,
                            const CompanyLettoraDescriptionSO::LettoraOrnamentDescription& picture) {
        block.FinalAlbedo = picture.albedoTexture;
        block.FinalNormal = picture.normalTexture;
        block.totalFieldsWidth = picture.textureWidth;
        block.totalFieldsHeight = picture.textureHeight;
    }

    /// The document that the backend keeps for the id.
    VelmSavedDesignDocument Kept(const QString& id) {
        const auto reply = backend.Call("GET", QString(BackendAccessClient::SavedGravesEndpoint) + "/" + id, {},
                                        session->AccessToken());
        // A reply without a record or a design makes value() throw, which fails the test at once
        // instead of comparing an empty document.
        return ParseRecord<VelmSavedGraveDetailDto>(reply.body).record.value().design.value();
    }

    VelmAuthSession* session;
    std::mt19937 random;
};

// Passes when a save, an open and a rebuild lose nothing, and take nothing over from the design
// that was there before.
TEST_F(RoundTrip, ADesignSavedAndOpenedOverAnotherIsSavedAgainAsItWas) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Reseeding on each pass makes a seed's draws independent of the passes before it; the
        // trace puts the seed in the failure message.
        random.seed(seed);
        // The blocks and placements live in the company's content, which outlasts a scene, so what
        // the last seed left is removed before drawing.
        Catalog().RemoveAllBlocks();
        Company().ClearAllGravePlacementData();
        Company().ClearAllMemorialPlacementData();
        DesignAnything();
        EngraveAnything();
        backend.ForgetRequests();
        ASSERT_NE(Save(), VelmSavedDesignManager::ErrorKey);
        const auto list =
            backend.Call("GET", BackendAccessClient::SavedGravesEndpoint, {}, session->AccessToken()).Json();
        // The list comes newest first, so the first item is the design just saved, even though
        // earlier seeds left theirs in the same account.
        const QString id = QString::fromStdString(list["items"][0]["id"].get<std::string>());
        const VelmSavedDesignDocument saved = Kept(id);

        // Nothing is cleared before this second design. Whatever the opening fails to replace
        // stays in the statics and shows up as a difference below.
        DesignAnything();
        EngraveAnything();
        ASSERT_TRUE(OpenThroughLoader(id)) << "the saved design did not open";
        // As the inscription editor leaves it once it has rendered the texts again. The 3D scene has woken, but its
        // launcher does not open the editor, which would lay these lines, drawn at random, out anew.
        LettoraCache::restoreSavedDesignLettora = false;
        Advance(1);

        // Builds the document from the scene without uploading it, so the comparison needs no
        // second save.
        const auto again = Saver().BuildDocument();
        ASSERT_TRUE(again);
        EXPECT_EQ(Difference(ToJson(Comparable(saved)), ToJson(Comparable(*again))), "");
    }
}

}  // namespace
}  // namespace velmora
