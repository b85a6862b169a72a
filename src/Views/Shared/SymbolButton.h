#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The small flat icon button of panel headers and path bars: 22 px square, a 14 px symbol in the
// secondary colour, the help as tooltip and accessible name, never taking focus.
QToolButton *makeSymbolButton(const QString &symbol, const QString &help, QWidget *parent);
