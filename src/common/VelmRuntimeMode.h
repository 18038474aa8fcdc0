#pragma once

#include "catalog/SelectedCompanyScriptableObject.h"

namespace velmora {

/// How the app runs. ApplicationStateSet copies it from the company.
class VelmRuntimeMode {
public:
    static bool IsStandalone() { return standalone; }
    static bool IsAdmin() { return admin; }
    static bool showDebugSettings() { return debug; }

    static void SetStandalone(bool on);
    static void SetAdmin(bool on);
    static void SetDebug(bool on);

private:
    static inline bool standalone = true;
    static inline bool admin = false;
    static inline bool debug = false;
};

/// The company for those components of a model that were given none.
struct VelmRuntimeContext {
    static inline CompanyPtr SelectedCompany;
};

}  // namespace velmora
