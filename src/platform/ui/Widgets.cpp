/*
 * Holds the state changes behind the controls. What the user does is checked for a usable control
 * and then takes the same setters that code calls, where the result of Assign decides whether the
 * change event is raised. Text entry is the longest path: edit() reduces a whole new text to a
 * selection and an inserted part, type() builds the result in a copy by way of CanDraw and
 * TypeOne, and SetText stores it and mirrors it to the text component. These steps share text_,
 * anchor_ and caret_, so the selection must be right before type() runs.
 */
#include "platform/ui/Widgets.h"

#include <QTextBoundaryFinder>

#include "platform/Lists.h"
#include "platform/assets/Font.h"
#include "platform/scene/Fields.h"

namespace velmora {

void Button::click() {
    if (IsUsable()) onClick();
}

void Toggle::SetOn(bool on, Notify notify) {
    if (Assign(on_, on) && notify == Notify::Yes) onValueChanged(on);
}

void Toggle::click() {
    if (IsUsable()) SetOn(!on_);
}

void Slider::SetValue(float value, Notify notify) {
    // A NaN would pass through std::min and come out of std::max as minValue_, so the slider would
    // jump to its low end.
    if (std::isnan(value)) return;
    // The lower bound is applied last and wins if the range is reversed: 3 in a range from 5 to 1
    // gives 5.
    if (Assign(value_, std::max(minValue_, std::min(value, maxValue_))) && notify == Notify::Yes)
        onValueChanged(value_);
}

// Both bounds are stored before the value is clamped, so it never meets one old and one new bound.
// A value of 0.8 moved into 2 to 5 becomes 2.
void Slider::SetRange(float minValue, float maxValue) {
    Assign(minValue_, minValue);
    Assign(maxValue_, maxValue);
    SetValue(value_, Notify::No);
}

void Slider::move(float value) {
    if (IsUsable()) SetValue(value);
}

void InputField::SetText(const QString& text, Notify notify) {
    const bool changed = Assign(text_, text);
    if (textComponent) textComponent->text = text;
    // Clamps the old selection to the new text: a caret at 6 in "abcdef" stands at 3 once the text
    // is "abc". It comes before the event, so listeners find positions that fit.
    SetSelection(anchor_, caret_);
    if (changed && notify == Notify::Yes) onValueChanged(text);
}

// The anchor may lie behind the caret; the order is kept, and type() sorts the two itself.
void InputField::SetSelection(int anchor, int caret) {
    const int length = static_cast<int>(text_.size());
    Assign(anchor_, std::clamp(anchor, 0, length));
    Assign(caret_, std::clamp(caret, 0, length));
}

void InputField::type(const QString& typed) {
    if (!IsUsable() || readOnly_) return;
    QString text = text_;
    const int from = std::min(anchor_, caret_);
    text.remove(from, std::abs(caret_ - anchor_));
    int caret = from;
    QString notValid, notInFont;
    // Taken after the selection is cut, so that comparing with it later tells whether the typed
    // characters changed anything.
    const QString untouched = text;
    for (qsizetype index = 0; index < typed.size();) {
        const bool pair =
            typed[index].isHighSurrogate() && index + 1 < typed.size() && typed[index + 1].isLowSurrogate();
        const QString one = typed.mid(index, pair ? 2 : 1);
        index += one.size();
        // Control characters other than line breaks and tabs carry nothing that could be cut.
        if (one.front().category() == QChar::Other_Control && !QStringLiteral("\n\r\t").contains(one.front())) continue;
        // Asks with the working copy and its caret, so a combining mark is judged against a letter
        // inserted just before it in the same paste.
        if (!CanDraw(text, caret, one.toUcs4().value(0))) {
            notInFont += one;
            continue;
        }
        for (const QChar unit : one) {
            if (!TypeOne(text, caret, unit)) notValid += unit;
        }
    }
    // Refusals are reported before anything is stored: a handler still reads the old text and
    // selection.
    if (!notInFont.isEmpty()) {
        onRefused(notInFont, Refusal::NotInFont);
        Q_EMIT refused(notInFont, static_cast<int>(Refusal::NotInFont));
    }
    if (!notValid.isEmpty()) {
        onRefused(notValid, Refusal::NotValid);
        Q_EMIT refused(notValid, static_cast<int>(Refusal::NotValid));
    }
    // What was refused whole leaves the text and its selection as they were, so a stray key loses nothing.
    if (text == untouched && !typed.isEmpty()) return;
    // The test of the anchor lets a selected "a" that is replaced by a typed "a" go on, so that
    // its selection collapses though the text is the same.
    if (text == text_ && caret == caret_ && anchor_ == caret_) return;
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    // Set directly, as SetSelection would clamp to the old text: typing "c" after "ab" puts the
    // caret at 3, which would be cut to 2. SetText clamps again once the new text is in.
    anchor_ = caret_ = caret;
    SetText(text);
}

void InputField::Describe(Fields& fields) {
    fields("text", text_);
    fields("readOnly", readOnly_);
    fields("lineType", lineType_, LineType::MultiLineNewline);
    fields("lineLimit", lineLimit_);
    fields("selectionColor", selectionColor_);
    fields("textComponent", textComponent);
    fields("placeholder", placeholder);
}

void InputField::CopyFrom(const Component& original) {
    Selectable::CopyFrom(original);
    validator_ = static_cast<const InputField&>(original).validator_;
}

// Works on the caller's copy and caret. False means that the validator refused and changed
// nothing; a line break that is dropped counts as taken.
bool InputField::TypeOne(QString& text, int& caret, QChar typed) const {
    if (typed == '\r') typed = '\n';
    // A tab has no width of its own on a stone; Tab itself leaves the field.
    if (typed == '\t' && !validator_) typed = ' ';
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    if (typed == '\n') {
        // With a limit of 3, a text with one break may take another (2 < 3), and one with two may
        // not (3 < 3).
        const bool fits = IsMultiLine() && (lineLimit_ <= 0 || text.count('\n') + 1 < lineLimit_);
        if (!fits) {
            // Pasted lines stay apart as words.
            if (validator_ || caret == 0 || text[caret - 1].isSpace()) return true;
            typed = ' ';
        }
    }
    if (validator_) {
        const QString before = text;
        const int at = caret;
        // The validator may edit the text or move the caret itself and return null; that counts as
        // accepted if either differs afterwards. A character that it returns is inserted below.
        typed = validator_->Validate(text, caret, typed);
        if (typed.isNull()) return text != before || caret != at;
    }
    // The validator had both by reference, so the caret is brought back inside the text before the
    // insertion.
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    text.insert(caret++, typed);
    return true;
}

bool InputField::CanDraw(const QString& text, int caret, char32_t character) const {
    const TextBlock* shown = textComponent;
    if (!shown || !shown->font) return true;
    // Spaces, line breaks and the invisible marks of direction and joining draw nothing of their own.
    const QChar::Category category = QChar::category(character);
    if (QChar::isSpace(character) || category == QChar::Other_Format) return true;
    if (shown->font->CanDraw(character)) return true;
    // A mark that the font has only within a composed letter, as "a" and a combining acute make "á".
    if (!QChar::isMark(character) || caret <= 0) return false;
    const QString before = text.left(caret);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, before);
    graphemes.toEnd();
    // toPreviousBoundary gives -1 when there is no boundary before. From here to the caret lies
    // the last whole letter: for "a" and U+0301 the font is asked about the single U+00E1.
    const qsizetype start = std::max<qsizetype>(graphemes.toPreviousBoundary(), 0);
    const QString letter =
        (before.mid(start) + QString::fromUcs4(&character, 1)).normalized(QString::NormalizationForm_C);
    const auto codes = letter.toUcs4();
    return std::ranges::all_of(codes, [&](char32_t code) { return shown->font->CanDraw(code); });
}

void InputField::Activate() {
    select();
    SetSelection(static_cast<int>(text_.size()), static_cast<int>(text_.size()));
    Q_EMIT activated();
}

// From "hallo" to "hello" the common ends are 1 and 3 units long, so units 1 to 2 are selected and
// "e" is typed over them.
void InputField::edit(const QString& text) {
    if (!IsUsable() || readOnly_) return;
    // The text input reports its whole new text; what changed is what lies between the common ends.
    const qsizetype limit = std::min(text.size(), text_.size());
    qsizetype prefix = 0;
    while (prefix < limit && text[prefix] == text_[prefix]) ++prefix;
    // The suffix may not reach into the prefix. From "aa" to "aaa" the prefix takes 2 and leaves
    // 0; counting 2 again would give the inserted part a length of -1.
    qsizetype suffix = 0;
    while (suffix < limit - prefix && text[text.size() - 1 - suffix] == text_[text_.size() - 1 - suffix]) ++suffix;
    // Never between the two halves of a character that needs two units.
    if (prefix > 0 && text[prefix - 1].isHighSurrogate()) --prefix;
    if (suffix > 0 && text[text.size() - suffix].isLowSurrogate()) --suffix;
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix);
    SetSelection(static_cast<int>(prefix), static_cast<int>(text_.size() - suffix));
    if (!inserted.isEmpty()) {
        type(inserted);
        return;
    }
    // A pure deletion brings no characters to check, so neither the validator nor the font is
    // asked.
    QString shorter = text_;
    shorter.remove(prefix, text_.size() - suffix - prefix);
    anchor_ = caret_ = static_cast<int>(prefix);
    SetText(shorter);
}

void Dropdown::SetOptions(const QStringList& options) {
    options_ = options;
    Q_EMIT optionsChanged();
    // Pulls the index into the new list without the event: index 4 becomes 2 when three options
    // remain.
    SetValue(value_, Notify::No);
}

void Dropdown::SetValue(int index, Notify notify) {
    // With no options the upper bound is -1 and the outer max gives 0, so a value of 0 does not
    // prove that an option exists.
    if (Assign(value_, std::max(0, std::min(index, Count(options_) - 1))) && notify == Notify::Yes)
        onValueChanged(value_);
}

void Dropdown::choose(int index) {
    if (IsUsable()) SetValue(index);
}

void ScrollView::SetPosition(QPointF position) {
    position_ = position;
    // Emitted even for an unchanged position, while reportPosition stores without a signal, so a
    // reported scroll is not sent back.
    Q_EMIT positionSet();
}

void ScrollView::reportSizes(QSizeF content, QSizeF viewport) {
    if (content == contentSize_ && viewport == viewportSize_) return;
    contentSize_ = content;
    viewportSize_ = viewport;
    onResized();
}

}  // namespace velmora
