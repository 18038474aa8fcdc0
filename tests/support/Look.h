#pragma once

#include <QStringList>
#include <QTranslator>

class QQuickWindow;

namespace velmora {

/// What falls short of the app's look on the window now, one line for each: a caption that is cut off, clipped by its
/// parent or spilling out of its button or panel; text smaller than 15 px, a control smaller than 48 px, text or a
/// control that reaches out of the window; an icon button without its caption; a control over another control, a
/// caption or control half under a panel or a pointer area, and text over text, an item's own painted texts
/// (`paintedTexts`, a list of rectangles) included. What a scrolling list shows only in part, the names on a list's
/// cards, which may end in an ellipsis, and what a panel hides whole are no fault.
QStringList LookProblems(QQuickWindow& window);

/// While it lives, the captions that QML asks for and no string table of the app holds, as "table: key". Made before
/// the app, it is asked after the app's tables, so it hears only of what they lack.
class MissingCaptions : public QTranslator {
public:
    MissingCaptions();
    ~MissingCaptions() override;

    QStringList missing;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace velmora
