/*
 * Builds a small company out of plain boxes and puts the builder into a scene made in code. The
 * record and list functions fill the fixture's lists when it is constructed; Enter turns those
 * lists into a company, registers a scene whose callback connects builder, toggles and adds
 * manager, and loads it. A test therefore changes lists, lettora or configure before it calls
 * Enter. Models are object trees that pass to a template once they are complete.
 */
#include "builder/TinyCompany.h"

#include "app/Scenes.h"
#include "platform/assets/Material.h"
#include "platform/assets/ModelTemplate.h"
#include "platform/render/Renderer.h"
#include "support/Designs.h"

namespace velmora {
namespace {

// The bits of a corner's index choose its coordinates: 1 for x, 2 for y, 4 for z, so corner 5 is
// max x, min y, max z. The triangles rely on that numbering, two to a face, and are wound
// counter-clockwise as seen from outside.
MeshPtr BoxMesh(Vec3 min, Vec3 max) {
    MeshData data;
    for (int corner = 0; corner < 8; ++corner)
        data.vertices.push_back({corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z});
    data.triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return std::make_shared<Mesh>(std::move(data));
}

Object& Pin(Object& parent, const QString& tag, Vec3 position) {
    Object& pin = parent.AddChild(tag);
    pin.tag = tag;
    pin.SetLocalPosition(position);
    return pin;
}

void CreateTinyScene(Scene& scene, const CompanyPtr& company, TinyScene& parts) {
    AddSceneBasics(scene, company);
    Object& design = scene.Root().AddChild("Design");
    Object& controls = scene.Root().AddChild("Controls");
    parts.plinthToggle = &controls.AddChild("Plinth").Add<Toggle>(true);
    Toggle& addsToggle = controls.AddChild("Adds").Add<Toggle>();

    parts.builder = &scene.Root().AddChild("Builder").Add<Builder>();
    parts.builder->_selectedCompany = company;
    parts.builder->_parent = design;
    parts.builder->bottomToggle = parts.plinthToggle;
    parts.cycleButton = &controls.AddChild("Cycle").Add<Button>();
    parts.builder->cycleButton = parts.cycleButton;
    parts.adds = &controls.Add<AddsManager>();
    parts.adds->addsToggle = addsToggle;
    parts.adds->_builder = parts.builder;
    parts.builder->_addsManager = parts.adds;
    addsToggle.onValueChanged.Subscribe(*parts.adds, [adds = parts.adds](bool) { adds->SwitchAdds(); });
}

}  // namespace

Object& Stone(Object& parent, const QString& name, MaterialLayer layer, Vec3 min, Vec3 max) {
    Object& stone = parent.AddChild(name);
    stone.layer = Layers::kPainted[layer];
    auto& renderer = stone.Add<Renderer>();
    renderer.mesh = BoxMesh(min, max);
    renderer.materials = {std::make_shared<Material>()};
    return stone;
}

Object& Box(Object& parent, const QString& name, Vec3 min, Vec3 max, Layer layer) {
    Object& object = parent.AddChild(name);
    object.layer = layer;
    auto& box = object.Add<BoxCollider>();
    // Corners (-0.5, 0, -1) and (0.5, 0.1, 1) give the centre (0, 0.05, 0) and the size (1, 0.1,
    // 2).
    box.center = (min + max) * 0.5f;
    box.size = max - min;
    return object;
}

TemplatePtr Template(std::unique_ptr<Object> root) { return std::make_shared<ModelTemplate>(std::move(root)); }

TinyGrave::TinyGrave() : root(std::make_unique<Object>("Grave")) {
    Stone(*root, "Cover", MaterialLayer::Main, {-0.5f, 0, -1}, {0.5f, 0.1f, 1});
    Box(*root, "Size", {-0.5f, 0, -1}, {0.5f, 0.1f, 1}).tag = Tags::kGraveSize;
    Box(*root, "Deck", {-0.5f, 0, -1}, {0.5f, 0.1f, 1}, Layers::kBottomSnap);
    Box(*root, "BackStop", {-0.1f, 0.1f, -0.92f}, {0.1f, 0.4f, -0.9f}, Layers::kBackSnap);
    plinth = &Stone(*root, "Plinth", MaterialLayer::Senary, {-0.3f, 0.1f, -0.9f}, {0.3f, 0.2f, -0.7f});
    plinth->tag = Tags::kMemorialBottom;
    // The pin stands on the plinth, whose top is at 0.2; z = -0.8 is the middle of the plinth's
    // depth, -0.9 to -0.7.
    Pin(*root, Tags::kPinMemorial, {0, 0.2f, -0.8f});
    // At x = ±0.4 the side pins clear the plinth, which ends at ±0.3, and they float 0.03 above
    // the deck.
    Pin(*root, Tags::kAddPin[AddSlot::Left], {-0.4f, 0.13f, -0.6f});
    Pin(*root, Tags::kAddPin[AddSlot::Right], {0.4f, 0.13f, -0.6f});
    Pin(*root, Tags::kAddPin[AddSlot::Center], {0, 0.1f, 0.5f});
}

// The handler is added on the first call and remembered, so a grave has one only if it was asked
// for. The first call has to come before Done, which moves root away.
PartHandler& TinyGrave::Handler() { return handler ? *handler : *(handler = &root->Add<PartHandler>()); }

TemplatePtr TinyMemorial(const QString& name, float width) {
    auto root = std::make_unique<Object>(name);
    Object& stone = Stone(*root, "Stone", MaterialLayer::Tertiary, {-width / 2, 0, -0.05f}, {width / 2, 0.8f, 0.05f});
    stone.tag = Tags::kMemorialSize;
    auto& box = stone.Add<BoxCollider>();
    box.center = {0, 0.4f, 0};
    box.size = {width, 0.8f, 0.1f};
    return Template(std::move(root));
}

TemplatePtr TinyAdd(const QString& name) {
    auto root = std::make_unique<Object>(name);
    auto& box = root->Add<BoxCollider>();
    box.center = {0, 0.1f, 0};
    box.size = {0.1f, 0.2f, 0.1f};
    Stone(*root, "Metal", MaterialLayer::Septenary, {-0.05f, 0, -0.05f}, {0.05f, 0.2f, 0.05f});
    return Template(std::move(root));
}

std::shared_ptr<GraveDescription> GraveRecord(const QString& label, TemplatePtr model) {
    auto record = std::make_shared<GraveDescription>();
    record->Label = label;
    record->Grave = std::move(model);
    record->socketWidth = 1;
    record->socketDepth = 1;
    return record;
}

std::shared_ptr<MemorialDescription> MemorialRecord(const QString& label, TemplatePtr model, int compatibility) {
    auto record = std::make_shared<MemorialDescription>();
    record->Label = label;
    record->Memorial = std::move(model);
    record->memorialCompatibility = compatibility;
    record->canHaveAdds = true;
    return record;
}

// Stones(3) gives Stone0, Stone1 and Stone2; the material bears the label as its name, so a test
// can tell which one is applied.
Catalog<MaterialDescription> Stones(int count) {
    Catalog<MaterialDescription> list;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<MaterialDescription>();
        record->Label = "Stone" + ToText(i);
        record->Material = std::make_shared<Material>();
        record->Material->name = record->Label;
        list.push_back(record);
    }
    return list;
}

Catalog<AddDescription> AddList(int count) {
    Catalog<AddDescription> list;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_shared<AddDescription>();
        record->Label = "Add" + ToText(i);
        record->Add = TinyAdd(record->Label);
        list.push_back(record);
    }
    return list;
}

TinyCompanyTest::TinyCompanyTest() {
    // Graves and memorials get one entry a list, adds and materials three. Models are made anew
    // for each list, so no two kinds share a template.
    for (auto& graves : lists.graves) graves = {GraveRecord("Grave", TinyGrave().Done())};
    for (auto& memorials : lists.memorials) memorials = {MemorialRecord("Memorial", TinyMemorial())};
    for (auto& adds : lists.adds) adds = AddList(3);
    for (auto& materials : lists.materials) materials = Stones(3);
}

Builder& TinyCompanyTest::Enter(int kind, bool fresh) {
    CompanyScriptableObject made(lists);
    made.scene_3D = "3D";
    made.scene_AR = "AR";
    made.addsEnable = true;
    // configure runs after the defaults, so it can override them, and before the company is
    // wrapped.
    configure(made);
    company = std::make_shared<SelectedCompanyScriptableObject>(std::move(made), paving, lettora);
    runtime.RegisterScene("3D", [this](Scene& s) { CreateTinyScene(s, company, scene); });
    // These are static and outlast a scene, so each entry sets them again before the scene loads.
    Builder::GraveType = Builder::MemorialType = kind;
    Builder::firstRun = fresh;
    runtime.LoadSceneNow("3D");
    StepFrame();
    return *scene.builder;
}

InfoCapture* InfoCapture::current = nullptr;

// A Qt message handler is a plain function and can't capture, so it reaches the object through
// current, which has to be set before the handler is installed. One capture may live at a time.
// Info lines are kept and go no further; other lines pass to the previous handler.
InfoCapture::InfoCapture() {
    current = this;
    const_cast<QLoggingCategory&>(LogCategory()).setEnabled(QtInfoMsg, true);
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
        if (type == QtInfoMsg) return current->lines.append(line);
        current->previous_(type, context, line);
    });
}

InfoCapture::~InfoCapture() {
    // The handler goes first, because it reads current.
    qInstallMessageHandler(previous_);
    const_cast<QLoggingCategory&>(LogCategory()).setEnabled(QtInfoMsg, false);
    current = nullptr;
}

}  // namespace velmora
