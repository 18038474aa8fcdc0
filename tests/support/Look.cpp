#include "support/Look.h"

#include <QCoreApplication>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {
namespace {

constexpr int kSmallestText = 15;
constexpr int kSmallestControl = 48;
// Rectangles that meet along an edge, as antialiased edges do, do not overlap.
constexpr qreal kTouch = 1.5;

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

bool IsButton(const QQuickItem& item) { return item.inherits("QQuickAbstractButton"); }

/// What a finger aims at; a bare text input lies inside the box of its field.
bool IsTarget(const QQuickItem& item) {
    return IsButton(item) || item.inherits("QQuickTextField") || item.inherits("QQuickSlider") ||
           item.inherits("QQuickComboBox");
}

bool IsIcon(const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("font").value<QFont>().family() == "Material Icons";
}

bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF both = a & b;
    return both.width() > kTouch && both.height() > kTouch;
}

bool Within(const QRectF& inner, const QRectF& outer) {
    return outer.adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(inner);
}

/// Something drawn: a caption, a control, or what covers what lies under it.
struct Drawn {
    enum Kind { Text, Control, Cover };
    const QQuickItem* item;
    Kind kind;
    /// Where it shows, inside what clips it.
    QRectF box;
    /// Painted by its item among others, as the inscription's lines on the canvas.
    bool painted = false;
};

bool IsInput(const QQuickItem& item) { return item.inherits("QQuickTextEdit") || item.inherits("QQuickTextInput"); }

bool Related(const QQuickItem& a, const QQuickItem& b) { return a.isAncestorOf(&b) || b.isAncestorOf(&a); }

/// Paints over what lies under it and takes its presses: a surface, or the pointer area of a surface, as a panel or
/// a backdrop has. A bare pointer area may only look at presses and let them through.
bool Covers(const QQuickItem& item) {
    if (item.inherits("QQuickMouseArea")) {
        const QQuickItem* surface = item.parentItem();
        return item.isEnabled() && surface && surface->inherits("QQuickRectangle") &&
               surface->property("color").value<QColor>().alphaF() > 0;
    }
    if (!item.inherits("QQuickRectangle")) return false;
    return item.property("color").value<QColor>().alphaF() >= 0.5;
}

/// The captions that a button shows, its icon aside.
bool ShowsCaption(const QQuickItem& item) {
    if (!item.isVisible() || item.opacity() < 0.01) return false;
    if (item.inherits("QQuickText") && !IsIcon(item) && !item.property("text").toString().trimmed().isEmpty())
        return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return ShowsCaption(*child); });
}

bool ShowsIcon(const QQuickItem& item) {
    if (!item.isVisible() || item.opacity() < 0.01) return false;
    if (IsIcon(item)) return true;
    const auto children = item.childItems();
    return std::any_of(children.begin(), children.end(), [](const QQuickItem* child) { return ShowsIcon(*child); });
}

int ButtonsIn(const QQuickItem& item) {
    int count = IsButton(item) && item.isVisible() ? 1 : 0;
    for (const QQuickItem* child : item.childItems()) count += ButtonsIn(*child);
    return count;
}

/// An icon with its caption: in the button, or beside it in an item that holds this button alone, as a marker on
/// the stone holds its plus and its name.
bool Captioned(const QQuickItem& button) {
    if (ShowsCaption(button)) return true;
    const QQuickItem* group = button.parentItem();
    return group && ButtonsIn(*group) == 1 && ShowsCaption(*group);
}

/// The icons and the captions that a button shows, in the window's coordinates.
void IconsAndCaptions(const QQuickItem& item, std::vector<QRectF>& icons, std::vector<QRectF>& captions) {
    if (!item.isVisible() || item.opacity() < 0.01) return;
    if (IsIcon(item))
        icons.push_back(item.mapRectToScene(item.boundingRect()));
    else if (item.inherits("QQuickText") && !item.property("text").toString().trimmed().isEmpty())
        captions.push_back(item.mapRectToScene(item.boundingRect()));
    for (const QQuickItem* child : item.childItems()) IconsAndCaptions(*child, icons, captions);
}

/// A scrolling area that stops with a button's icon in sight and its caption half out of it: the customer sees an
/// icon whose words are cut. A row of a list that is cut across, icon and caption alike, is only scrolled.
bool CaptionCutByScrolling(const QQuickItem& button, const QRectF& clip) {
    std::vector<QRectF> icons, captions;
    IconsAndCaptions(button, icons, captions);
    const bool iconShown = !icons.empty() && std::all_of(icons.begin(), icons.end(),
                                                         [&](const QRectF& icon) { return Within(icon, clip); });
    return iconShown && std::any_of(captions.begin(), captions.end(), [&](const QRectF& caption) {
               return Overlap(caption, clip) && !Within(caption, clip);
           });
}

struct Walker {
    QRectF window;
    QStringList problems;
    std::vector<Drawn> drawn;

    void Walk(const QQuickItem& item, QRectF clip, bool inList, const QQuickItem* button, const QQuickItem* panel) {
        if (!item.isVisible() || item.opacity() < 0.01) return;
        // Its own rectangle: a text input's bounding rectangle is that of its text.
        const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        const bool isText =
            (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) &&
            !IsIcon(item) && !item.property("text").toString().trimmed().isEmpty();
        const bool isTarget = IsTarget(item);
        const bool isControl = isTarget || item.inherits("QQuickTextInput");
        const bool clipped = clip != window;
        // A text's painted rectangle, which may spill out of its own.
        const QRectF painted = isText ? item.mapRectToScene(item.boundingRect()) : box;
        if (isText && item.inherits("QQuickText")) {
            const QFont font = item.property("font").value<QFont>();
            if (item.property("truncated").toBool() && !OnCard(item)) problems << "cut off: " + NameOf(item);
            if (font.pixelSize() > 0 && font.pixelSize() < kSmallestText)
                problems << QString("%1 px: %2").arg(font.pixelSize()).arg(NameOf(item));
        }
        if (isTarget && item.isEnabled() && std::min(box.width(), box.height()) < kSmallestControl - 0.5)
            problems << QString("%1 x %2 px: %3").arg(box.width()).arg(box.height()).arg(NameOf(item));
        if ((isText || isControl) && !clipped && box.width() > 0 && !window.adjusted(-1, -1, 1, 1).contains(box))
            problems << "out of the window: " + NameOf(item);
        if (isText && painted.width() > 0) {
            // What a scrolling list shows only in part is no fault; what its clip cuts elsewhere is.
            if (clipped && !inList && !Within(painted, clip)) problems << "clipped: " + NameOf(item);
            if (button && !OnCard(item) && !Within(painted, button->mapRectToScene(button->boundingRect())))
                problems << "out of its button: " + NameOf(item);
            else if (!button && panel && !inList && !Within(painted, panel->mapRectToScene(panel->boundingRect())))
                problems << "out of its panel: " + NameOf(item);
        }
        if (IsButton(item) && ShowsIcon(item) && !Captioned(item))
            problems << "icon without a caption: " + NameOf(item);
        if (IsButton(item) && inList && !OnCard(item) && CaptionCutByScrolling(item, clip))
            problems << "caption cut by its scrolling area: " + NameOf(item);

        // What an item paints itself, as the inscription's canvas does its lines and hints.
        for (const QVariant& text : item.property("paintedTexts").toList()) {
            const QRectF drawn = item.mapRectToScene(text.toRectF()) & clip;
            if (!drawn.isEmpty()) this->drawn.push_back({&item, Drawn::Text, drawn, true});
        }
        const QRectF shown = (isText ? painted : box) & clip;
        if (!shown.isEmpty()) {
            if (isText) drawn.push_back({&item, Drawn::Text, shown});
            if (isTarget && item.isEnabled())
                drawn.push_back({&item, Drawn::Control, shown});
            else if (Covers(item))
                drawn.push_back({&item, Drawn::Cover, shown});
        }

        const QRectF inner = item.clip() ? clip & box : clip;
        const bool list = inList || (item.clip() && item.inherits("QQuickFlickable"));
        const QQuickItem* within = IsButton(item) ? &item : button;
        const QQuickItem* surface = !button && item.inherits("QQuickRectangle") && Covers(item) ? &item : panel;
        // In the order in which they are drawn: by z, then as they were made.
        const QList<QQuickItem*> children = item.childItems();
        std::vector<std::pair<qreal, int>> order;
        for (int index = 0; index < children.size(); ++index) order.emplace_back(children[index]->z(), index);
        std::sort(order.begin(), order.end());
        for (const auto& [z, index] : order) Walk(*children[index], inner, list, within, surface);
    }

    /// What lies under what is drawn after it. A cover that hides a thing whole, as a panel over the screen that
    /// opened it does, hides it on purpose; a control under a control, or a thing half under a cover, is a fault.
    void Overlaps() {
        for (size_t under = 0; under < drawn.size(); ++under) {
            const Drawn& a = drawn[under];
            if (a.kind == Drawn::Cover) continue;
            for (size_t over = under + 1; over < drawn.size(); ++over) {
                const Drawn& b = drawn[over];
                // What an item paints is held against what it paints besides and against the typing over it; a panel
                // that floats over it is the business of the panel's placement.
                if (a.painted != b.painted && !IsInput(a.painted ? *b.item : *a.item)) continue;
                // Texts count against each other wherever they lie, as a typed line over the hints it is drawn on.
                const bool texts = a.kind == Drawn::Text && b.kind == Drawn::Text;
                if (!Overlap(a.box, b.box) || (!texts && Related(*a.item, *b.item))) continue;
                const bool whole = Within(a.box, b.box);
                // A pointer area shows nothing: it hides no text, but a control under it is out of reach. Over the
                // whole window it is the backdrop of a modal panel, which leaves what lies under it in the background.
                if (a.kind == Drawn::Text && b.item->inherits("QQuickMouseArea") && !Within(window, b.box)) continue;
                // Hidden whole, it is not seen under what comes later either.
                if (whole && b.kind == Drawn::Cover) break;
                if (a.kind == Drawn::Text && b.kind == Drawn::Text)
                    problems << "text over text: " + NameOf(*a.item) + " and " + NameOf(*b.item);
                else if (a.kind == Drawn::Control && b.kind == Drawn::Control)
                    problems << "control over control: " + NameOf(*a.item) + " under " + NameOf(*b.item);
                else if (b.kind != Drawn::Text && !whole)
                    problems << "half covered: " + NameOf(*a.item) + " under " + NameOf(*b.item);
            }
        }
    }
};

}  // namespace

QStringList LookProblems(QQuickWindow& window) {
    Walker walker{QRectF(QPointF(), window.size()), {}, {}};
    walker.Walk(*window.contentItem(), walker.window, false, nullptr, nullptr);
    walker.Overlaps();
    walker.problems.removeDuplicates();
    return walker.problems;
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
