#include "chat/ui/log_saver.h"

#include "chat/chat_log.h"
#include "chat/ui/chat_dialogs.h"
#include "core/connection_state.h"
#include "widgets/html_pane.h"

#include <QFile>
#include <QLocale>
#include <QStandardPaths>

namespace sohbetkaydi
{

std::function<QDateTime()>& saat()
{
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString masaustu()
{
    const QString& folder = Module1::state().masaustuyolu;
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                            : folder;
}

QString paneliKaydet(QWidget* parent, const HtmlPane& pane, const QString& label,
                     const QString& notice)
{
    return paneliKaydet(parent, pane, label, notice, Module1::state().salonnumarasi);
}

QString paneliKaydet(QWidget* parent, const HtmlPane& pane, const QString& label,
                     const QString& notice, const QString& salonnumarasi)
{
    const TarihSaat ts = tarihSaat(saat()(), QLocale());
    const QString name = dosyaAdi(salonnumarasi, label, ts);
    const QString path = kaydet(masaustu(), name, pane.bodyHtml());
    if (path.isEmpty()) {
        chatDialogs().uyari(parent, QString::fromUtf16(kayitHatasi));
        return {};
    }
    chatDialogs().uyari(parent, notice + QStringLiteral("\r\n") + name.chopped(5));
    return path;
}

void kontrolEt(QWidget* parent)
{
    const QString path = chatDialogs().acilacakDosya(parent);
    if (path.isEmpty()) return;
    QFile file(path);
    // A file that cannot be read, or one far larger than any pane, is no log the
    // client wrote.
    constexpr qint64 enBuyukKayit = 64 * 1024 * 1024;
    const bool orjinal =
        file.open(QIODevice::ReadOnly) && file.size() <= enBuyukKayit && orjinalMi(file.readAll());
    if (orjinal)
        chatDialogs().bilgi(parent, QStringLiteral("Kayıt Orjinal"));
    else
        chatDialogs().hata(parent, QStringLiteral("Sahte Kayıt"));
}

} // namespace sohbetkaydi
