/*
 * Checks the inscription part of the loaded sample company: fonts, field templates, preset slots,
 * ornaments, photo frames and materials. The fixture loads the company and keeps its inscription
 * description, which the tests read without changing it. Fonts are tested through Qt's own font
 * classes, so that what is really drawn is compared with what the description claims. Several
 * tests count kinds in a loop and judge the totals afterwards, so that a kind missing from the
 * sample is noticed.
 */
#include <QFontInfo>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

#include "platform/assets/Font.h"
#include "platform/assets/Material.h"
#include "platform/assets/Texture.h"
#include "support/Support.h"

namespace velmora {
namespace {

using Lettora = CompanyLettoraDescriptionSO;
using Type = LettoraSnapshotSystem::FieldType;

// The description comes out of content, so content has to stay declared first.
class SampleInscriptions : public SceneTest {
protected:
    SampleInscriptions()
        : content(LoadSampleCompany()), lettora(content.selectedCompany->CurrentLettoraDescription()) {}

    /// The templates of the field list, headings left out.
    std::vector<FieldTemplatePtr> Templates() const {
        std::vector<FieldTemplatePtr> templates;
        // An entry without a template is a heading. Dropping it here lets the callers dereference
        // each template without a check.
        for (const auto& field : lettora->LettoraFields)
            if (field.fieldPrefab) templates.push_back(field.fieldPrefab);
        return templates;
    }

    CompanyContent content;
    std::shared_ptr<CompanyLettoraDescriptionSO> lettora;
};

TEST_F(SampleInscriptions, EveryFontHasItsRealFacesAndWritesSlovakCzechAndPolish) {
    ASSERT_TRUE(lettora);
    ASSERT_GE(lettora->LettoraFonts.size(), 6u);
    // Sample names come first, then the accented letters in both cases, and last the digits, full
    // stop and dash that dates need. A single letter that a font lacks makes its check fail and is
    // printed.
    const QString letters =
        "Ľudmila Šťastná Żółć Řehoř ľščťžýáíéúäôň ĽŠČŤŽÝÁÍÉÚÄÔŇ ěřůďĚŘŮĎ ąćęłńóśźżĄĆĘŁŃÓŚŹŻ 0123456789.–";
    // Counts fonts with neither bold nor italic, with both but no bold italic, and with all faces.
    // A font that has just one of bold and italic falls into none of the three.
    int plain = 0, withoutBoldItalic = 0, complete = 0;
    for (const Lettora::LettoraFontDescription& font : lettora->LettoraFonts) {
        const std::string name = font.Label.toStdString();
        ASSERT_TRUE(font.fontAsset) << name;
        EXPECT_EQ(font.fontAsset->MissingLetters(letters), "") << name;
        // The letter a is there to show that just the missing sign is returned.
        EXPECT_EQ(font.fontAsset->MissingLetters("a✶"), "✶") << name << ": the date signs are pictures";
        // The flags must agree with the font both ways: promising a face it lacks fails, and so
        // does hiding one it has. Weight 7 stands for bold, weight 4 for the ordinary weight, and
        // true asks for italic.
        EXPECT_EQ(font.hasBold, font.fontAsset->HasFace(7, false)) << name;
        EXPECT_EQ(font.hasItalic, font.fontAsset->HasFace(4, true)) << name;
        const bool boldItalic = font.fontAsset->HasFace(7, true);
        plain += !font.hasBold && !font.hasItalic;
        withoutBoldItalic += font.hasBold && font.hasItalic && !boldItalic;
        complete += font.hasBold && font.hasItalic && boldItalic;
        // The painter must get the face it asks for, not a near one that Qt makes up.
        if (font.hasBold) {
            const QFont bold = font.fontAsset->fontWeightTable[7].regularTypeface->At(80);
            // QFontInfo describes the font that Qt really matched and not the one requested, so a
            // substitute shows up under another style name.
            EXPECT_EQ(QFontInfo(bold).styleName(), font.fontAsset->Face(7, false)) << name;
        }
    }
    EXPECT_GE(plain, 1);
    EXPECT_GE(withoutBoldItalic, 1);
    EXPECT_GE(complete, 4);
}

/// How far the ink of the first letter rises above that of the second, in parts of the font size.
double RiseAbove(const FontPtr& font, const QString& marked, const QString& plain) {
    // The size of 100 belongs to the division by 100 at the end; change both together.
    const QRawFont raw = QRawFont::fromFont(font->At(100));
    const auto top = [&](const QString& letter) {
        const auto glyphs = raw.glyphIndexesForString(letter);
        // A letter without glyphs counts as having its top at 0, because front() needs an element.
        return glyphs.isEmpty() ? 0.0 : raw.pathForGlyph(glyphs.front()).boundingRect().top();
    };
    // The y axis of a glyph path points down, so higher ink has the smaller top. With a plain L at
    // -70 and a marked one at -88, the rise is (-70 + 88) / 100 = 0.18, too much for the limit of
    // 0.12 below; at -74 it is 0.04 and passes.
    return (top(plain) - top(marked)) / 100;
}

TEST_F(SampleInscriptions, EveryFontWritesTheSlovakCaronOfLdtAsAMarkBesideTheLetter) {
    // Slovak sets Ľ, ľ, ď and ť with a mark like an apostrophe beside the stem, never with a caron over the letter,
    // which would stand clear above the plain letter's top.
    for (const Lettora::LettoraFontDescription& font : lettora->LettoraFonts) {
        for (auto [marked, plain] : {std::pair{"Ľ", "L"}, {"ľ", "l"}, {"ď", "d"}}) {
            EXPECT_LT(RiseAbove(font.fontAsset, QString::fromUtf8(marked), QString::fromUtf8(plain)), 0.12)
                << font.Label.toStdString() << " " << marked;
        }
    }
}

TEST_F(SampleInscriptions, OffersHeadingsTextsEveryKindOfDateLineAndSpacers) {
    const auto& fields = lettora->LettoraFields;
    EXPECT_TRUE(std::ranges::any_of(fields, [](const auto& field) { return !field.fieldPrefab; })) << "headings";
    std::set<LettoraDateValidator> validators;
    bool singleLine = false, multiLine = false, spacer = false;
    for (const FieldTemplatePtr& field : Templates()) {
        const LettoraSnapshotSystem& state = field->field;
        singleLine = singleLine || (state.eFieldType == Type::Name && state.lineType == LineType::SingleLine);
        multiLine = multiLine || (state.eFieldType == Type::Name && state.lineType == LineType::MultiLineNewline);
        spacer = spacer || state.eFieldType == Type::VerticalSpacer;
        // What follows concerns date lines alone, since the other kinds have no dates to validate.
        if (state.eFieldType != Type::DateLine) continue;
        validators.insert(field->date1Validator);
        validators.insert(field->date2Validator);
        EXPECT_TRUE(field->birthSymbol && field->deathSymbol) << "no inscription font has the date signs";
    }
    EXPECT_TRUE(singleLine && multiLine && spacer);
    // The set drops duplicates, so four means that four different validators occur somewhere among
    // the first and second dates.
    EXPECT_EQ(validators.size(), 4u);

    // Snapshots keep no validator, so what they are loaded into must take both 15.09.2024 and 1950.
    ASSERT_TRUE(lettora->TMPField_Prefab && lettora->DateLineField_Prefab && lettora->VerticalSpacer_Prefab);
    EXPECT_EQ(lettora->DateLineField_Prefab->field.eFieldType, Type::DateLine);
    EXPECT_EQ(lettora->DateLineField_Prefab->date1Validator, LettoraDateValidator::DateValidator);
    EXPECT_EQ(lettora->DateLineField_Prefab->date2Validator, LettoraDateValidator::DateValidator);
    EXPECT_EQ(lettora->TMPField_Prefab->field.eFieldType, Type::Name);
    EXPECT_EQ(lettora->VerticalSpacer_Prefab->field.eFieldType, Type::VerticalSpacer);
}

TEST_F(SampleInscriptions, HasTwoPresetSlotsForNamesAndTwoForDates) {
    int names = 0, dates = 0;
    for (const auto& field : lettora->LettoraFields) {
        // Headings have no template to read the type from, so they are left out along with fields
        // that are not presets.
        if (!field.isPreset || !field.fieldPrefab) continue;
        names += field.fieldPrefab->field.eFieldType == Type::Name;
        dates += field.fieldPrefab->field.eFieldType == Type::DateLine;
    }
    // These are exact numbers: a third preset of either kind fails just like a missing one.
    EXPECT_EQ(names, 2);
    EXPECT_EQ(dates, 2);
}

TEST_F(SampleInscriptions, OrnamentsFramesAndMaterialsAreThereToChooseFrom) {
    ASSERT_GE(lettora->LettoraOrnaments.size(), 3u);
    for (const auto& ornament : lettora->LettoraOrnaments) {
        ASSERT_TRUE(ornament.albedoTexture && ornament.normalTexture) << ornament.Label.toStdString();
        const QImage albedo = ornament.albedoTexture->Pixels(), normal = ornament.normalTexture->Pixels();
        EXPECT_TRUE(albedo.hasAlphaChannel());
        // The corner stands for the area outside the drawing, which has to be fully transparent.
        EXPECT_EQ(qAlpha(albedo.pixel(0, 0)), 0) << "the stone shows round the drawing";
        // The two pictures are laid over each other, so equal sizes keep the relief under its
        // colour.
        EXPECT_EQ(albedo.size(), normal.size());
        // Outside the carving the normal points straight out of the stone.
        EXPECT_EQ(normal.pixel(0, 0), qRgb(128, 128, 255));
    }

    QStringList materials;
    for (const auto& material : lettora->LettoraMaterials) materials << material.Label;
    // The order counts as well as the names, as the next check takes the first entry for gold.
    EXPECT_EQ(materials, (QStringList{"VLLM_Gold", "VLLM_Silver", "VLLM_White", "VLLM_Black", "VLLM_Natural"}));
    EXPECT_FLOAT_EQ(lettora->LettoraMaterials[0].metallic, 1);

    ASSERT_GE(lettora->PhotoFrames.size(), 2u);
    int snapping = 0;
    for (const auto& frame : lettora->PhotoFrames) {
        // Frames without snap scaling need no size steps. The count makes sure that at least one
        // frame was really checked.
        if (!frame.useSnapScaling) continue;
        ++snapping;
        // Two steps are the least that leave a choice of size.
        ASSERT_GE(frame.sizeSteps.size(), 2u);
        EXPECT_FLOAT_EQ(frame.sizeSteps[0].step, frame.actualRealWidth) << "the first step is the frame as made";
    }
    EXPECT_GT(snapping, 0);
    EXPECT_TRUE(lettora->PhotoFrames[0].useNunaryColor);

    ASSERT_GE(lettora->AddMaterials.size(), 2u);
    for (const auto& metal : lettora->AddMaterials) EXPECT_TRUE(metal.material) << metal.Label.toStdString();

    ASSERT_TRUE(lettora->lettoraMaterial);
    // Asks just whether the material knows each property, whatever its value.
    for (const char* property : {"_MainTex", "_NormalTex", "_Color", "_Metallic", "_Smoothness"})
        EXPECT_TRUE(lettora->lettoraMaterial->Has(property)) << property;
}

}  // namespace
}  // namespace velmora
