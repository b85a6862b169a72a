#pragma once
// The output log of the bottom panel: one row per logged line with its time, errors in red.
// The model follows Workspace::output at most once per frame by inserting the new rows and
// removing the dropped ones, so a busy log never rebuilds the list. A double click opens the
// file and line a row starts with ("path:42: message"), and so does Return (ListOpening).
#include <QAbstractListModel>
#include <QListView>
#include <QTimer>

class Workspace;

class OutputModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ErrorRole = Qt::UserRole + 1, TimeRole };
    static constexpr int frameMs = 16;

    explicit OutputModel(Workspace &workspace, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Brings the rows up to date now (the frame timer does it otherwise).
    void sync();

Q_SIGNALS:
    // After a sync that changed the rows: whether their number changed.
    void synced(bool countChanged);

private:
    Workspace &workspace_;
    QTimer frame_;
    int rows_ = 0;
    // The number of logged lines when row 0 was logged, and at the last sync.
    qint64 first_ = 0;
};

class OutputPanel : public QListView
{
    Q_OBJECT
public:
    explicit OutputPanel(Workspace &workspace, QWidget *parent = nullptr);

    OutputModel *outputModel() const { return model_; }
    // Opens the file and line that `text` starts with, if it names one: an open document by its
    // title or path, or a file by its path. A name the program quoted (LiteralText::isolatedLine)
    // names an open document as it is shown.
    static void jump(Workspace &workspace, const QString &text);
    // The selected rows' messages, one per line.
    QString selectedMessages() const;
    Q_INVOKABLE void copy();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Workspace &workspace_;
    OutputModel *model_;
    bool atBottom_ = true;
};
