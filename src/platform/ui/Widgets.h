#pragma once

#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include "platform/ui/CharacterValidator.h"
#include "platform/ui/Control.h"
#include "platform/ui/Layout.h"

// The lower-case operations are what QML calls for the user; unlike the setters, they need a usable control.
namespace velmora {

/// Whether a setter raises the control's change event.
enum class Notify { No, Yes };

class Button : public Selectable {
    Q_OBJECT

public:
    Q_INVOKABLE void click();
    Event<> onClick;
};

class Toggle : public Selectable {
    Q_OBJECT
    Q_PROPERTY(bool on READ IsOn NOTIFY Changed)

public:
    explicit Toggle(bool on = false) : on_(on) {}

    bool IsOn() const { return on_; }
    void SetOn(bool on, Notify notify = Notify::Yes);
    Q_INVOKABLE void click();
    Event<bool> onValueChanged;

private:
    bool on_;
};

class Slider : public Selectable {
    Q_OBJECT
    Q_PROPERTY(float value READ Value NOTIFY Changed)
    Q_PROPERTY(float minValue READ MinValue NOTIFY Changed)
    Q_PROPERTY(float maxValue READ MaxValue NOTIFY Changed)

public:
    float Value() const { return value_; }
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    /// The value is kept inside the range.
    void SetValue(float value, Notify notify = Notify::Yes);
    /// Pulls the value into the new range without raising the event.
    void SetRange(float minValue, float maxValue);
    Q_INVOKABLE void move(float value);
    Event<float> onValueChanged;

private:
    float value_ = 0, minValue_ = 0, maxValue_ = 1;
};

class InputField : public Selectable {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY Changed)
    Q_PROPERTY(bool password READ IsPassword NOTIFY Changed)
    Q_PROPERTY(bool readOnly READ IsReadOnly NOTIFY Changed)
    Q_PROPERTY(bool multiLine READ IsMultiLine NOTIFY Changed)
    Q_PROPERTY(int caretPosition READ CaretPosition NOTIFY Changed)
    Q_PROPERTY(int selectionAnchor READ SelectionAnchor NOTIFY Changed)
    Q_PROPERTY(QColor selectionColor READ QtSelectionColor NOTIFY Changed)

public:
    /// The codes that stored inscriptions use.
    enum class LineType : int { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    const QString& Text() const { return text_; }
    void SetText(const QString& text, Notify notify = Notify::Yes);
    bool IsPassword() const { return password_; }
    void SetPassword(bool password) { Assign(password_, password); }

    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType lineType) { Assign(lineType_, lineType); }
    bool IsMultiLine() const { return lineType_ != LineType::SingleLine; }
    /// The most lines that typing may give; 0 for no limit.
    int LineLimit() const { return lineLimit_; }
    void SetLineLimit(int lineLimit) { Assign(lineLimit_, std::max(0, lineLimit)); }
    void SetValidator(ValidatorPtr validator) { validator_ = std::move(validator); }

    /// Positions count UTF-16 units and are kept inside the text. Anchor and caret bound the selection.
    int CaretPosition() const { return caret_; }
    int SelectionAnchor() const { return anchor_; }
    void SetSelection(int anchor, int caret);
    /// Where the QML input has its caret and selection now.
    Q_INVOKABLE void reportSelection(int anchor, int caret) { SetSelection(anchor, caret); }
    Color SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(Color color) { Assign(selectionColor_, color); }

    /// Why typing or a paste left characters out.
    enum class Refusal : int { NotValid = 0, NotInFont = 1 };

    /// Replaces the selection by what was typed or pasted. Each character passes the validator on its own, as
    /// though it had been typed. A line break that the field cannot take, in a single-line field or past the line
    /// limit, gives a space between words instead (a field with a validator drops it). A character that the font of
    /// the field's text cannot draw itself is refused, as the stone would show an empty box or another font's letter.
    /// Refused characters are told through refused().
    Q_INVOKABLE void type(const QString& typed);

    void Describe(Fields& fields) override;

    /// The texts that show its value and, while it is empty, its hint; none for an input that QML draws alone.
    Ref<TextBlock> textComponent, placeholder;

    /// Takes the keyboard, with the caret at the end and nothing selected.
    void Activate();
    /// The user put the caret into it.
    Q_INVOKABLE void beginEdit() {
        editing_ = true;
        onBeginEdit();
    }
    /// Between beginEdit and endEdit: keys go to the text.
    bool IsEditing() const { return editing_; }
    Event<> onBeginEdit;
    /// The whole new text, as the QML input has it. The inserted part is typed, so that a paste obeys the same rules
    /// as the keys.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void endEdit() {
        editing_ = false;
        onEndEdit(text_);
    }
    Event<QString> onValueChanged, onEndEdit;

    /// What the last typing or paste refused, and why; told to QML through refused().
    Event<QString, Refusal> onRefused;

Q_SIGNALS:
    void activated();
    /// The characters left out, and the Refusal as a number.
    void refused(const QString& characters, int reason);

protected:
    void CopyFrom(const Component& original) override;

private:
    QColor QtSelectionColor() const { return ToQColor(selectionColor_); }
    /// False when the validator refused the character.
    bool TypeOne(QString& text, int& caret, QChar typed) const;
    bool CanDraw(const QString& text, int caret, char32_t character) const;

    QString text_;
    bool editing_ = false;
    bool password_ = false;
    bool readOnly_ = false;
    LineType lineType_ = LineType::SingleLine;
    int lineLimit_ = 0;
    ValidatorPtr validator_;
    int caret_ = 0, anchor_ = 0;
    Color selectionColor_{0.66f, 0.81f, 1, 0.75f};
};

class Dropdown : public Selectable {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value NOTIFY Changed)

public:
    const QStringList& Options() const { return options_; }
    void SetOptions(const QStringList& options);
    int Value() const { return value_; }
    /// The index is kept inside the options.
    void SetValue(int index, Notify notify = Notify::Yes);
    Q_INVOKABLE void choose(int index);
    Event<int> onValueChanged;

Q_SIGNALS:
    void optionsChanged();

private:
    QStringList options_;
    int value_ = 0;
};

/// A window on content that may be larger than it.
class ScrollView : public Control {
    Q_OBJECT
    Q_PROPERTY(QPointF position READ Position NOTIFY positionSet)

public:
    /// How far the content is scrolled to the right and down.
    QPointF Position() const { return position_; }
    void SetPosition(QPointF position);
    QSizeF ContentSize() const { return contentSize_; }
    QSizeF ViewportSize() const { return viewportSize_; }

    Q_INVOKABLE void reportPosition(QPointF position) { position_ = position; }
    Q_INVOKABLE void reportSizes(QSizeF content, QSizeF viewport);
    Event<> onResized;

Q_SIGNALS:
    void positionSet();

private:
    QPointF position_;
    QSizeF contentSize_, viewportSize_;
};

}  // namespace velmora
