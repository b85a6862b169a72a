#pragma once
// What a widget draws as text, whichever way it draws it (labels, styles, item delegates, its
// own paint): the widget and its children are rendered into a device whose paint engine keeps
// each run of text handed to it, where it stands and the clip it was drawn under, and nothing
// else. For tests of what the screen shows.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace TestSupport {

struct DrawnText {
    QString text;              // one run of text as the engine got it (a script's or a format's run)
    QPointF at;                // where it starts, in the rendered widget's coordinates
    std::optional<QRectF> clip; // the bounds of the clip it was drawn under, same coordinates
};

// Renders `widget` with its children (shown or not) and returns the text it drew, in order.
std::vector<DrawnText> drawnTexts(QWidget *widget);

// The runs drawn on one line (the same baseline), joined in the order they were drawn.
QStringList drawnLines(const std::vector<DrawnText> &drawn);

}
