// Form20: the members that the tile games fill in. Until then each takes its message
// and changes nothing.
#include "tiles/ui/tile_table_window.h"

#include "core/hall_link.h"
#include "widgets/flat_button.h"

#include <QFrame>
#include <QLabel>

void Form20::oyuntasdiz(const QString&) {}            // "OTONES": a deal or a restored hand
void Form20::oyuntasislemleri(const QString&, int) {} // ":772" .. ":774": pile, side tile
void Form20::sirakontrol(const QString&) {}           // ":771": a discard and the next turn
void Form20::kazananiskarta(const QString&) {}        // ":776": the winner's hand
void Form20::yereacilantaslar(const QString&, int) {} // ":780" .. ":786": tiles laid
void Form20::okeyyerleri(const QString&) {}           // ":795": changes nothing
void Form20::biteneltas(const QString&) {}            // ":739": a finished hand
void Form20::iskartataslaridiz(const QString&) {}     // ":792": the rack from its state
void Form20::taslarigeriduzenle() {}                  // ":782": changes nothing
void Form20::dominosirakontrol(const QString&) {}     // ":779": a domino move or pass
void Form20::dominosirakontrol2(const QString&) {}    // ":783": a new domino hand
void Form20::yuklemeayarlari() {}                     // the rack's slots for the game type
void Form20::startkontrol(int) {}                     // the areas cleared for a new hand
void Form20::oyunyonetimkontrol(int) {}               // "Başlat" and "Devam" by the server

void Form20::potYazisi(const QString& metin)
{
    Label14->setText(metin);
}

void Form20::oyundurdur(int k)
{
    // 1 stops play, 2 lets it run again; the turn display and the clock come with the
    // tile play.
    if (k == 1) {
        d.sirabende = false;
        d.oyundevam = false;
        Label3->hide();
        salondegisme(-1);
    } else if (k == 2) {
        d.oyundevam = true;
        salondegisme(0);
    }
}

void Form20::Flatbutton2_Click(int index)
{
    const QString masa = Label7->text();
    switch (index) {
    case 5: // "yazboz": the score frame
        puanCercevesi->show();
        puanCercevesi->raise();
        return;
    case 6: // "Masadan Çık": the close asks the server
        close();
        return;
    default:
        break;
    }
    if (d.seyirci) return;
    switch (index) {
    case 14: // "Titreşim"
        if (!d.oyundevam) {
            Module1::gonder(QStringLiteral(":790 ") + masa);
            Flatbutton2[14]->setEnabled(false);
        }
        break;
    case 15: // "Eşimin Eli"
        Module1::gonder(QStringLiteral(":794 ") + masa);
        break;
    default:
        // The rest of the column comes with the tile play.
        break;
    }
}
