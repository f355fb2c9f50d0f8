// Form20: the turn, the discard reported by the server, finishing, the move clock, and
// stop and resume. The messages of finishing each take their text and change nothing
// yet.
#include "tiles/ui/tile_table_window.h"

#include "tiles/tile_clock.h"
#include "tiles/tile_turn.h"
#include "widgets/rotated_label.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

void Form20::sirakontrol(const QString&) {}    // ":771": a discard and the next turn
void Form20::kazananiskarta(const QString&) {} // ":776": the winner's hand
void Form20::biteneltas(const QString&) {}     // ":739": a finished hand
void Form20::Image4_Click() {}                 // the indicator: Okey and Banko finish
void Form20::Timer7_Timer() {}                 // the move clock's tick

void Form20::potYazisi(const QString& metin)
{
    Label14->setText(metin);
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

void Form20::saatiEsitle()
{
    if (d.saatcalisiyor && !Timer7->isActive())
        Timer7->start();
    else if (!d.saatcalisiyor)
        Timer7->stop();
}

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
