#pragma once

#include <QMutex>
#include <QPointer>
#include <QQuickPaintedItem>

namespace velmora {

class InputField;
class LettoraUIManager;
class Object;
class TextBlock;

/// The inscription's canvas on the editor screen: the 2048 canvas painted as a square of polished stone through the
/// one painter that also makes the maps, with the fields' outlines and hints that only the screen shows.
///
/// It tells the column's drop target where the square lies on the window, answers which field lies under a point,
/// and says where the text input goes while the selected field takes typing. That field's text is then left to the
/// input, so that caret, selection and what is drawn are one. Points are in the item's own pixels.
class LettoraCanvasItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QObject* editor READ Editor WRITE SetEditor NOTIFY editorChanged)
    Q_PROPERTY(QColor ink MEMBER ink_ NOTIFY inkChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY inkChanged)
    /// The selected field's input, while it takes typing; else null.
    Q_PROPERTY(QObject* editInput READ EditInput NOTIFY editChanged)
    Q_PROPERTY(QRectF editRect READ EditRect NOTIFY editChanged)
    Q_PROPERTY(QFont editFont READ EditFont NOTIFY editChanged)
    Q_PROPERTY(int editAlignment READ EditAlignment NOTIFY editChanged)
    /// Canvas units to item pixels.
    Q_PROPERTY(qreal scale READ Scale NOTIFY scaleChanged)
    /// Where the last paint drew each text and hint, in item pixels: what a look at the screen checks for overlaps.
    Q_PROPERTY(QVariantList paintedTexts READ PaintedTexts)

public:
    explicit LettoraCanvasItem(QQuickItem* parent = nullptr);

    QObject* Editor() const;
    void SetEditor(QObject* editor);
    QObject* EditInput() const;
    QRectF EditRect() const { return editRect_; }
    QFont EditFont() const { return editFont_; }
    int EditAlignment() const { return editAlignment_; }
    qreal Scale() const { return width() / 2048; }
    QVariantList PaintedTexts() const;

    /// The registered field under the point, a date box before its line; null over empty canvas.
    Q_INVOKABLE velmora::Object* fieldAt(QPointF point) const;
    /// The line of the column under the point, which a drag moves.
    Q_INVOKABLE velmora::Object* lineAt(QPointF point) const;
    /// Tells the drop target where the square is on the window, after the page has moved it.
    Q_INVOKABLE void reportSquare();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void editorChanged();
    void inkChanged();
    void editChanged();
    void scaleChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    LettoraUIManager* Controller() const;
    /// A field's box on the canvas, in canvas units.
    QRectF BoxOf(const Object& field) const;
    void Follow();
    void FollowInput();
    void PaintStone(QPainter& painter) const;
    void PaintLettering(QPainter& painter);
    void PaintFieldHints(QPainter& painter);
    /// Notes where the texts of a layout were drawn, in item pixels.
    void NotePainted(const QRectF& rect, const TextBlock& text, qreal factor = 1);

    /// Painting runs on the render thread, the reading on the window's.
    mutable QMutex paintedLock_;
    QVariantList paintedTexts_;
    QVariantList painting_;

    QPointer<QObject> editor_;
    QPointer<InputField> input_;
    QMetaObject::Connection inputChanged_;
    QColor ink_{0xdc, 0xd6, 0xca};
    QColor accent_{0x2f, 0x5d, 0x50};
    QRectF editRect_;
    QFont editFont_;
    int editAlignment_ = Qt::AlignHCenter;
    const TextBlock* editText_ = nullptr;
};

}  // namespace velmora
