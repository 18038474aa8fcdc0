#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"
#include "platform/content/AssetLibrary.h"

namespace velmora {

struct CompanyContent {
    CompanyPtr selectedCompany;
    /// Every product that the company's lists name, once.
    LocalCatalogManifestSO manifest;
    RuntimeFixedCatalogSO fixedCatalog;
};

/// Reads a company folder, models included. Throws a ContentError that names the file and the field at fault.
CompanyContent LoadCompany(AssetLibrary& folder);

}  // namespace velmora
