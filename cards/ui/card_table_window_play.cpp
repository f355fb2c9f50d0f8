// Form24: the members that the card games, the game flow and backgammon fill in. Until
// then each takes its message and changes nothing.
#include "cards/ui/card_table_window.h"

#include <QLabel>
#include <QTimer>

// Card play: the snapshot, the trick, the hand (card play and card games).
void Form24::oyunkartkontrol(const QString&) {}    // "STONES": the whole table restored
void Form24::teklifkontrol(const QString&) {}      // ":430": a bid and the next bidder
void Form24::oyunelkartciz(const QString&) {}      // the own hand drawn, sorted
void Form24::kozbelirle(const QString&) {}         // ":432": trump, bidder and bid
void Form24::oyuneldondu(const QString&, int) {}   // ":433": the trick's last card and winner
void Form24::sirakontrol(const QString&) {}        // ":434": a card played, the next seat
void Form24::cntvisiblekontrol(int) {}             // the panel of a phase
void Form24::oyunoyunabasla() {}                   // the play panel and the seat to move
void Form24::oyunherkesineli(const QString&) {}    // ":438": every hand revealed
void Form24::gomukartlarial(const QString&) {}     // ":456": the kitty
void Form24::oyunelpuanhesap() {}                  // the Pelvat meld score, sent
void Form24::kingoyunturu(const QString&) {}       // ":441": the chosen King contract
void Form24::kingoyunturleri(const QString&) {}    // ":442": the contracts still open
void Form24::kartsil(int16_t) {}                   // ":443": one hand slot emptied
void Form24::kozbilgileri(const QString&) {}       // ":444": trump, bidder and bid again
void Form24::eslikagitlari(const QString&, int) {} // ":445", ":446": a seat's cards face up

void Form24::timer13Baslat()
{
    // ":481": a one-second timer whose tick does nothing.
    Timer13->start();
}

// Backgammon on the board frame.
void Form24::taslaridiz(const QString&) {} // ":880": the board rebuilt
void Form24::zarbelirle(const QString&) {} // ":883": dice, turn and whether the game runs
void Form24::tavlapuan(const QString&) {}  // ":885": the two scores

// Game flow: the new hand, stop and go on, start and continue signals.
void Form24::startkontrol(int) {}       // clears the trick picture for a new hand
void Form24::oyunyonetimkontrol(int) {} // "Başlat" and "Devam" by the server's signals

void Form24::oyundurdur(int k)
{
    // 1 stops play, 2 lets it run again; the turn display and the clocks come with
    // the card play.
    if (k == 1) {
        d.sirabende = false;
        d.oyundevam = false;
        Label3->hide();
    } else if (k == 2) {
        d.oyundevam = true;
    }
}
