/*
 * Runs a content load end to end for three sample addresses and checks that each arrives as its
 * own type with its parts filled in. The fixture registers the catalog's types before it
 * configures the content with the local backend's address and a temporary cache folder.
 */
#include <QTemporaryDir>

#include "builder/ModelComponents.h"
#include "catalog/CatalogSources.h"
#include "catalog/CompanyLettoraDescriptionSO.h"
#include "catalog/RemoteCatalogTypes.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/assets/Texture.h"
#include "platform/content/RemoteContent.h"
#include "support/LocalBackend.h"
#include "support/Support.h"

namespace velmora {
namespace {

class RemoteCatalogTest : public SceneTest {
protected:
    RemoteCatalogTest() {
        RegisterCatalogContentTypes(content);
        content.Configure({QUrl(backend.ContentUrl()), cache.path(), ModelComponents()});
    }

    // Steps until the handle is done, then hands it over open for the caller to release. A failed
    // load is only recorded, so callers still check the result before they dereference it.
    ContentHandle Load(const QString& address) {
        ContentHandle handle = content.LoadAssetAsync(address);
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }));
        EXPECT_TRUE(handle.Succeeded()) << address.toStdString() << ": " << handle.Error().toStdString();
        return handle;
    }

    // Members go in reverse order: the content is destroyed before the cache folder and the host
    // that it uses.
    LocalBackend backend;
    QTemporaryDir cache;
    RemoteContent content;
};

TEST_F(RemoteCatalogTest, TheSampleCompanysProductsLoadFromTheLocalBackendWithTheirModels) {
    ContentHandle grave = Load("VLSG_Avon");
    ASSERT_NE(grave.Result<GraveDescriptionSO>(), nullptr);
    EXPECT_EQ(grave.Result<GraveDescriptionSO>()->Label, "VLSG_Avon");
    EXPECT_NE(grave.Result<GraveDescriptionSO>()->Grave->Root(), nullptr);
    EXPECT_EQ(grave.Result<GraveDescriptionSO>()->graveVariants.size(), 2u);

    ContentHandle stone = Load("VLMT_Black");
    // Asking for a type other than the loaded one gives null.
    EXPECT_EQ(stone.Result<GraveDescriptionSO>(), nullptr);
    EXPECT_EQ(stone.ResultTypeName(), "MaterialDescriptionSO");
    EXPECT_FALSE(stone.Result<MaterialDescriptionSO>()->Sprite->Pixels().isNull());

    ContentHandle lettora = Load("Lettora_Runtime");
    ASSERT_NE(lettora.Result<CompanyLettoraDescriptionSO>(), nullptr);
    EXPECT_FALSE(lettora.Result<CompanyLettoraDescriptionSO>()->LettoraFonts.empty());
    for (ContentHandle* handle : {&grave, &stone, &lettora}) handle->Release();
}

}  // namespace
}  // namespace velmora
