#pragma once
// The notices over a document's editor: its file changed on disk ("Recargar", "Comparar",
// "Ignorar") and it is read-only ("Permitir edición"). Each shows while its flag is set, the
// change notice above the read-only one.
#include <QWidget>

#include <memory>

class EditorDocument;
class QLabel;
class QPushButton;
struct WindowServices;

class DocumentBanners : public QWidget
{
    Q_OBJECT
public:
    DocumentBanners(const std::shared_ptr<EditorDocument> &document, WindowServices &services, QWidget *parent = nullptr);

    QWidget *changeBanner() const { return change_; }
    QWidget *readOnlyBanner() const { return readOnly_; }
    QPushButton *button(const QString &title) const;

    // The button actions.
    void reload();
    void compare();
    void ignore();
    void allowEditing();

private:
    QWidget *makeBanner(const QString &symbol, bool warning, QLabel **message, const QStringList &buttons);
    void refresh();

    std::weak_ptr<EditorDocument> document_;
    WindowServices &services_;
    QWidget *change_ = nullptr;
    QWidget *readOnly_ = nullptr;
    QLabel *changeMessage_ = nullptr;
};
