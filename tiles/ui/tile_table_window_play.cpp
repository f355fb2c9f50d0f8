// Form20: the turn, the discard reported by the server, finishing (the indicator click
// and the finished hands drawn), the move clock with its automatic play, and stop and
// resume.
#include "tiles/ui/tile_table_window.h"

#include "core/dispatcher.h"
#include "tiles/tile_clock.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_turn.h"
#include "widgets/rotated_label.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

// ---- The turn and the discards reported ----------------------------------------------

void Form20::sirakontrol(const QString& metin)
{
    const tiles::AtisBildirimi b = tiles::sirakontrol(d, metin);
    if (b.yigin) yiginGoster(*b.yigin);
    if (b.sira) siraGoster(*b.sira);
    rafiCiz();
}

void Form20::sirabelirt(int koltuk)
{
    siraGoster(tiles::sirabelirt(d, koltuk));
}

void Form20::siraGoster(const tiles::SiraGosterimi& g)
{
    // Every seat label plain, the mover's in the window's colour with yellow text.
    for (RotatedLabel* l : oyuncu) {
        l->setBackColor(0x8000000F);
        l->setForeColor(0);
    }
    if (g.vurgulanan >= 0 && g.vurgulanan < int(oyuncu.size())) {
        oyuncu[size_t(g.vurgulanan)]->setBackColor(uint32_t(BackColor));
        oyuncu[size_t(g.vurgulanan)]->setForeColor(0xFFFF);
    }
    Label3->setVisible(g.sirasizde);
    if (g.parlat) QApplication::alert(this);
    for (const int ses : g.sesler)
        sesCal(ses);
    saatiEsitle();
}

// ---- Finishing ------------------------------------------------------------------------

void Form20::Image4_Click()
{
    const tiles::GostergeSonucu s = tiles::gostergeyeTikla(d);
    // 101 and 51: the same as dropping the selected tile on the own discard place.
    if (s.yereAt) {
        Image1_MouseDown(tiles::atilanSlot, Qt::LeftButton);
        return;
    }
    tepkiyiUygula(s);
    saatiEsitle();
}

void Form20::biteneltas(const QString& metin)
{
    tepkiyiUygula(tiles::biteneltas(metin));
}

void Form20::kazananiskarta(const QString& metin)
{
    tepkiyiUygula(tiles::kazananiskarta(metin));
}

void Form20::potYazisi(const QString& metin)
{
    Label14->setText(metin);
}

// ---- The move clock -------------------------------------------------------------------

void Form20::saatiEsitle()
{
    if (d.saatcalisiyor && !Timer7->isActive())
        Timer7->start();
    else if (!d.saatcalisiyor)
        Timer7->stop();
}

void Form20::Timer7_Timer()
{
    // A tick already queued when the turn ended counts nothing and plays nothing; nor
    // does one at a table the user is no longer at.
    if (!masada()) d.saatcalisiyor = false;
    if (!d.saatcalisiyor) {
        Timer7->stop();
        return;
    }
    const tiles::SaatTiki t = tiles::saatTiki(d);
    const QString renk = t.kirmizi ? QStringLiteral("color: red; font: bold;")
                                   : QStringLiteral("color: white; font: bold;");
    if (Label6_8->styleSheet() != renk) Label6_8->setStyleSheet(renk);
    if (!t.yazi.isEmpty()) Label6_8->setText(t.yazi);
    if (t.ses110) sesCal(110);
    saatiEsitle();
    if (t.sureBitti) sureDoldu();
}

void Form20::sureDoldu()
{
    // The plays go through the window's own members, as the user's clicks would.
    const bool oynadi =
        tiles::otomatikOyun(d, {[this] { oyungeritoplakontrol(); }, [this] { Command1_Click(); },
                                [this](int s, int t) { iskartahareket(s, t); },
                                [this] { dominooyunkontrol(2); }});
    saatiEsitle();
    rafiCiz();
    if (oynadi) Module1::mesajisle(tiles::zamanAsimiNotu(d.masanumarasi));
}

void Form20::oyunSaatleriniDurdur()
{
    d.saatcalisiyor = false;
    for (QTimer* t : {Timer2, Timer4, Timer7})
        t->stop();
}

// ---- Stop and resume --------------------------------------------------------------------

void Form20::oyundurdur(int k)
{
    const auto g = tiles::oyundurdur(d, k);
    if (k == 1) {
        Label3->hide();
        saatiEsitle();
        salondegisme(-1);
    } else if (k == 2) {
        if (g) siraGoster(*g);
        salondegisme(0);
    }
}
