#pragma once

#include "accounts/AccountsTest.h"
#include "app/Scenes.h"
#include "builder/Builder.h"
#include "capture/CaptureView.h"
#include "platform/Lists.h"
#include "saved_designs/VelmSavedDesignLoader.h"
#include "saved_designs/VelmSavedDesignManager.h"

namespace velmora {

/// The sample company with its scenes, a local backend with one signed-in account, and the two ends of a saved
/// design: the 3D scene's save manager and a loader as the menu carries it.
class SavedDesignsTest : public AccountsTest {
protected:
    SavedDesignsTest() : AccountsTest({.accessTtl = 600}) { RegisterScenes(runtime, content, config); }
    // The thumbnails' view must go while the display is still there.
    ~SavedDesignsTest() override { ReleaseCaptureView(); }

    CompanyScriptableObject& Company() { return content.selectedCompany->CurrentCompany(); }
    CompanyLettoraDescriptionSO& Catalog() { return *content.selectedCompany->CurrentLettoraDescription(); }

    /// Loads the 3D scene, whose builder builds the design that the statics hold, and lets it start.
    Builder& ShowDesign();
    /// The save manager of the 3D scene that is showing.
    VelmSavedDesignManager& Saver();
    /// Saves through the scene's manager and answers the result's key once its message has gone.
    QString Save();

    /// A loader on the active scene, with a client of its own.
    VelmSavedDesignLoader& AddLoader();
    /// Opens the design through a new loader, as a row of the list does, and lets it run until it has left the scene;
    /// false when it failed to resolve or to load.
    bool OpenThroughLoader(const QString& id);

    /// Stores a document for the signed-in account as an upload would, and answers its id.
    QString Store(const VelmSavedDesignDocument& document, const QString& token);
    /// The account's saved designs, newest first.
    std::vector<nlohmann::ordered_json> Stored(const QString& token) const;

    /// The document text without its moment, for comparing two saves of one design.
    static QString WithoutMoment(VelmSavedDesignDocument document);

    CompanyContent content = LoadSampleCompany();
};

}  // namespace velmora
