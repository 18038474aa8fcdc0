#pragma once

#include <variant>

#include "catalog/CatalogSources.h"
#include "catalog/CompanyLettoraDescriptionSO.h"

namespace velmora {

/// What one content file describes on its own: a product of one of four types, or an inscription catalog.
using CatalogAsset = std::variant<std::monostate, std::shared_ptr<GraveDescriptionSO>,
                                  std::shared_ptr<MemorialDescriptionSO>, std::shared_ptr<AddDescriptionSO>,
                                  std::shared_ptr<MaterialDescriptionSO>, std::shared_ptr<CompanyLettoraDescriptionSO>>;

/// The product types, in the order of CatalogAsset, by which a pick says what it expects.
enum class DescriptionType { Grave = 1, Memorial, Add, Material, Lettora };

/// None for the empty asset.
std::optional<DescriptionType> TypeOf(const CatalogAsset& asset);
/// The record type's name, for log lines: "GraveDescriptionSO", …; "none" for the empty asset.
QString TypeName(std::optional<DescriptionType> type);
/// The product's Label; empty for an inscription catalog and for the empty asset.
QString LabelOf(const CatalogAsset& asset);

template <class Record>
std::shared_ptr<Record> AssetAs(const CatalogAsset& asset) {
    const auto* record = std::get_if<std::shared_ptr<Record>>(&asset);
    return record ? *record : nullptr;
}

}  // namespace velmora
