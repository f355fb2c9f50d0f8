// Form20: the button column, the buttons beside the chat area and the score frame, the
// start and continue handshakes, the window's colour, the meeting mode and the blink.
#include "tiles/ui/tile_table_window.h"

#include "core/connection_state.h"
#include "core/web_address.h"
#include "tables/table_hooks.h"
#include "tiles/tile_button_column.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"
#include "widgets/win_colour.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

void Form20::Flatbutton2_Click(int index)
{
    if (index < 0 || index >= int(Flatbutton2.size())) return;
    const bool sahip = tiles::sahipSatiri(uyeSatirlari(), girisNicki(), Qt::CaseSensitive);
    const tiles::Dugme b =
        tiles::Flatbutton2_Click(d, index, Flatbutton2[size_t(index)]->isEnabled(), sahip);
    if (b.toplanti) toplantiModu();
    for (const int k : b.kapat)
        Flatbutton2[size_t(k)]->setEnabled(false);
    tepkiyiUygula(b);
    switch (b.is) {
    case tiles::DugmeIsi::PuanTablosu:
        if (puanCercevesi->isVisible()) {
            puanCercevesi->hide();
        } else {
            puanCercevesi->show();
            puanCercevesi->raise();
        }
        break;
    case tiles::DugmeIsi::Cik:
        close(); // the close asks the server
        break;
    case tiles::DugmeIsi::Yardim:
        sayfaAc(
            Module1::webAdresi(Module1::state().websunucusu, QStringLiteral("/nasiloynanir.asp")));
        break;
    case tiles::DugmeIsi::Renk:
        // A cancelled dialog reports no colour, and the window keeps its own.
        prompts().renkSec(this, BackColor, [this](std::optional<int32_t> renk) {
            if (!renk) return;
            setBackColor(*renk);
            Form_Paint();
        });
        break;
    case tiles::DugmeIsi::At:
        MasaPenceresi::masadanAt([this](int ikon, bool yoneticiVar) {
            return tiles::masadanAtilabilir(ikon, yoneticiVar, d.oyundevam);
        });
        break;
    case tiles::DugmeIsi::Davet:
        tables::hooks().davetListesi();
        break;
    case tiles::DugmeIsi::OtoSeri:
        oyunotoseriackontrol();
        d.secilislot = 0;
        secimiCiz();
        break;
    case tiles::DugmeIsi::OtoCift:
        oyunotociftackontrol();
        d.secilislot = 0;
        secimiCiz();
        break;
    case tiles::DugmeIsi::GeriAl:
        oyunsontasialkontrol();
        break;
    case tiles::DugmeIsi::GeriTopla:
        oyungeritoplakontrol();
        break;
    case tiles::DugmeIsi::Pas:
        dominooyunkontrol(1);
        break;
    case tiles::DugmeIsi::Yok:
        break;
    }
}

QStringList Form20::uyeSatirlari() const
{
    QStringList satirlar;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        satirlar << ListView1->topLevelItem(i)->text(0);
    return satirlar;
}

void Form20::Command6_Click(int index)
{
    switch (index) {
    case 0: // "x" of the score frame
        puanCercevesi->hide();
        break;
    case 7:
        ifadeDugmesi_Click();
        break;
    case 8: // "Masa Ayarları": editable for the table's owner only
        tables::hooks().masaAyarlari(
            masaNo(), tiles::sahipSatiri(uyeSatirlari(), girisNicki(), Qt::CaseInsensitive));
        break;
    default:
        break;
    }
}

void Form20::toplantiModu()
{
    toplantiDuzeniniKur(tiles::tasToplantiModu(Picture3->height()));
    chatresimciz();
}

// ---- The start and continue handshakes --------------------------------------------

void Form20::oyunyonetimkontrol(int k)
{
    akisUygula(tiles::oyunyonetimkontrol(k));
}

void Form20::Timer2_Timer()
{
    // The waits end with the table: they send ":796" and press the buttons for a bot.
    if (!masada()) {
        Timer2->stop();
        return;
    }
    akisUygula(tiles::Timer2_Timer(Option2[1]->isChecked()));
}

void Form20::Timer4_Timer()
{
    if (!masada()) {
        Timer4->stop();
        return;
    }
    akisUygula(tiles::Timer4_Timer(Option2[1]->isChecked(), onikidenBekleme_));
}

void Form20::akisUygula(const tiles::Akis& a)
{
    if (a.timer2) *a.timer2 ? Timer2->start() : Timer2->stop(); // its ten seconds
    if (a.timer4) {
        // Only the handshake starts and stops the wait this way; Enter in the chat
        // starts Timer4 directly and leaves the mark as it is.
        onikidenBekleme_ = *a.timer4;
        *a.timer4 ? Timer4->start() : Timer4->stop();
    }
    for (const int k : a.kapat)
        Flatbutton2[size_t(k)]->setEnabled(false);
    for (const int k : a.ac) {
        Flatbutton2[size_t(k)]->setEnabled(true);
        Flatbutton2[size_t(k)]->setTextColours(winColour(int32_t(titresimRengi)));
    }
    tepkiyiUygula(a);
    if (a.bas >= 0) Flatbutton2_Click(a.bas);
}

void Form20::sohbetEnter()
{
    // Enter in the table chat starts the wait for "Devam" too.
    Timer4->start();
}

void Form20::Timer12_Timer()
{
    Image2->setVisible(!Image2->isVisible());
}
