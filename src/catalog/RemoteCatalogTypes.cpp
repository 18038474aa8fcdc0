/*
 * Teaches a RemoteContent to build each kind of catalog object: one call per type pairs a content
 * type and a type name with a function that reads an entry into a new shared object.
 */
#include "catalog/RemoteCatalogTypes.h"

#include "catalog/ProductFiles.h"

namespace velmora {
namespace {

template <class T>
void Register(RemoteContent& content, const QString& contentType, const QString& typeName) {
    // The lambda captures nothing, so it can be kept and run after this call has returned.
    content.RegisterType<T>(contentType, typeName,
                            [](const ContentReader& entry) { return std::make_shared<T>(entry.As<T>()); });
}

}  // namespace

void RegisterCatalogContentTypes(RemoteContent& content) {
    Register<GraveDescriptionSO>(content, "grave", "GraveDescriptionSO");
    Register<MemorialDescriptionSO>(content, "memorial", "MemorialDescriptionSO");
    Register<AddDescriptionSO>(content, "add", "AddDescriptionSO");
    Register<MaterialDescriptionSO>(content, "material", "MaterialDescriptionSO");
    Register<CompanyLettoraDescriptionSO>(content, "lettora", "CompanyLettoraDescriptionSO");
}

}  // namespace velmora
