#pragma once

#include <array>
#include <vector>

#include <QString>

#include "platform/assets/Assets.h"

namespace velmora {

/// The pavings and benches of a company. A grave model chooses its paving list by PartHandlerExtended::pavingIndex.
struct CompanyPavingDescriptionSO {
    struct PavingDescription {
        TemplatePtr tilingPrefab, solidPrefab;
        QString Name;
        TexturePtr Sprite;
        /// The slug by which a saved design names it; without one, its Name stands in.
        QString Label;
    };
    struct BenchDescription {
        TemplatePtr bench;
        QString Name;
        TexturePtr Sprite;
        QString Label;
    };

    /// The Label of an entry, or its Name where it has none.
    template <class Entry>
    static QString SlugOf(const Entry& entry) {
        return entry.Label.trimmed().isEmpty() ? entry.Name : entry.Label;
    }

    static constexpr std::array kListNames{"PavingSingle", "PavingDouble", "PavingDoubleV2", "PavingUrn",
                                           "PavingUrnV2",  "PavingUrnV3",  "PavingUrnV4"};
    static constexpr int kFirstUrnList = 3;

    /// In the order of kListNames.
    std::array<std::vector<PavingDescription>, kListNames.size()> pavings;
    std::vector<BenchDescription> Bench;
};

}  // namespace velmora
