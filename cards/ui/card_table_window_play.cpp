// Form24: the card play's router targets, the clicks on the hand, the move clock and
// the turn display's timer, the notice, and the game flow (new hand, stop and go on,
// start and continue signals). Each asks the card rules and carries out their steps.
#include "cards/ui/card_table_window.h"

#include "backgammon/backgammon_panel.h"
#include "cards/bidding.h"
#include "cards/button_column.h"
#include "cards/table_snapshot.h"
#include "cards/trick_play.h"
#include "cards/turn_clock.h"
#include "core/step_failure.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

using cards::Baglam;
using cards::Olaylar;

void Form24::oyunkartkontrol(const QString& metin)
{
    // Each of these wrappers hands kural a lambda. The lambda gets the table context and a step
    // list, and the card rule updates d and writes its steps into that list.
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunkartkontrol(d, b, metin, o); });
}

void Form24::oyunelkartciz(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunelkartciz(d, b, metin, o); });
}

void Form24::oyuneldondu(const QString& metin, int mod)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::oyuneldondu(d, b, metin, mod, o); });
}

void Form24::sirakontrol(const QString& metin)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::sirakontrol(d, b, metin, o); });
}

void Form24::cntvisiblekontrol(int panel)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::cntvisiblekontrol(d, b, panel, o); });
}

void Form24::oyunoyunabasla()
{
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunoyunabasla(d, b, o); });
}

void Form24::kartsil(int16_t slot)
{
    // This rule and the next two need no table context, so they ignore it.
    kural([&](const Baglam&, Olaylar& o) { cards::kartsil(d, slot, o); });
}

void Form24::eslikagitlari(const QString& metin, int mod)
{
    kural([&](const Baglam&, Olaylar& o) { cards::eslikagitlari(d, metin, mod, o); });
}

void Form24::ihalecikartciz(const QString& liste)
{
    kural([&](const Baglam&, Olaylar& o) { cards::ihalecikartciz(d, liste, o); });
}

void Form24::timer13Baslat()
{
    // ":481": a one-second timer whose tick does nothing.
    Timer13->start();
}

// A press on a hand slot is consumed (true is returned), so the slot itself never sees it. A move
// is passed on (false is returned). Any other object or event goes to the base class filter.
bool Form24::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= cards::elSlotu; ++i) {
            if (watched == Image1[size_t(i)]) {
                const Qt::MouseButton tus = static_cast<QMouseEvent*>(event)->button();
                // Only whether the press was the left button reaches the rule, as a bool.
                guarded([&] { Image1_MouseDown(i, tus); });
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseMove) {
        for (int i = 1; i <= cards::elSlotu; ++i) {
            if (watched == Image1[size_t(i)]) {
                guarded([&] { Image1_MouseMove(i); });
                return false;
            }
        }
    }
    return MasaPenceresi::eventFilter(watched, event);
}

void Form24::Image1_MouseMove(int slot)
{
    // Moves the pointer image over the slot, shifted by isaretciPayi. Its height is left as it
    // was.
    Image4->move(Image1[size_t(slot)]->x() + isaretciPayi, Image4->y());
    Image4->show();
}

void Form24::Image1_MouseDown(int slot, Qt::MouseButton button)
{
    kural([&](const Baglam& b, Olaylar& o) {
        cards::Image1_MouseDown(d, b, slot, button == Qt::LeftButton, o);
    });
}

void Form24::uyari(const QString& metin)
{
    // In game type 12 the fixed Label15 is shown and metin is ignored.
    if (baglam().oyunturu != 12) {
        Label1->setText(metin);
        Label1->show();
        Label1->raise();
    } else {
        Label15->show();
        Label15->raise();
    }
    // Starting Timer1 again restarts its countdown. A second notice therefore stays up for the
    // full interval after it arrives.
    Timer1->start();
}

void Form24::Timer1_Timer()
{
    Label1->hide();
    Label15->hide();
    // Stopping here makes Timer1 a one-shot: each uyari gives exactly one hide.
    Timer1->stop();
}

void Form24::Timer7_Timer()
{
    // When the window is no longer at a table, saatMasada switches this clock off in the state and
    // returns false, so the rule never runs.
    if (!saatMasada(&cards::KartMasasi::Saatler::Timer7)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer7_Timer(d, b, o); });
}

void Form24::Timer8_Timer()
{
    // Once the player has left the table, this clock is switched off and the tick is skipped.
    if (ayrilanMasadaDurdu(&cards::KartMasasi::Saatler::Timer8)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer8_Timer(d, b, o); });
}

void Form24::Timer11_Timer()
{
    if (ayrilanMasadaDurdu(&cards::KartMasasi::Saatler::Timer11)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer11_Timer(d, b, o); });
}

void Form24::Check4_Click()
{
    cards::Check4_Click(d, Check4->isChecked());
}

void Form24::Option2_Click(int index)
{
    cards::Option2_Click(d, index);
}

// Game flow: the new hand, stop and go on, start and continue signals.
void Form24::startkontrol(int)
{
    kural([&](const Baglam&, Olaylar& o) { cards::startkontrol(d, o); });
}

void Form24::oyunyonetimkontrol(int k)
{
    kural([&](const Baglam& b, Olaylar& o) { cards::oyunyonetimkontrol(d, b, k, o); });
}

void Form24::Timer2_Timer()
{
    if (!saatMasada(&cards::KartMasasi::Saatler::Timer2)) return;
    kural([&](const Baglam&, Olaylar& o) { cards::Timer2_Timer(d, o); });
}

void Form24::Timer4_Timer()
{
    if (!saatMasada(&cards::KartMasasi::Saatler::Timer4)) return;
    kural([&](const Baglam& b, Olaylar& o) { cards::Timer4_Timer(d, b, o); });
}

void Form24::oyundurdur(int k)
{
    kural([&](const Baglam& b, Olaylar& o) {
        cards::oyundurdur(d, b, k, o);
        // Timer10 starts only for k == 2, after the rule has run inside the same step.
        if (k != 2) return;
        Timer10->start();
        // Backgammon: the turn comes back when "Sıra Sizde" still shows, and the
        // move clock runs on.
        if (b.oyunturu == 12) {
            backgammon::BackgammonPanel& tavla = tavlaPaneli();
            if (tavla.Label13) d.sirabende = true;
            tavla.Timer14.start();
        }
    });
    // This stop happens after kural has returned, outside the rule's steps.
    if (k == 1) Timer13->stop();
}
