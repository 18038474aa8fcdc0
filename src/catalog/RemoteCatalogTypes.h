#pragma once

#include "platform/content/RemoteContent.h"

namespace velmora {

/// Makes the products and the inscription catalog loadable by address. The content types are those of the product
/// files ("grave", "memorial", "add", "material") and "lettora" for an inscription catalog; the results are
/// GraveDescriptionSO, MemorialDescriptionSO, AddDescriptionSO, MaterialDescriptionSO and
/// CompanyLettoraDescriptionSO, registered under those names.
void RegisterCatalogContentTypes(RemoteContent& content);

}  // namespace velmora
