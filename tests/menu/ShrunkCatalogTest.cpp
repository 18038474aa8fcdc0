#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "builder/Builder.h"
#include "configurator/ConfiguratorManager.h"
#include "inscription/state/LettoraCache.h"
#include "menu/FakeContent.h"

namespace velmora {
namespace {

/// The sample company's products on the content host, and its 3D scene after the menu.
class ShrunkCatalogTest : public BridgeTest {
protected:
    ShrunkCatalogTest() : sample(LoadSampleCompany()) {
        holder = sample.selectedCompany;
        Company().allowBackendRuntimeOverwrite = true;
        *fixed = sample.fixedCatalog;
        const auto offer = [this](const auto& products) {
            for (const auto& product : products) content->assets[product->Label] = CatalogAsset(product);
        };
        offer(sample.manifest.graves);
        offer(sample.manifest.memorials);
        offer(sample.manifest.adds);
        offer(sample.manifest.materials);
        RegisterScenes(runtime, sample);
        runtime.LoadSceneNow("Menu");
        StepFrame();
    }

    /// As the menu's category button enters the design.
    void EnterDesign() {
        Builder::GraveType = Builder::MemorialType = kSingleGrave;
        runtime.LoadSceneNow(Company().scene_3D);
        for (int frame = 0; frame < 10; ++frame) StepFrame();
    }

    CompanyContent sample;
};

// The design and the screens keep indexes into the company's lists from the last visit. A synchronisation that
// shrinks the lists, or empties one, leaves them pointing past the end.
TEST_F(ShrunkCatalogTest, TheDesignOpensOnWhatIsLeftAfterTheListsShrank) {
    const auto& graves = Company().GraveSingle();
    ASSERT_GE(graves.size(), 3u);
    EnterDesign();
    Builder::SetGraveType2(Count(graves) - 1);
    Builder::MemorialType2 = Count(Company().Memorials()) - 1;
    for (int& index : Builder::materialTypes) index = 12;
    for (int& index : Builder::addTypes) index = 3;
    EnterDesign();
    ASSERT_NE(Builder::Instance, nullptr);

    runtime.LoadSceneNow("Menu");
    StepFrame();
    VelmRuntimeMode::SetStandalone(false);
    SetPicks({Pick("grave_single", graves.front()->Label), Pick("memorial", "VLME_Etna"),
              Pick("material_main", "VLMT_Black")});
    Sync();
    ASSERT_TRUE(Bridge().LastCatalogApplySucceeded());
    ASSERT_EQ(Company().GraveSingle().size(), 1u);
    ASSERT_EQ(Company().MaterialsMain().size(), 1u);

    EnterDesign();
    ASSERT_NE(Builder::Instance, nullptr);
    EXPECT_EQ(Builder::GraveType2(), 0);
    EXPECT_EQ(Builder::currentGraveDescription, Company().GraveSingle().front());
    EXPECT_EQ(Builder::MaterialMainType, 0);

    // Now without any material, memorial or add: those lists are empty.
    runtime.LoadSceneNow("Menu");
    StepFrame();
    VelmRuntimeMode::SetStandalone(false);
    SetPicks({Pick("grave_single", Company().GraveSingle().front()->Label)});
    Sync();
    ASSERT_TRUE(Bridge().LastCatalogApplySucceeded());
    ASSERT_TRUE(Company().Memorials().empty());
    EnterDesign();
    ASSERT_NE(Builder::Instance, nullptr);
    EXPECT_NE(Builder::Instance->_grave, nullptr);
}

}  // namespace
}  // namespace velmora
