#include "support/Look.h"

#include <QCoreApplication>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {
namespace {

constexpr int kSmallestText = 15;
constexpr int kSmallestControl = 48;

bool OnCard(const QQuickItem& item) {
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        const QString name = up->objectName();
        if (name.size() > 4 && name.startsWith("item") && name.at(4).isDigit()) return true;
    }
    return false;
}

QString NameOf(const QQuickItem& item) {
    const QString text = item.property("text").toString();
    if (!text.isEmpty()) return '"' + text.simplified().left(60) + '"';
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) return up->objectName();
    }
    return item.metaObject()->className();
}

void Walk(const QQuickItem& item, bool clipped, const QRectF& window, QStringList& problems) {
    if (!item.isVisible() || item.opacity() < 0.01) return;
    // Its own rectangle: a text input's bounding rectangle is that of its text.
    const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    const bool isText = item.inherits("QQuickText") && !item.property("text").toString().trimmed().isEmpty();
    // What a finger aims at; a bare text input lies inside the box of its field.
    const bool isTarget = item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextField") ||
                          item.inherits("QQuickSlider") || item.inherits("QQuickComboBox");
    const bool isControl = isTarget || item.inherits("QQuickTextInput");
    if (isText) {
        const QFont font = item.property("font").value<QFont>();
        if (item.property("truncated").toBool() && !OnCard(item)) problems << "cut off: " + NameOf(item);
        if (font.pixelSize() > 0 && font.pixelSize() < kSmallestText)
            problems << QString("%1 px: %2").arg(font.pixelSize()).arg(NameOf(item));
    }
    if (isTarget && item.isEnabled() && std::min(box.width(), box.height()) < kSmallestControl - 0.5)
        problems << QString("%1 x %2 px: %3").arg(box.width()).arg(box.height()).arg(NameOf(item));
    if ((isText || isControl) && !clipped && box.width() > 0 && !window.adjusted(-1, -1, 1, 1).contains(box))
        problems << "out of the window: " + NameOf(item);
    for (const QQuickItem* child : item.childItems()) Walk(*child, clipped || item.clip(), window, problems);
}

}  // namespace

QStringList LookProblems(QQuickWindow& window) {
    QStringList problems;
    Walk(*window.contentItem(), false, QRectF(QPointF(), window.size()), problems);
    problems.removeDuplicates();
    return problems;
}

MissingCaptions::MissingCaptions() { QCoreApplication::installTranslator(this); }

MissingCaptions::~MissingCaptions() { QCoreApplication::removeTranslator(this); }

QString MissingCaptions::translate(const char* context, const char* source, const char*, int) const {
    // Qt's own texts, which come with Qt's own tables or none.
    if (context && context[0] == 'Q') return {};
    const QString caption = QString("%1: %2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
    auto& heard = const_cast<QStringList&>(missing);
    if (!heard.contains(caption)) heard << caption;
    return {};
}

}  // namespace velmora
