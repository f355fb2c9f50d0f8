#include "chat/ui/chat_dialogs.h"

#include "core/ui/prompts.h"

#include <QFileDialog>
#include <QPushButton>
#include <QMessageBox>

namespace {

class RealDialogs final : public ChatDialogs {
public:
    QString acilacakDosya(QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent);
    }
    void bilgi(QWidget* parent, const QString& text) override
    {
        mesajKutusu(parent, QMessageBox::Information, programTitle, text);
    }
    void hata(QWidget* parent, const QString& text) override
    {
        mesajKutusu(parent, QMessageBox::Critical, programTitle, text);
    }
    void uyari(QWidget* parent, const QString& text) override
    {
        auto* b = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Uyarı !"), text,
                                  QMessageBox::Ok, parent);
        b->setObjectName(QStringLiteral("uyarilarform"));
        b->setTextFormat(Qt::PlainText);
        b->setAttribute(Qt::WA_DeleteOnClose);
        b->setWindowFlag(Qt::WindowStaysOnTopHint);
        b->button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
        b->setModal(false);
        b->show();
    }
};

ChatDialogs* installed = nullptr;

} // namespace

ChatDialogs& chatDialogs()
{
    static RealDialogs real;
    return installed ? *installed : real;
}

void setChatDialogs(ChatDialogs* dialogs) { installed = dialogs; }
