#pragma once
// The header row at the top of every sidebar panel: the title in capitals at the left, the
// panel's tool buttons at the right. It draws no divider; panels put their own under it.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

class SidebarHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 30;
    static constexpr int sideInset = 10;
    static constexpr int spacing = 4;
    static constexpr int buttonSide = 22;
    static constexpr int iconSide = 14;

    // `title` is already localised; it is shown upper-cased, as plain text.
    explicit SidebarHeader(const QString &title, QWidget *parent = nullptr);

    QString title() const { return title_; }
    QLabel *titleLabel() const { return titleLabel_; }

    // A borderless tool button showing only `symbol`, with `help` as its tooltip, appended at
    // the right end. The header owns it; callers may enable or disable it.
    QToolButton *addButton(const QString &symbol, const QString &help, std::function<void()> action);
    const QList<QToolButton *> &buttons() const { return buttons_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColors();

    QString title_;
    QHBoxLayout *row_;
    QLabel *titleLabel_;
    QList<QToolButton *> buttons_;
};

// The 1-px line a panel puts under its header and between its sections.
class SidebarDivider : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
