#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>

#include "inscription/editor/LettoraEditPanel.h"
#include "inscription/editor/LettoraFieldData.h"
#include "inscription/editor/LettoraUIManager.h"
#include "inscription/render/LettoraRenderManager.h"
#include "platform/assets/Texture.h"
#include "platform/locale/Localization.h"
#include "support/Composer.h"
#include "support/Journey.h"

namespace velmora {
namespace {

using Kind = LettoraFieldData::LettoraFieldType;

QImage Picture(const TexturePtr& texture) { return texture ? texture->Pixels() : QImage(); }

bool HasLettering(const QImage& map) {
    const QImage small = map.scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRgb corner = small.pixel(0, 0);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            if (small.pixel(x, y) != corner) return true;
        }
    }
    return false;
}

void Compose(QSize size) {
    Journey journey("inscription_editor", size);
    const QString prefix = QString("%1x%2").arg(size.width()).arg(size.height());
    journey.GetApp().SelectedCompany()->CurrentLettoraDescription()->SetActiveBlock("lettora-0");
    journey.GetApp().GetRuntime().LoadSceneNow(journey.Company().scene_Lettora);
    journey.Wait(1);
    journey.Shot("empty");

    Composer composer(journey);
    composer.DragIn("Name", composer.OnCanvas(0.5, 0.8));
    ASSERT_EQ(composer.Lines().size(), 1u);
    composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Ľudmila Šťastná"));
    composer.DragIn("Name", composer.OnCanvas(0.5, 0.9));
    composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Żółć Řehoř"));

    composer.DragIn("Dates", composer.OnCanvas(0.5, 0.95));
    ASSERT_EQ(composer.Lines().size(), 3u);
    LettoraFieldData& dates = composer.Last();
    ASSERT_TRUE(dates.IsDateLine());
    composer.TypeInto(dates.date1Data->Owner(), "12.03.1941");
    composer.TypeInto(dates.date2Data->Owner(), "29.02.2024");
    journey.Shot("dates");

    composer.DragIn("Verse", composer.OnCanvas(0.5, 0.97));
    composer.TypeInto(composer.Last().Owner(), QString::fromUtf8("Kto žije v srdciach,"), false);
    journey.Key(Qt::Key_Return);
    journey.Type(QString::fromUtf8("nezomiera."));
    journey.Shot("typing");
    journey.Tap(composer.OnCanvas(0.5, 0.03));

    // The verse goes up, between the names and the dates.
    composer.DragIn("Small space", composer.OnCanvas(0.5, 0.97));
    LettoraFieldData& verse = *composer.Lines().at(3);
    ASSERT_EQ(verse.lettoraFieldType, Kind::Name);
    journey.Drag(composer.OnField(verse.Owner()), composer.OnField(dates.Owner()) - QPoint(0, 4));

    // Formatting: another font, every line to the left and back to the middle, and capitals.
    journey.Tap("fontsButton");
    journey.Tap("entry2");
    journey.Tap("alignAllLeftButton");
    journey.Shot("left");
    journey.Tap("alignAllCenterButton");
    journey.Tap("fieldsButton");

    // The first name larger and bold from the floating panel, the verse in bold italics, and the name kept as a preset.
    LettoraFieldData& name = *composer.Lines().at(0);
    const float before = name.fontSize;
    composer.Deselect();
    journey.Tap(composer.OnField(name.Owner()));
    journey.Tap("bold");
    // The panel fades out and in again for the new face.
    journey.Wait(1);
    composer.Slide("sizeSlider", 0.2, 0.45);
    journey.Shot("formatting");
    EXPECT_TRUE(name.bold);
    EXPECT_GT(name.fontSize, before);
    journey.Tap("savePreset");
    journey.Tap(composer.Entry("My name 1"));
    composer.Deselect();
    journey.Tap(composer.OnField(verse.Owner()));
    ASSERT_TRUE(verse.italic);
    journey.Tap("bold");
    EXPECT_TRUE(verse.bold && verse.italic);
    composer.DragIn(QString::fromUtf8("Ľudmila Šťastná"), composer.OnCanvas(0.5, 0.02));
    composer.Deselect();
    journey.Shot("composed");

    // A press on the palette, beside every line and the panel, lets go of the chosen line, and the panel fades away.
    journey.Tap(composer.OnField(verse.Owner()));
    journey.Wait(0.6f);
    journey.Settle();
    ASSERT_NE(journey.Find("lettoraEditPanel"), nullptr);
    // On a phone the panel is a strip across the palette too: the press goes to the end of the palette it leaves.
    const QQuickItem* palette = journey.Find("palette");
    const QQuickItem* shown = journey.Find("lettoraEditPanel");
    const QRectF strip = shown->mapRectToScene(shown->boundingRect());
    const QPoint low = journey.Locate("palette") + QPoint(0, palette->height() / 2 - 12);
    const QPoint high = journey.Locate("palette") - QPoint(0, palette->height() / 2 - 12);
    journey.Tap(strip.contains(low) ? high : low);
    EXPECT_EQ(LettoraUIManager::Current()->ActiveField(), nullptr);
    journey.Wait(0.12f);
    EXPECT_NE(journey.Find("lettoraEditPanel"), nullptr) << "it fades rather than vanish";
    journey.Shot("letting-go");
    journey.Wait(0.3f);
    journey.Settle();
    EXPECT_EQ(journey.Find("lettoraEditPanel"), nullptr);

    const auto lines = composer.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]->input->Text(), QString::fromUtf8("Ľudmila Šťastná"));
    EXPECT_EQ(lines[0]->fontSize, name.fontSize);
    // What the screen shows is in the order that is saved.
    EXPECT_LT(lines[0]->Owner().Get<RectBox>()->position.y, lines[1]->Owner().Get<RectBox>()->position.y);
    EXPECT_EQ(lines[1]->input->Text(), QString::fromUtf8("Ľudmila Šťastná"));
    EXPECT_EQ(lines[2]->input->Text(), QString::fromUtf8("Żółć Řehoř"));
    EXPECT_EQ(lines[3]->input->Text(), QString::fromUtf8("Kto žije v srdciach,\nnezomiera."));
    EXPECT_TRUE(lines[4]->IsDateLine());
    EXPECT_EQ(lines[4]->date1Data->input->Text(), "12.03.1941");
    EXPECT_EQ(lines[4]->date2Data->input->Text(), "29.02.2024");
    EXPECT_EQ(lines[5]->lettoraFieldType, Kind::VerticalSpacer);

    // The maps of the confirm, taken from the render before its scene goes.
    QImage base, height;
    auto& runtime = journey.GetApp().GetRuntime();
    const auto taken = QObject::connect(&runtime, &Runtime::SceneUnloading, [&] {
        if (auto* render = runtime.ActiveScene().Root().GetInChildren<LettoraRenderManager>()) {
            base = Picture(render->baseMap);
            height = Picture(render->heightMap);
        }
    });
    journey.Tap("confirmButton");
    journey.Wait(1);
    QObject::disconnect(taken);
    EXPECT_EQ(runtime.ActiveScene().Name(), journey.Company().scene_3D);
    const auto block = journey.GetApp().SelectedCompany()->CurrentLettoraDescription()->GetBlock("lettora-0");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->snapshots.size(), 6u);
    const QString folder = VELMORA_BUILD_DIR "/shots/inscription_editor/" + prefix + "-map-";
    for (const auto& [name, map] : {std::pair{"base", base},
                                    {"height", height},
                                    {"albedo", Picture(block->FinalAlbedo)},
                                    {"normal", Picture(block->FinalNormal)}}) {
        ASSERT_FALSE(map.isNull()) << name;
        EXPECT_TRUE(HasLettering(map)) << name;
        EXPECT_TRUE(map.save(folder + name + ".png")) << name;
    }
}

/// What a new user did and the corpora of unusual text tried: a Tab in a date being typed again, and a paste of several
/// lines with an emoji into a one-line name.
void TypeAsANewUserWould(QSize size) {
    Journey journey("inscription_typing", size);
    journey.GetApp().SelectedCompany()->CurrentLettoraDescription()->SetActiveBlock("lettora-0");
    journey.GetApp().GetRuntime().LoadSceneNow(journey.Company().scene_Lettora);
    journey.Wait(1);
    Composer composer(journey);
    composer.DragIn("Dates", composer.OnCanvas(0.5, 0.8));
    LettoraFieldData& dates = composer.Last();
    ASSERT_TRUE(dates.IsDateLine());
    composer.TypeInto(dates.date1Data->Owner(), "12.03.1941");
    composer.TypeInto(dates.date2Data->Owner(), "29.02.2024");
    // Back in the death date, whose whole text the keyboard button selects, Tab leaves the box.
    composer.TypeInto(dates.date2Data->Owner(), "", false);
    journey.Key(Qt::Key_Tab);
    journey.Settle();
    journey.Shot("tab-in-a-date");
    const QQuickItem* typing = journey.Find("typing");
    EXPECT_FALSE(typing && typing->isVisible()) << "Tab ends the typing as Enter does";
    composer.Deselect();
    EXPECT_EQ(dates.date2Data->input->Text(), "29.02.2024");
    EXPECT_EQ(dates.date2Data->rawText, "29.02.2024");
    EXPECT_EQ(dates.date1Data->rawText, "12.03.1941");

    composer.DragIn("Name", composer.OnCanvas(0.5, 0.9));
    LettoraFieldData& name = composer.Last();
    composer.TypeInto(name.Owner(), "", false);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Eva \xF0\x9F\x98\x80\nNov\xC3\xA1kov\xC3\xA1"));
    journey.Key(Qt::Key_V, Qt::ControlModifier);
    journey.Settle();
    const QQuickItem* refusal = journey.Find("refusal");
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->isVisible()) << "the customer sees what was left out";
    journey.Shot("refused-emoji");
    journey.Key(Qt::Key_Return);
    EXPECT_EQ(name.input->Text(), QString::fromUtf8("Eva Nov\xC3\xA1kov\xC3\xA1")) << "one line, as typing gives";
}

TEST(InscriptionEditor, KeepsADateAcrossTabAndRefusesWhatTheFontCannotCutOnATablet) { TypeAsANewUserWould(kTablet); }

TEST(InscriptionEditor, KeepsTheSameOnAPhoneHeldSideways) { TypeAsANewUserWould(kPhone); }

TEST(InscriptionEditor, ComposesNamesDatesAndAVerseAndConfirmsThemOnATablet) { Compose(kTablet); }

TEST(InscriptionEditor, ComposesTheSameOnAPhoneHeldSideways) { Compose(kPhone); }

/// The case buttons beside the case toggle, the equal sizes of a date line's panel and the pin that keeps the panel
/// where it stands, each through the pointer, with what it does to the lines.
void ReachTheLayoutOperations(QSize size) {
    Journey journey("inscription_controls", size);
    journey.GetApp().SelectedCompany()->CurrentLettoraDescription()->SetActiveBlock("lettora-0");
    journey.GetApp().GetRuntime().LoadSceneNow(journey.Company().scene_Lettora);
    journey.Wait(1);
    const auto usable = [&](const char* name) {
        const QQuickItem* item = journey.Find(name);
        return item && item->isEnabled();
    };
    Composer composer(journey);
    EXPECT_FALSE(usable("capitalizeAllNamesButton"));
    EXPECT_FALSE(usable("uppercaseAllNamesButton"));

    composer.DragIn("Name", composer.OnCanvas(0.5, 0.8));
    LettoraFieldData& first = composer.Last();
    composer.TypeInto(first.Owner(), "anna novak");
    composer.DragIn("Name", composer.OnCanvas(0.5, 0.9));
    LettoraFieldData& second = composer.Last();
    composer.TypeInto(second.Owner(), "PETER");
    composer.Deselect();
    EXPECT_TRUE(usable("capitalizeAllNamesButton"));
    EXPECT_TRUE(usable("uppercaseAllNamesButton"));

    journey.Tap("uppercaseAllNamesButton");
    EXPECT_EQ(first.input->Text(), "ANNA NOVAK");
    EXPECT_EQ(second.input->Text(), "PETER");
    journey.Tap("capitalizeAllNamesButton");
    EXPECT_EQ(first.input->Text(), "Anna Novak");
    EXPECT_EQ(second.input->Text(), "Peter");
    EXPECT_EQ(first.rawText, "Anna Novak");
    // The names are mixed now, so the toggle beside them gives capitals again.
    journey.Tap("toggleAllNamesCaseButton");
    EXPECT_EQ(first.input->Text(), "ANNA NOVAK");
    journey.Shot("case");

    // The bar with its captions keeps clear of the confirm in every language.
    for (const char* code : {"sk", "cs", "pl", "en"}) {
        ASSERT_TRUE(Localization::SelectLocale(code));
        journey.Settle();
        const QQuickItem* bar = journey.Find("layoutActions");
        const QQuickItem* confirm = journey.Find("confirmButton");
        ASSERT_TRUE(bar && confirm);
        EXPECT_LE(bar->mapToScene(QPointF(bar->width(), 0)).x(), confirm->parentItem()->mapToScene(QPointF()).x())
            << code;
        journey.Shot(QString("bar-") + code);
    }

    // Two date lines, the second made taller from its panel, which then gives all lines equal sizes.
    composer.DragIn("Dates", composer.OnCanvas(0.5, 0.95));
    LettoraFieldData& early = composer.Last();
    composer.DragIn("Dates", composer.OnCanvas(0.5, 0.97));
    LettoraFieldData& late = composer.Last();
    ASSERT_TRUE(early.IsDateLine() && late.IsDateLine());
    const auto selectLine = [&](const LettoraFieldData& line) {
        composer.Deselect();
        // Beside the dates, where the line itself is chosen rather than one of its dates.
        QPoint at = composer.OnField(line.Owner());
        at.setX(composer.OnCanvas(0.04, 0).x());
        journey.Tap(at);
        journey.Wait(1);
        journey.Settle();
    };
    selectLine(late);
    ASSERT_EQ(journey.GetApp().GetRuntime().ActiveScene().Root().GetInChildren<LettoraEditPanel>()->Mode(),
              LettoraEditPanel::LettoraMode::DatelineEdit);
    // From the first row of the panel's buttons, Tab reaches Delete, whose row comes into sight where the rows scroll.
    journey.Tap("alignCenter");
    for (int press = 0; press < 20 && journey.Window().activeFocusItem() != journey.Find("delete"); ++press)
        journey.Key(Qt::Key_Tab);
    const QQuickItem* remove = journey.Find("delete");
    const QQuickItem* rows = journey.Find("editPanelScroll");
    ASSERT_TRUE(remove && rows);
    ASSERT_EQ(journey.Window().activeFocusItem(), remove);
    journey.Settle();
    EXPECT_TRUE(rows->mapRectToScene(rows->boundingRect())
                    .adjusted(-1, -1, 1, 1)
                    .contains(remove->mapRectToScene(remove->boundingRect())))
        << "the focused button is in sight";
    composer.Slide("sizeSlider", 0.1, 0.5);
    ASSERT_GT(late.spacerHeight, early.spacerHeight);
    EXPECT_TRUE(usable("syncAllDateLineSizes"));
    journey.Shot("dates-panel");
    journey.Tap("syncAllDateLineSizes");
    EXPECT_EQ(early.spacerHeight, late.spacerHeight);
    EXPECT_EQ(first.fontSize, second.fontSize);

    // Pinned, the panel stays where it stood for the later dates while their first date alone is chosen; unpinned it
    // follows the line chosen next. On a phone the panel above the dates covers every line above them.
    QQuickItem* panel = journey.Find("lettoraEditPanel");
    ASSERT_TRUE(panel);
    const QPointF pinned = panel->position();
    journey.Tap("flipLock");
    EXPECT_TRUE(journey.Find("flipLock")->property("chosen").toBool());
    journey.Tap(composer.OnField(late.date1Data->Owner()));
    journey.Wait(1);
    journey.Settle();
    ASSERT_EQ(LettoraUIManager::Current()->ActiveField(), &late.date1Data->Owner());
    EXPECT_EQ(panel->position(), pinned);
    journey.Shot("pinned");
    journey.Tap("flipLock");
    EXPECT_FALSE(journey.Find("flipLock")->property("chosen").toBool());
    selectLine(early);
    EXPECT_NE(panel->position(), pinned);
}

TEST(InscriptionEditor, ReachesTheCaseButtonsTheEqualSizesOfADateLineAndThePinOnATablet) {
    ReachTheLayoutOperations(kTablet);
}

TEST(InscriptionEditor, ReachesTheSameOnAPhoneHeldSideways) { ReachTheLayoutOperations(kPhone); }

}  // namespace
}  // namespace velmora
