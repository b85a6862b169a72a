#pragma once
// The toolbar's customisation dialog: the buttons and spaces on offer on the left, the toolbar's
// arrangement on the right, reordered by dragging or with "Subir" and "Bajar". A button sits
// at most once in the toolbar; spaces as often as wanted.
#include <QDialog>
#include <QStringList>

#include <vector>

class QListWidget;

class ToolbarCustomizer : public QDialog
{
    Q_OBJECT
public:
    struct Entry {
        QString id;
        QString label;
    };
    // `offered`: every item that may be placed, in offer order (spaces last); `current`: the
    // arrangement to start from; `defaults`: what "Restaurar predeterminados" puts back.
    ToolbarCustomizer(std::vector<Entry> offered, const QStringList &current, QStringList defaults,
                      QWidget *parent = nullptr);

    QStringList arrangement() const;
    // The offered items not in the toolbar (spaces always), as listed on the left.
    QStringList available() const;

    // What the buttons do, by row.
    void addAvailable(int row);
    void remove(int row);
    void move(int row, int by);
    void restoreDefaults();

private:
    void present(const QStringList &arrangement);
    QString label(const QString &id) const;
    bool repeatable(const QString &id) const;

    std::vector<Entry> offered_;
    QStringList defaults_;
    QListWidget *available_;
    QListWidget *chosen_;
};
