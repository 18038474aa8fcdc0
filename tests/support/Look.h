#pragma once

#include <QStringList>
#include <QTranslator>

class QQuickWindow;

namespace velmora {

/// What falls short of the app's look on the window now, one line for each: a caption that is cut off, text smaller
/// than 15 px, a control smaller than 48 px, and text or a control that reaches out of the window. What a scrolling
/// list shows only in part, and the names on a list's cards, which may end in an ellipsis, are no fault.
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
