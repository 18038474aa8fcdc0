/*
 * Tells which kind of record a content file's variant holds, and reads its name or label without
 * the caller unpacking it.
 */
#include "catalog/CatalogAsset.h"

namespace velmora {
std::optional<DescriptionType> TypeOf(const CatalogAsset& asset) {
    if (asset.index() == 0) return std::nullopt;
    // DescriptionType starts at 1 so that it matches the variant's positions after monostate: a
    // memorial sits at index 2 and becomes Memorial. Reordering either list without the other
    // would mislabel records.
    return static_cast<DescriptionType>(asset.index());
}

QString TypeName(std::optional<DescriptionType> type) {
    if (!type) return "none";
    switch (*type) {
        case DescriptionType::Grave: return "GraveDescriptionSO";
        case DescriptionType::Memorial: return "MemorialDescriptionSO";
        case DescriptionType::Add: return "AddDescriptionSO";
        case DescriptionType::Material: return "MaterialDescriptionSO";
        case DescriptionType::Lettora: return "CompanyLettoraDescriptionSO";
    }
    return "none";
}

QString LabelOf(const CatalogAsset& asset) {
    return std::visit(
        [](const auto& record) -> QString {
            using Record = std::decay_t<decltype(record)>;
            // Neither of these has a Label member, so the choice must be made at compile time.
            if constexpr (std::is_same_v<Record, std::monostate> ||
                          std::is_same_v<Record, std::shared_ptr<CompanyLettoraDescriptionSO>>) {
                return {};
            } else {
                // A held pointer may be null.
                return record ? record->Label : QString();
            }
        },
        asset);
}

}  // namespace velmora
