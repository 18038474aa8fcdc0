#include "app/lettora/LettoraScene.h"

#include <QPainter>

#include "app/Scenes.h"
#include "inscription/editor/LettoraDrag.h"
#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraLayoutOperations.h"
#include "inscription/editor/LettoraSnapShotManager.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "inscription/render/LettoraSaveHelper.h"
#include "platform/locale/Localization.h"
#include "saved_designs/VelmLettoraAutomaticRestoreRunner.h"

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
    // A line that is dropped or moved takes its place in the layout before the markers note where the lines are.
    drop.fieldDropEvent.Subscribe(editor, [&editor] { editor.RefreshLayout(); });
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

Object& AddRow(Object& panel, const QString& name, Ref<Object>& row) {
    Object& object = panel.AddChild(name);
    row = object;
    return object;
}

/// A slider whose object is its row, so that the row shows while the slider does, with its value's label.
Slider& AddSlider(Scene& scene, Object& row, const QString& key, Ref<Label>& label) {
    label = scene.Expose(key + "Label", row.AddChild("Value").Add<Label>());
    return scene.Expose(key, row.Add<Slider>());
}

/// The floating panel beside the selected field. Its component sits beside the controller and follows it; the
/// panel's object holds the controls, in rows that the kind of field shows or hides.
LettoraEditPanel& EditPanel(Scene& scene, LettoraUIManager& editor) {
    auto& panel = editor.Owner().Add<LettoraEditPanel>();
    scene.Expose("editPanel", panel);
    Object& object = scene.Root().AddChild("EditPanel");
    editor.dynamicPanel = object;
    panel.dynamicPanel = object;
    panel.dynamicPanelGroup = scene.Expose("editPanelGroup", object.Add<FaderGroup>());
    // A line that grows or shrinks while it is chosen (a new line typed into a verse, a larger size) takes its panel
    // with it, so that the panel never stands over the line it edits.
    QObject::connect(&editor, &LettoraUIManager::layoutChanged, &panel, [&panel] {
        if (panel.dynamicPanel && panel.dynamicPanel->IsActiveInHierarchy()) panel.PositionPanel();
    });

    panel.sizeSlider =
        AddSlider(scene, AddRow(object, "SizeSlider", panel.sliderVisual), "sizeSlider", panel.sizeLabel);
    panel.spaceSlider =
        AddSlider(scene, AddRow(object, "SpaceSlider", panel.spaceSliderVisual), "spaceSlider", panel.spaceLabel);
    panel.characterSpacingSlider =
        AddSlider(scene, AddRow(object, "CharacterSpacingSlider", panel.characterSpacingSliderVisual),
                  "characterSpacingSlider", panel.characterSpacingLabel);

    Object& align = AddRow(object, "AlignGroup", panel.alignGroupVisual);
    panel.alignLeftButton = AddButton(scene, align, "alignLeftButton");
    panel.alignCenterButton = AddButton(scene, align, "alignCenterButton");
    panel.alignRightButton = AddButton(scene, align, "alignRightButton");
    Object& dateLine = AddRow(object, "DateLineControls", panel.dateLineControlsVisual);
    panel.birthButton = AddButton(scene, dateLine, "birthButton");
    panel.deathButton = AddButton(scene, dateLine, "deathButton");
    panel.symbolsButton = AddButton(scene, dateLine, "symbolsButton");
    Object& style = AddRow(object, "StyleGroup", panel.styleGroupVisual);
    // The controller makes them usable by what the font has; the panel turns them on and off.
    Button& bold = AddButton(scene, style, "boldButton");
    Button& italic = AddButton(scene, style, "italicButton");
    editor.boldButton = bold;
    editor.italicButton = italic;
    panel.boldButton = bold;
    panel.italicButton = italic;
    panel.keyboardButton = AddButton(scene, style, "keyboardButton");

    Object& actions = AddRow(object, "DeleteRow", panel.deleteRowVisual);
    panel.deleteButton = AddButton(scene, actions, "deleteButton");
    panel.deleteButton->onClick.Subscribe(editor, [&editor] { editor.DeleteActiveField(); });
    panel.savePresetButton = AddButton(scene, actions, "savePresetButton");
    editor.savePresetButton = panel.savePresetButton;
    panel.cancelPendingPreset = [&editor] { editor.CancelPendingPresetSave(); };

    // Keeps the panel where it stands while other lines are chosen or resized.
    Object& pin = object.AddChild("flipLockToggle");
    pin.Add<Image>();
    scene.Expose("flipLockToggle", pin.Add<Toggle>()).onValueChanged.Subscribe(panel, [&panel](bool locked) {
        panel.LockFlip(locked);
    });

    Object& sync = object.AddChild("SyncRow");
    panel.syncSizeFromSelectedButton = AddButton(scene, sync, "syncSizeFromSelectedButton");
    panel.syncSpacingFromSelectedButton = AddButton(scene, sync, "syncSpacingFromSelectedButton");
    panel.syncDateGapFromSelectedButton = AddButton(scene, sync, "syncDateGapFromSelectedButton");
    panel.syncFontStyleFromSelectedButton = AddButton(scene, sync, "syncFontStyleFromSelectedButton");

    editor.onSelectionChanged.Subscribe(panel, [&panel](Object* field) {
        panel.ReleaseCenterLock();
        auto* data = field ? field->Get<LettoraFieldData>() : nullptr;
        if (!data)
            panel.FadeOutDynamicPanel();
        else if (panel.dynamicPanelFadedOut)
            panel.FadeInDynamicPanel(*data);
        else
            panel.FadeDynamicPanel(*data);
    });
    // Typing in the chosen line puts it into edit mode; the line's input is bound while it is the chosen one.
    auto typedInto = std::make_shared<Ref<InputField>>();
    editor.onSelectionChanged.Subscribe(panel, [&panel, typedInto](Object* field) {
        if (InputField* before = *typedInto) {
            before->onBeginEdit.Unsubscribe(panel);
            before->onEndEdit.Unsubscribe(panel);
        }
        auto* data = field ? field->Get<LettoraFieldData>() : nullptr;
        *typedInto = data ? data->input.Get() : nullptr;
        if (InputField* input = *typedInto) {
            input->onBeginEdit.Subscribe(panel, [&panel] { panel.SetFieldToEditMode(true); });
            input->onEndEdit.Subscribe(panel, [&panel](const QString&) { panel.SetFieldToEditMode(false); });
        }
    });
    editor.onEditEnd.Subscribe(panel, [&panel] { panel.EditEnd(); });
    editor.onPanelFollow.Subscribe(panel, [&panel] { panel.ExternalFadeDynamicPanel(); });
    editor.onFontSizeChanged.Subscribe(panel, [&panel](LettoraFieldData& field) { panel.SyncFontSizeSlider(field); });
    editor.onFaceChanged.Subscribe(panel, [&panel](LettoraFieldData& field) { panel.ShowFaceOf(field); });
    return panel;
}

/// The buttons along the top that act on every line at once, and the equal sizes once more in a date line's row of
/// the edit panel, whose slider and date buttons they keep in step. They follow the column whenever it is laid out
/// again.
void LayoutOperations(Scene& scene, LettoraUIManager& editor, LettoraEditPanel& panel) {
    Object& bar = scene.Root().AddChild("LayoutOperations");
    auto& operations = bar.Add<LettoraLayoutOperations>();
    operations.editPanel = panel;
    for (auto [button, key] : {std::pair{&operations.alignAllLeftButton, "alignAllLeftButton"},
                               {&operations.alignAllCenterButton, "alignAllCenterButton"},
                               {&operations.alignAllRightButton, "alignAllRightButton"},
                               {&operations.toggleAllDateLinesLayoutButton, "toggleAllDateLinesLayoutButton"},
                               {&operations.toggleAllDateLineSymbolsButton, "toggleAllDateLineSymbolsButton"},
                               {&operations.syncAllFieldSizesButton, "syncAllFieldSizesButton"},
                               {&operations.toggleAllNamesCaseButton, "toggleAllNamesCaseButton"},
                               {&operations.capitalizeAllNamesButton, "capitalizeAllNamesButton"},
                               {&operations.uppercaseAllNamesButton, "uppercaseAllNamesButton"}})
        *button = AddButton(scene, bar, key);
    if (panel.dateLineControlsVisual)
        operations.syncAllDateLineSizesButton =
            AddButton(scene, *panel.dateLineControlsVisual, "syncAllDateLineSizesButton");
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

/// For the maker's developers, with the company's debug settings: the snapshot's own load and store, which show only
/// in the snapshot manager's developer mode, the registry in the log, and the lettering as a picture on the desktop.
void DeveloperTools(Scene& scene, const CompanyScriptableObject& company, LettoraUIManager& editor,
                    LettoraSnapShotManager& snapshots) {
    Object& tools = scene.Expose("lettoraDeveloper", scene.Root().AddChild("Developer"));
    Button& load = AddButton(scene, tools, "loadSnapshotButton");
    load.onClick.Subscribe(snapshots, &LettoraSnapShotManager::OnButtonLoadSnapshot);
    snapshots.buttonLoad = load.Owner();
    Button& save = AddButton(scene, tools, "saveSnapshotButton");
    save.onClick.Subscribe(snapshots, &LettoraSnapShotManager::OnButtonSaveSnapshot);
    snapshots.buttonSave = save.Owner();
    AddButton(scene, tools, "showFieldsButton").onClick.Subscribe(editor, [&editor] {
        editor.ShowRegisteredTMPFields();
    });
    Button& picture = AddButton(scene, tools, "saveBaseMapButton");
    auto& helper = picture.Owner().Add<LettoraSaveHelper>();
    helper.renderManager = editor.lettoraRenderManager.Get();
    picture.onClick.Subscribe(helper, &LettoraSaveHelper::SaveToDesktop);
    tools.SetActive(company.showDebugSettings);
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
    LayoutOperations(scene, editor, EditPanel(scene, editor));
    Overlay(scene, editor, company->CurrentCompany());
    RenderManager(scene, editor, column);

    auto& snapshots = scene.Root().AddChild("LettoraSnapShotManager").Add<LettoraSnapShotManager>();
    snapshots._selectedCompany = company;
    snapshots.snapshotParent = column;
    editor.lettoraSnapShotManager = snapshots;
    DeveloperTools(scene, company->CurrentCompany(), editor, snapshots);

    Object& actions = scene.Root().AddChild("Actions");
    Button& confirm = AddButton(scene, actions, "confirmButton");
    confirm.onClick.Subscribe(editor, [&editor] { editor.ConfirmAndBackTo3D(); });

    // A reopened saved design's texts are rendered here again, behind the editor's overlay.
    auto& restore = scene.Root().AddChild("LettoraRestore").Add<VelmLettoraAutomaticRestoreRunner>();
    restore.selectedCompany = company;
    restore.snapshotManager = snapshots;
    restore.renderManager = editor.lettoraRenderManager;
    restore.overlayObject = editor.panelOverlay;
    restore.progressText = editor.progressText;
    restore.Lettora_Preparing_Text = {"LettoraPanel", "RestorePreparing"};
    restore.Lettora_Restored_Text = {"LettoraPanel", "RestoreDone"};
    // The inscriptions are a family's names and dates.
    restore.logDebug = false;
}

}  // namespace velmora
