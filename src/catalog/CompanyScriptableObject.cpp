/*
 * Hands out the catalog lists by grave kind and lets a backend replace them in memory. Lookups
 * return references into lists_, or a shared empty list for a kind outside the enumeration. The
 * setters move a whole group of lists in and do nothing while allowBackendRuntimeOverwrite is off.
 * A clear or replacement changes what earlier references see, so callers should look lists up
 * again afterwards.
 */
#include "catalog/CompanyScriptableObject.h"

#include "platform/Log.h"

namespace velmora {
namespace {

// Kinds arrive as plain integers and index arrays directly, so this check must come first: 2
// passes, while -1 and 3 get the empty list.
bool IsKind(int kind) { return kind >= kSingleGrave && kind <= kUrnGrave; }

// The lists stay const; only the records they point to change. Entries must not be null.
template <class Lists>
void ClearPlacements(const Lists& lists) {
    for (const auto& list : lists) {
        for (const auto& record : list) record->RemoveAllPlacementData();
    }
}

}  // namespace

const Catalog<GraveDescription>& CompanyScriptableObject::Graves(int kind) const {
    static const Catalog<GraveDescription> none;
    return IsKind(kind) ? lists_.graves[kind] : none;
}

const Catalog<MemorialDescription>& CompanyScriptableObject::MemorialsFor(int kind, bool alternative) const {
    static const Catalog<MemorialDescription> none;
    // The alternative urn list is the fourth, at index 3, which no valid kind reaches. For other
    // kinds the flag is ignored: MemorialsFor(1, true) gives memorials[1].
    if (kind == kUrnGrave && alternative) return lists_.memorials.back();
    return IsKind(kind) ? lists_.memorials[kind] : none;
}

void CompanyScriptableObject::ClearBackendRuntimeCatalogs() {
    if (!allowBackendRuntimeOverwrite) {
        Log::Warning("[CompanyScriptableObject] Backend runtime overwrite is not allowed on: " + name);
    } else if (clearBeforeBackendRuntimeFill) {
        // Empties graves, memorials, adds and materials together, so a group that is not set
        // afterwards stays empty.
        lists_ = {};
    }
}

void CompanyScriptableObject::SetRuntimeGraves(decltype(Lists::graves) graves) {
    if (allowBackendRuntimeOverwrite) lists_.graves = std::move(graves);
}

void CompanyScriptableObject::SetRuntimeMemorials(decltype(Lists::memorials) memorials) {
    if (allowBackendRuntimeOverwrite) lists_.memorials = std::move(memorials);
}

void CompanyScriptableObject::SetRuntimeAdds(decltype(Lists::adds) adds) {
    if (allowBackendRuntimeOverwrite) lists_.adds = std::move(adds);
}

void CompanyScriptableObject::SetRuntimeMaterials(decltype(Lists::materials) materials) {
    if (allowBackendRuntimeOverwrite) lists_.materials = std::move(materials);
}

void CompanyScriptableObject::ClearAllGravePlacementData() { ClearPlacements(lists_.graves); }

void CompanyScriptableObject::ClearAllMemorialPlacementData() { ClearPlacements(lists_.memorials); }

}  // namespace velmora
