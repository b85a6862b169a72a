#pragma once
// A borderless control of the status bar: an optional symbol and a one-line text in the
// bar's font, at its ideal size. With a menu it is a pull-down whose entries are built by
// `fill` each time it opens, so nothing is built while the values behind it change.
#include <QAbstractButton>
#include <QColor>

#include <functional>

class QMenu;

class StatusButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit StatusButton(QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    // Plain text on one line (data is shown literally).
    void setLabel(const QString &text);
    QString label() const { return text(); }
    // An invalid colour uses the palette's text colour.
    void setColor(const QColor &color);
    // Turns the button into a pull-down menu; `fill` builds its entries when it opens.
    void setMenuFiller(std::function<void(QMenu &menu)> fill);
    // Builds the menu as opening it does (tests trigger entries through it).
    QMenu *builtMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    QString symbol_;
    QColor color_;
    std::function<void(QMenu &)> fill_;
    QMenu *menu_ = nullptr;
};
