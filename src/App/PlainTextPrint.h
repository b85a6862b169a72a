#pragma once
// A document's text on paper: 9-point fixed type in black, lines as wide as the paper less 72
// points and pages as tall as the paper less 72 points, centred on the sheet; nothing else is
// printed (no page numbers, none of the editor's colours, folds or line numbers).
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace PlainTextPrint {
// The text laid out in pages of `device`, in its pixels.
std::unique_ptr<QTextDocument> layOut(const QString &text, QPagedPaintDevice &device);
// Paints every page on `device` (a printer or a PDF writer), whose page layout is used whole.
void print(const QString &text, QPagedPaintDevice &device);
}
