#pragma once

#include "catalog/CompanyLettoraDescriptionSO.h"
#include "catalog/CompanyPavingDescriptionSO.h"
#include "catalog/CompanyScriptableObject.h"

namespace velmora {

/// The company that the app shows, with its further catalogs. Every scene is handed the same one.
class SelectedCompanyScriptableObject {
public:
    using LettoraPtr = std::shared_ptr<CompanyLettoraDescriptionSO>;

    explicit SelectedCompanyScriptableObject(CompanyScriptableObject company, CompanyPavingDescriptionSO paving = {},
                                             LettoraPtr lettora = {})
        : company_(std::move(company)), paving_(std::move(paving)), lettora_(std::move(lettora)) {}

    CompanyScriptableObject& CurrentCompany() { return company_; }
    const CompanyPavingDescriptionSO& CurrentPavingDescription() const { return paving_; }

    /// The inscription catalog loaded at run time, else the company's own, else null.
    const LettoraPtr& CurrentLettoraDescription() const {
        return _runtimeLettoraDescription ? _runtimeLettoraDescription : lettora_;
    }
    bool HasSerializedLettoraDescription() const { return lettora_ != nullptr; }
    void SetRuntimeLettoraDescription(LettoraPtr lettora) { _runtimeLettoraDescription = std::move(lettora); }

private:
    CompanyScriptableObject company_;
    CompanyPavingDescriptionSO paving_;
    LettoraPtr lettora_;
    LettoraPtr _runtimeLettoraDescription;
};

using CompanyPtr = std::shared_ptr<SelectedCompanyScriptableObject>;

}  // namespace velmora
