/*
 * Checks at scene start that one address of the remote content can be sized and loaded, and logs
 * the outcome. A single coroutine does the work: it awaits the size query, releases it, starts the
 * load into a member handle, then logs the description by its type and may place its model. That
 * handle is released when the component is destroyed, so the model's content stays loaded while
 * the scene uses it.
 */
#include "menu/RemoteContentSmokeTest.h"

#include "platform/assets/ModelTemplate.h"
#include "platform/scene/Object.h"

namespace velmora {

void RemoteContentSmokeTest::Start() { StartRoutine(Probe()); }

Routine RemoteContentSmokeTest::Probe() {
    // Sets the flag when the coroutine's locals are destroyed, so that each early co_return
    // reports the end as well as a full run does.
    struct Finish {
        bool& finished;
        ~Finish() { finished = true; }
    } finish{finished_};
    RemoteCatalogSource* source = RemoteCatalogSource::Current();
    Log::Info("[RemoteContentSmokeTest] Checking " + testAddress);
    if (!source) {
        Log::Error("[RemoteContentSmokeTest] Remote content unavailable.");
        co_return;
    }
    try {
        CatalogHandle size = source->GetDownloadSize({testAddress});
        // CatalogHandle::IsDone() is false for an invalid handle, so validity is tested apart;
        // without it a released handle would keep the routine waiting.
        co_await Until([&size] { return !size.IsValid() || size.IsDone(); });
        if (size.Succeeded()) {
            // Bytes become megabytes of 1024 * 1024: 1572864 is logged as 1.50 MB. A failed query
            // is logged too, but the load is still tried.
            Log::Info(QString("[RemoteContentSmokeTest] Download size: %1 MB")
                          .arg(QString::number(float(size->Size()) / 1024 / 1024, 'f', 2)));
        } else {
            Log::Error("[RemoteContentSmokeTest] The download size of " + testAddress + " could not be read.");
        }
        size.Release();
        loadHandle_ = source->LoadAsset(testAddress);
    } catch (const std::exception& error) {
        Log::Error("[RemoteContentSmokeTest] " + testAddress + ": " + QString::fromUtf8(error.what()));
        co_return;
    }
    co_await Until([this] { return !loadHandle_.IsValid() || loadHandle_.IsDone(); });
    if (!loadHandle_.Succeeded()) {
        Log::Error("[RemoteContentSmokeTest] Failed to load " + testAddress);
        co_return;
    }
    const CatalogAsset asset = loadHandle_->Asset();
    // Stays null for a material, which has no model to place here.
    TemplatePtr model;
    if (const auto grave = AssetAs<GraveDescriptionSO>(asset)) {
        Log::Info("[RemoteContentSmokeTest] Grave " + grave->Label);
        model = grave->Grave;
    } else if (const auto memorial = AssetAs<MemorialDescriptionSO>(asset)) {
        Log::Info("[RemoteContentSmokeTest] Memorial " + memorial->Label);
        model = memorial->Memorial;
    } else if (const auto add = AssetAs<AddDescriptionSO>(asset)) {
        Log::Info("[RemoteContentSmokeTest] Add " + add->Label);
        model = add->Add;
    } else if (const auto material = AssetAs<MaterialDescriptionSO>(asset)) {
        Log::Info("[RemoteContentSmokeTest] Material " + material->Label);
    }
    if (instantiateGrave && model) placed_ = Instantiate(model, Owner());
}

}  // namespace velmora
