/*
 * Saves a chat pane's body as a stamped file in the desktop folder and checks chosen files.
 * paneliKaydet builds the name from the hall number, a label and the time from saat(), writes
 * through kaydet, and reports success or failure with a notice. kontrolEt asks for a file and
 * judges its bytes with orjinalMi in the dialog's callback.
 */
#include "chat/ui/log_saver.h"

#include "chat/chat_log.h"
#include "core/connection_state.h"
#include "widgets/html_pane.h"
#include "widgets/prompts.h"

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>

namespace sohbetkaydi
{

std::function<QDateTime()>& saat()
{
    // The default clock reads the current time. Since saat() returns a reference, replacing this
    // function changes every later file name.
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString masaustu()
{
    const QString& folder = Module1::state().masaustuyolu;
    // An empty masaustuyolu falls back to the system's desktop location.
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                            : folder;
}

QString paneliKaydet(const HtmlPane& pane, const QString& label, const QString& notice)
{
    return paneliKaydet(pane, label, notice, Module1::state().salonnumarasi);
}

QString paneliKaydet(const HtmlPane& pane, const QString& label, const QString& notice,
                     const QString& salonnumarasi)
{
    const TarihSaat ts = tarihSaat(saat()(), QLocale());
    const QString name = dosyaAdi(salonnumarasi, label, ts);
    const QString path = kaydet(masaustu(), name, pane.bodyHtml());
    if (path.isEmpty()) {
        prompts().uyari(QString::fromUtf16(kayitHatasi));
        return {};
    }
    // The notice shows the file name without its last five characters.
    prompts().uyari(notice + QStringLiteral("\r\n") + name.chopped(5));
    return path;
}

void kontrolEt(QWidget* parent)
{
    // parent is held as a QPointer, so the callback sees null if the window is gone before a file
    // is chosen.
    prompts().dosyaSec(parent, [parent = QPointer<QWidget>(parent)](std::optional<QString> path) {
        if (!path || path->isEmpty()) return;
        QFile file(*path);
        // A file that cannot be read, or one far larger than any pane, is no log the
        // client wrote.
        constexpr qint64 enBuyukKayit = 64 * 1024 * 1024;
        // If the file cannot be opened or is over 64 MiB, it is judged a fake without being read.
        const bool orjinal = file.open(QIODevice::ReadOnly) && file.size() <= enBuyukKayit &&
                             orjinalMi(file.readAll());
        if (orjinal)
            prompts().mesaj(parent, Prompts::Icon::Information, programTitle,
                            QStringLiteral("Kayıt Orjinal"));
        else
            prompts().mesaj(parent, Prompts::Icon::Critical, programTitle,
                            QStringLiteral("Sahte Kayıt"));
    });
}

} // namespace sohbetkaydi
