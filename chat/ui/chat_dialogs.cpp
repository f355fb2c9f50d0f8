/*
 * Routes the chat code's prompts through one ChatDialogs object: chatDialogs returns whatever
 * setChatDialogs installed, or else a function-local static RealDialogs that opens Qt file and
 * message boxes and the uyarilarform notice.
 */
#include "chat/ui/chat_dialogs.h"

#include "core/ui/prompts.h"
#include "widgets/notice_box.h"

#include <QFileDialog>
#include <QMessageBox>

namespace
{

class RealDialogs final : public ChatDialogs
{
public:
    QString acilacakDosya(QWidget* parent) override { return QFileDialog::getOpenFileName(parent); }
    void bilgi(QWidget* parent, const QString& text) override
    {
        mesajKutusu(parent, QMessageBox::Information, programTitle, text);
    }
    void hata(QWidget* parent, const QString& text) override
    {
        mesajKutusu(parent, QMessageBox::Critical, programTitle, text);
    }
    void uyari(QWidget*, const QString& text) override { uyarilarform::goster(text); }
};

ChatDialogs* installed = nullptr;

} // namespace

ChatDialogs& chatDialogs()
{
    static RealDialogs real;
    // The pointer is read on every call, so installing or clearing dialogs takes effect at the
    // next prompt.
    return installed ? *installed : real;
}

void setChatDialogs(ChatDialogs* dialogs)
{
    installed = dialogs;
}
