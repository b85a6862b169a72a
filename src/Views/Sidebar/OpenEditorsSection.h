#pragma once
// The list of open documents at the top of the explorer: a header "ABIERTOS" with the number
// of documents and, while any is unsaved, "Guardar todo"; below it, while expanded, one row
// per document in the workspace's order with its close-or-unsaved mark, icon and title. The
// header toggles the expansion, kept under "openEditorsExpanded". Rows are painted, not
// widgets; the hovered row is followed with mouse tracking. A burst of documents opened or
// closed is followed once, on the turn after it; titles and unsaved marks through the
// workspace's relays, nothing connected per document.
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <vector>

#include "Platform/MainQueue.h"

class EditorDocument;
class QToolButton;
class UserDefaults;
class Workspace;

class OpenEditorsSection : public QWidget
{
    Q_OBJECT
public:
    static inline const QString expandedKey = QStringLiteral("openEditorsExpanded");
    static constexpr int headerHeight = 22;
    static constexpr int rowHeight = 21;
    static constexpr int bottomSpace = 4;
    static constexpr int sideInset = 10;
    static constexpr int markWidth = 12;

    OpenEditorsSection(Workspace &workspace, UserDefaults &defaults, QWidget *parent = nullptr);
    ~OpenEditorsSection() override;

    bool isExpanded() const;
    void setExpanded(bool expanded);
    QToolButton *saveAllButton() const { return saveAll_; }
    // The row under the pointer; -1 for none.
    int hoveredRow() const { return hovered_; }

    // Geometry, in widget coordinates.
    QRect rowRect(int row) const;
    QRect markRect(int row) const;
    // The row at a point; -1 outside the rows.
    int rowAt(const QPoint &pos) const;

    // What a row draws: the mark's symbol and whether it shows, the icon.
    struct RowLook {
        QString mark;     // "xmark" or "circle.fill"
        bool markVisible;
        QString icon;
        QColor iconColor;
        bool active;
    };
    RowLook look(int row) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Sizes the list for the open documents.
    void followDocuments();
    void refresh();
    void placeSaveAll();
    void applyColors();
    void setHovered(int row);
    std::shared_ptr<EditorDocument> documentAt(int row) const;
    // look(), with the active document's identifier read once for every row painted.
    RowLook look(int row, const QUuid &activeID) const;

    Workspace &workspace_;
    UserDefaults &defaults_;
    QToolButton *saveAll_;
    DelayedCall followSoon_;
    int hovered_ = -1;
    int pressedRow_ = -1;
    bool pressedMark_ = false;
    bool pressedHeader_ = false;
};
