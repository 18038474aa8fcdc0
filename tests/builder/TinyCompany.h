#pragma once

#include "builder/AddsManager.h"
#include "builder/PartHandler.h"
#include "support/Support.h"

// A company made in the test, of boxes whose sizes are easy to work with by hand.
namespace velmora {

/// A box of stone on a layer, from one corner to the other, in its parent's space.
Object& Stone(Object& parent, const QString& name, MaterialLayer layer, Vec3 min, Vec3 max);
/// A box collider from one corner to the other, on an object of its own.
Object& Box(Object& parent, const QString& name, Vec3 min, Vec3 max, Layer layer = {});
TemplatePtr Template(std::unique_ptr<Object> root);

/// A 1 × 2 m grave whose deck is at 0.1: a plinth 0.1 high under the memorial pin at the head end, side pins
/// beside it with a surface to stand on, a centre pin, and a back stop at z = -0.9.
struct TinyGrave {
    TinyGrave();

    std::unique_ptr<Object> root;
    Object* plinth;
    PartHandler* handler = nullptr;

    PartHandler& Handler();
    TemplatePtr Done() { return Template(std::move(root)); }
};

/// A memorial 0.5 wide and 0.8 high whose foot is at its origin.
TemplatePtr TinyMemorial(const QString& name = "Memorial", float width = 0.5f);
/// An add 0.1 wide on a box collider.
TemplatePtr TinyAdd(const QString& name);

std::shared_ptr<GraveDescription> GraveRecord(const QString& label, TemplatePtr model);
std::shared_ptr<MemorialDescription> MemorialRecord(const QString& label, TemplatePtr model, int compatibility = 0);
Catalog<MaterialDescription> Stones(int count);
Catalog<AddDescription> AddList(int count);

/// A scene like the 3D screen's, with the plinth toggle and the adds toggle.
struct TinyScene {
    Builder* builder = nullptr;
    Toggle* plinthToggle = nullptr;
    Button* cycleButton = nullptr;
    AddsManager* adds = nullptr;
};

class TinyCompanyTest : public SceneTest {
protected:
    TinyCompanyTest();

    /// Every list holds one entry, and the grave list a tiny grave.
    CompanyScriptableObject::Lists lists;
    CompanyPavingDescriptionSO paving;
    /// The inscription catalog of the company to be entered, if it has one.
    SelectedCompanyScriptableObject::LettoraPtr lettora;
    /// Settings of the company to be entered.
    std::function<void(CompanyScriptableObject&)> configure = [](CompanyScriptableObject&) {};

    /// Makes the company of the lists and enters its 3D scene with a design of this kind.
    Builder& Enter(int kind = kSingleGrave, bool fresh = true);
    CompanyScriptableObject& Company() { return company->CurrentCompany(); }

    CompanyPtr company;
    TinyScene scene;
};

/// Collects the info lines that are logged while it lives.
class InfoCapture {
public:
    InfoCapture();
    ~InfoCapture();

    QStringList lines;
    bool Has(const QString& text) const { return !lines.filter(text).isEmpty(); }

private:
    static InfoCapture* current;
    QtMessageHandler previous_;
};

}  // namespace velmora
