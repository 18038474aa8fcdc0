#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/content/AssetLibrary.h"

namespace velmora {

struct CompanyContent {
    /// The folder, which reads what is read when first used.
    std::shared_ptr<AssetLibrary> folder;
    CompanyPtr selectedCompany;
    /// Every product that the company's lists name, once.
    LocalCatalogManifestSO manifest;
    RuntimeFixedCatalogSO fixedCatalog;
};

enum class ModelReading {
    /// Every model is read, so that a damaged one is found before anything is shown.
    Now,
    /// Only that the models are there is checked; each is read when first used, or by AssetLibrary::LoadTemplates.
    WhenUsed,
};

/// Reads a company folder. Throws a ContentError that names the file and the field at fault.
CompanyContent LoadCompany(AssetLibrary& folder, ModelReading models = ModelReading::Now);

}  // namespace velmora
