// Form24: the button column and the buttons beside the chat area and the score frame.
#include "cards/ui/card_table_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/ui/lobby_window.h"
#include "core/ui/page_opener.h"
#include "core/ui/prompts.h"
#include "core/web_address.h"
#include "widgets/flat_button.h"

#include <QFrame>
#include <QLabel>
#include <QTreeWidget>
#include <QUrl>

namespace
{

// The kick is refused to a player below staff while a staff member is online; the
// server decides in the end, this only spares a useless request.
bool atabilir(int ikon, bool yoneticiVar)
{
    const bool yetkili = ikon <= 10 || ikon == 31 || ikon == 32 || ikon == 41 || ikon == 42;
    return yetkili || !yoneticiVar;
}

} // namespace

void Form24::Flatbutton1_Click(int index)
{
    const QString masa = Label7->text();
    switch (index) {
    case 5: // "Puan Tablosu"
        puanCercevesi->show();
        puanCercevesi->raise();
        return;
    case 6: // "Masadan Çık": the close asks the server
        close();
        return;
    case 4: // "Yardım"
        sayfaAc(
            Module1::webAdresi(Module1::state().websunucusu, QStringLiteral("/nasiloynanir.html")));
        break;
    case 9: { // "Masadan At"
        Form1* lobby = lobbyWindow();
        if (!lobby) return;
        const Module1::ConnectionState& s = Module1::state();
        int ikon = 0;
        guarded([&] { ikon = numbers::lead32(lobby->onlineuserozellik2(s.benimnick, 1)); });
        if (!atabilir(ikon, lobby->salontoplamoyuncu())) {
            prompts().bilgi(programTitle,
                            QStringLiteral("Yöneticiler Varken Masadan Oyuncu Atamazsınız"));
            return;
        }
        const QTreeWidgetItem* row = ListView1->currentItem();
        if (!row || row->text(0).isEmpty()) return;
        QString nick = row->text(0);
        if (nick.startsWith(u'@')) nick.remove(0, 1);
        Module1::gonder(QStringLiteral("KXMASA ") + lobby->onlineuserozellik2(nick, 7) + u' ' +
                        nick + u' ' + masa);
        return;
    }
    default:
        break;
    }
    if (d.seyirci) return; // a watcher has only the help, the scores, leaving and the kick
    switch (index) {
    case 7: // "Titreşim"
        if (!d.oyundevam) {
            Module1::gonder(QStringLiteral(":790 ") + masa);
            Flatbutton1[7]->setEnabled(false);
        }
        break;
    case 8: // "Eşimin Eli"
        Module1::gonder(QStringLiteral(":794 ") + masa);
        break;
    default:
        // "Başlat", "Devam", "Davet", "Mola" and "Toplantı Modu" come with the card play.
        break;
    }
}

void Form24::Command5_Click(int index)
{
    if (index == 7) ifadeDugmesi_Click();
    // Index 8, "Masa Ayarları", comes with the card play.
}

void Form24::Command6_Click()
{
    puanCercevesi->hide();
}
