#include "app/lettora/LettoraScene.h"

#include <QPainter>

#include "app/Scenes.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraLayoutOperations.h"
#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "platform/locale/Localization.h"

namespace velmora {
namespace {

Button& AddButton(Scene& scene, Object& parent, const QString& key) {
    Object& object = parent.AddChild(key);
    object.Add<Image>();
    return scene.Expose(key, object.Add<Button>());
}

/// The column of fields on the 2048 canvas, which is also the drop target.
Object& Column(Scene& scene, LettoraUIManager& editor) {
    Object& column = scene.Root().AddChild("LettoraGroup");
    editor.groupRect = column.Add<RectBox>();
    editor.groupRect->size = {LettoraCanvasLayout::kCanvasSize, LettoraCanvasLayout::kCanvasSize};
    editor.lettoraGroup = column.Add<LayoutGroup>(LayoutGroup::Direction::Column);
    auto& drop = column.Add<LettoraContainerDrop>();
    drop.contentParent = column;
    scene.Expose("canvas", drop);
    return column;
}

void Palette(Scene& scene, LettoraUIManager& editor) {
    Object& panel = scene.Root().AddChild("LeftPanel");
    editor._lettoraLeftPanel = panel;
    Object& scroll = panel.AddChild("Scroll");
    editor.contentPositionRect = scroll.Add<ScrollView>();
    Object& content = scroll.AddChild("Content");
    Object& item = content.AddChild("Item");
    item.Add<Button>();
    item.Add<Image>();
    item.Add<Label>();
    item.Add<LettoraListItemDrag>();
    item.SetActive(false);
    editor._lettoraItemPrefab = item;
    scene.Expose("palette", panel);
    scene.Expose("paletteScroll", *editor.contentPositionRect);
    scene.Expose("paletteContent", content);

    Object& tabs = panel.AddChild("Tabs");
    editor.fieldsButton = AddButton(scene, tabs, "fieldsButton");
    editor.fontsButton = AddButton(scene, tabs, "fontsButton");
}

void Overlay(Scene& scene, LettoraUIManager& editor, const CompanyScriptableObject& company) {
    Object& overlay = scene.Root().AddChild("Overlay");
    overlay.Add<Image>(company.ColorNormal);
    editor.panelOverlay = overlay;
    editor.panelOverlayGroup = overlay.Add<FaderGroup>();
    Object& progress = overlay.AddChild("Progress");
    editor.progressText = progress.Add<Label>();
    progress.SetActive(false);
    scene.Expose("overlay", *editor.panelOverlayGroup);
    scene.Expose("progressText", *editor.progressText);
}

/// What the edit panel works on: its object, which the selection shows, and the controls it lays out.
void EditPanel(Scene& scene, LettoraUIManager& editor) {
    Object& panel = scene.Root().AddChild("EditPanel");
    editor.dynamicPanel = panel;
    scene.Expose("editPanel", panel);
    editor.boldButton = scene.Expose("boldButton", panel.AddChild("Bold").Add<Toggle>());
    editor.italicButton = scene.Expose("italicButton", panel.AddChild("Italic").Add<Toggle>());
    Button& keyboard = AddButton(scene, panel, "keyboardButton");
    keyboard.onClick.Subscribe(editor, [&editor] {
        if (auto* field = editor.ActiveFieldData()) field->EnableKeyboard();
    });
    Button& remove = AddButton(scene, panel, "deleteButton");
    remove.onClick.Subscribe(editor, [&editor] { editor.DeleteActiveField(); });
}

/// The buttons along the top that act on every line at once. They follow the column whenever it is laid out again.
void LayoutOperations(Scene& scene, LettoraUIManager& editor) {
    Object& bar = scene.Root().AddChild("LayoutOperations");
    auto& operations = bar.Add<LettoraLayoutOperations>();
    for (auto [button, key] : {std::pair{&operations.alignAllLeftButton, "alignAllLeftButton"},
                               {&operations.alignAllCenterButton, "alignAllCenterButton"},
                               {&operations.alignAllRightButton, "alignAllRightButton"},
                               {&operations.toggleAllDateLinesLayoutButton, "toggleAllDateLinesLayoutButton"},
                               {&operations.toggleAllDateLineSymbolsButton, "toggleAllDateLineSymbolsButton"},
                               {&operations.syncAllFieldSizesButton, "syncAllFieldSizesButton"},
                               {&operations.toggleAllNamesCaseButton, "toggleAllNamesCaseButton"}})
        *button = AddButton(scene, bar, key);
    QObject::connect(&editor, &LettoraUIManager::layoutChanged, &operations,
                     [&operations] { operations.UpdateGlobalButtonInteractability(); });
}

void RenderManager(Scene& scene, LettoraUIManager& editor, Object& column) {
    auto& render = scene.Root().AddChild("LettoraRenderManager").Add<LettoraRenderManager>();
    render.fieldsParent = &column;
    // The maps are painted from the same layout as the screen.
    render.renderCam.paint = [&editor](QPainter& painter) {
        editor.RefreshLayout();
        PaintCanvas(painter, editor.Layout(), Qt::white);
    };
    render.registeredFields = [&editor] {
        std::vector<LettoraRenderManager::RegisteredField> registered;
        for (const auto& field : editor.Fields()) {
            const auto* data = field ? field->Get<LettoraFieldData>() : nullptr;
            registered.push_back({field.Get(), data ? data->selectButton.Get() : nullptr});
        }
        return registered;
    };
    editor.lettoraRenderManager = render;
}

}  // namespace

void CreateLettoraScene(Scene& scene, const CompanyPtr& company) {
    scene.page = "LettoraPage.qml";
    AddSceneBasics(scene, company);

    // The snapshot manager loads the layout while it wakes, into a controller that must be awake already.
    auto& editor = scene.Root().AddChild("LettoraUIManager").Add<LettoraUIManager>();
    editor._selectedCompany = company;
    scene.Expose("editor", editor);
    Object& column = Column(scene, editor);
    Palette(scene, editor);
    EditPanel(scene, editor);
    LayoutOperations(scene, editor);
    Overlay(scene, editor, company->CurrentCompany());
    RenderManager(scene, editor, column);

    auto& snapshots = scene.Root().AddChild("LettoraSnapShotManager").Add<LettoraSnapShotManager>();
    snapshots._selectedCompany = company;
    snapshots.snapshotParent = column;
    editor.lettoraSnapShotManager = snapshots;

    Object& actions = scene.Root().AddChild("Actions");
    Button& confirm = AddButton(scene, actions, "confirmButton");
    confirm.onClick.Subscribe(editor, [&editor] { editor.ConfirmAndBackTo3D(); });
}

}  // namespace velmora
