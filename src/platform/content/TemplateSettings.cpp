/*
 * Applies a template's settings in two passes: the first sets tags, layers and active flags and
 * adds the components, the second fills in the components' fields. A field may therefore refer to
 * a node or component that comes later in the list. For each value std::visit picks the
 * FieldReader overload that suits the field's target.
 */
#include "platform/content/TemplateSettings.h"

#include "platform/content/AssetLibrary.h"
#include "platform/scene/Fields.h"

namespace velmora {
namespace {

// Only borrows the nodes and the value, so it is made for a single visit.
struct FieldReader {
    Object& root;
    Object& owner;
    const ContentReader& value;

    /// The nearest node of that name: below the owner, else below its parent, and so on up to the root.
    Object& Node(const ContentReader& reference) const {
        const auto name = reference.As<QString>();
        // The climb ends at the template's root even if that has a parent, so a name never matches
        // a node outside the template's own tree.
        for (Object* scope = &owner; scope; scope = scope == &root ? nullptr : scope->Parent()) {
            if (Object* node = scope->Find(Search::IncludeInactive, [&](Object& o) { return o.name == name; }))
                return *node;
        }
        // Relies on Fail not returning, as there is no node to give back.
        reference.Fail("no node is named \"" + name + '"');
    }

    template <class T>
    void operator()(T* target) const {
        ReadValue(value, *target);
    }
    void operator()(Fields::ObjectList* list) const {
        // The file's list replaces what the component held before.
        list->clear();
        for (const ContentReader& item : value.Items()) list->emplace_back(Node(item));
    }
    void operator()(const Fields::Reference& reference) const {
        if (!reference.set(Node(value))) value.Fail("that node lacks the component which this field needs");
    }
    void operator()(const Fields::Choice& choice) const {
        const int code = value.As<int>();
        // Both ends are valid: a last of 2 accepts 0, 1 and 2.
        if (code < 0 || code > choice.last) value.Fail(QString("expected 0 to %1").arg(choice.last));
        choice.set(code);
    }
};

void ReadFields(Object& root, Component& component, const ContentReader& values) {
    Fields fields;
    component.Describe(fields);
    for (const auto& [name, value] : values.Members()) {
        const auto field = std::ranges::find(fields.list, name, &Fields::Field::name);
        // Comes before the test for a value, so that an unknown name is reported either way.
        if (field == fields.list.end()) value.Fail("unknown field");
        if (value.Exists()) std::visit(FieldReader{root, component.Owner(), value}, field->target);
    }
}

}  // namespace

void ApplySettings(Object& root, const std::vector<NodeSettings>& nodes) {
    std::vector<std::pair<Component*, ContentReader>> components;
    for (const auto& [node, settings] : nodes) {
        settings.Read("tag", node->tag);
        settings.Read("layer", node->layer);
        if (settings["active"].Exists()) node->SetActive(settings["active"].As<bool>());
        for (const auto& [name, values] : settings["components"].Unquoted().Members()) {
            Component* component = settings.Library().Components().AddTo(*node, name);
            if (!component) values.Fail("unknown component");
            components.emplace_back(component, values);
        }
    }
    for (const auto& [component, values] : components) ReadFields(root, *component, values);
}

}  // namespace velmora
