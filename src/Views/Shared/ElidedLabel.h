#pragma once
// A one-line plain-text label that elides its text where it does not fit (at its head, in
// the middle or at its end) instead of growing or wrapping.
#include <QWidget>

class ElidedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    // Shown through ViewText::literalLine; the full text is the tooltip when elided. A text
    // longer than maxLength units is cut there first (keeping its end when the label elides at
    // its head), so no width ever measures megabytes.
    void setText(const QString &text);
    // Fields side by side, each literal and isolated (ViewText::literalFields).
    void setFields(const QStringList &fields, const QString &separator);
    static constexpr qsizetype maxLength = 4096;
    QString text() const { return text_; }
    // The text as painted at the current width.
    QString shownText() const;
    void setColor(const QColor &color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString bounded(const QString &text) const;
    void setShown(const QString &shown);
    void updateTip();
    Qt::TextElideMode mode_;
    QString text_;
    QColor color_;
};
