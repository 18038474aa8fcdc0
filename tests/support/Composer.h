#pragma once

#include <vector>

#include <QPoint>
#include <QRect>
#include <QString>

class QQuickItem;

namespace velmora {

class Journey;
class LettoraFieldData;
class Object;

/// Composes an inscription on the editor's screen as a customer would: lines dragged from the palette onto the
/// stone, typed into with the keyboard, formatted with the floating panel. Points are window points.
class Composer {
public:
    explicit Composer(Journey& journey) : journey_(journey) {}

    QQuickItem& Canvas();
    /// A window point on the canvas, at a fraction of its width and height.
    QPoint OnCanvas(double across, double down);
    /// A field's box on the window.
    QRect FieldBox(const Object& field);
    /// The middle of a field's box on the window.
    QPoint OnField(const Object& field) { return FieldBox(field).center(); }
    /// The palette entry that shows this text.
    QPoint Entry(const QString& text);
    /// Carries an entry sideways out of the palette and over the stone, and lets go there.
    void DragIn(const QString& entry, QPoint to);
    /// Selects the field, turns the keyboard on for it and types; Return ends a single line.
    void TypeInto(const Object& field, const QString& text, bool end = true);
    /// A name line dragged in to this point and typed into.
    LettoraFieldData& Name(const QString& name, QPoint at);
    /// A date line dragged in to this point, with both dates typed in.
    LettoraFieldData& Dates(const QString& born, const QString& died, QPoint at);
    /// Drags a slider of the edit panel from one fraction of its track to another.
    void Slide(const QString& slider, double from, double to);
    /// A tap on the empty background beside the stone, which takes the selection and the edit panel away, as a
    /// customer does before reaching for what the panel covers.
    void Deselect();
    /// The top-level lines, top to bottom.
    std::vector<LettoraFieldData*> Lines();
    LettoraFieldData& Last() { return *Lines().back(); }

private:
    Journey& journey_;
};

}  // namespace velmora
