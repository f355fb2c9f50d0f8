// Form24: the button column and the buttons beside the chat area and the score frame.
#include "cards/ui/card_table_window.h"

#include "cards/button_column.h"
#include "core/connection_state.h"
#include "core/web_address.h"
#include "tables/table_hooks.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace
{

// The member list's rows, as the owner test reads them.
QStringList uyeler(const QTreeWidget* liste)
{
    QStringList out;
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        out << liste->topLevelItem(r)->text(0);
    return out;
}

} // namespace

void Form24::Flatbutton1_Click(int index)
{
    if (index < 0 || index > 10) return;
    const bool sahip = cards::davetizni(uyeler(ListView1), Module1::state().benimnick);
    cards::DugmeIsi is = cards::DugmeIsi::Yok;
    const bool molaAlinmadi = !d.molakullanildi;
    kural([&](const cards::Baglam& b, cards::Olaylar& o) {
        is = cards::Flatbutton1_Click(d, b, index, sahip, o);
    });
    // "Mola" gives the backgammon clock its break too.
    if (index == 3 && molaAlinmadi && d.molakullanildi) tavlaPaneli().kalansure = 180;
    switch (is) {
    case cards::DugmeIsi::PuanTablosu:
        puanCercevesi->show();
        puanCercevesi->raise();
        break;
    case cards::DugmeIsi::Cik: // the close asks the server
        close();
        break;
    case cards::DugmeIsi::Yardim:
        sayfaAc(
            Module1::webAdresi(Module1::state().websunucusu, QStringLiteral("/nasiloynanir.html")));
        break;
    case cards::DugmeIsi::At:
        // The kick: staff may always kick, others only while no staff member is online.
        MasaPenceresi::masadanAt(cards::masadanAtabilir);
        break;
    case cards::DugmeIsi::Davet:
        tables::hooks().davetListesi();
        break;
    case cards::DugmeIsi::ToplantiModu: {
        const cards::ToplantiDuzeni& y = cards::toplantiModu(Picture3->y());
        toplantiDuzeniniKur(y);
        if (y.picture3Ust == cards::toplantiDuzeni.picture3Ust) Picture3->raise();
        break;
    }
    case cards::DugmeIsi::Yok:
        break;
    }
}

void Form24::Command5_Click(int index)
{
    if (index == 7) {
        ifadeDugmesi_Click();
    } else if (index == 8) {
        // "Masa Ayarları": editable for the table's owner, read-only for the others.
        bool sahip = false;
        const QString sahibi = QStringLiteral("@") + Module1::state().benimnick;
        for (const QString& satir : uyeler(ListView1))
            if (satir.compare(sahibi, Qt::CaseInsensitive) == 0) sahip = true;
        tables::hooks().masaAyarlari(masaNo(), sahip);
    }
}

void Form24::Command6_Click()
{
    puanCercevesi->hide();
}
