// Form20: dominoes: the board (Picture2) with the line drawn as a snake around it, the
// user's move by a click on the board, "Pas" and the automatic move, the others' moves
// and their dominoes face down, the move log, and the board laid again from ":783".
#include "tiles/ui/tile_table_window.h"

#include "tiles/dominoes.h"
#include "tiles/tile_codes.h"
#include "widgets/game_pictures.h"
#include "widgets/picture_canvas.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTime>

namespace
{

QRect piksel(const QRect& twips)
{
    return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15};
}

// The four strips of the 28 domino faces (Picture5 and Picture7 standing, Picture4 and
// Picture6 lying; the low or the high half first), cut as the line needs them.
const QPixmap& dominoSeridi(bool yatik, bool yuksekOnce)
{
    static QPixmap seritler[2][2];
    QPixmap& serit = seritler[yatik][yuksekOnce];
    if (serit.isNull()) {
        const QRect son = piksel(tiles::dominoKaynagi({28, yatik ? 2 : 1, 0, 0, yuksekOnce}));
        serit = QPixmap(son.right() + 1, son.height());
        serit.fill(Qt::transparent);
        QPainter p(&serit);
        for (int kod = 1; kod <= 28; ++kod)
            p.drawPixmap(piksel(tiles::dominoKaynagi({kod, yatik ? 2 : 1, 0, 0, yuksekOnce}))
                             .topLeft(),
                         resimler::dominoYuzu(kod, yatik, yuksekOnce));
    }
    return serit;
}

} // namespace

void Form20::dominotasresim(const tiles::DominoCizimi& c)
{
    if (c.kod < 1 || c.kod > 28) return;
    const bool yatik = c.tur == 2 || c.tur == 4;
    Picture2->PaintPicture(dominoSeridi(yatik, c.yuksekOnce), piksel(tiles::dominoYeri(c)).topLeft(),
                           piksel(tiles::dominoKaynagi(c)));
}

void Form20::dominoSonucunuUygula(const tiles::DominoSonucu& s)
{
    tepkiyiUygula(s);
    if (d.oyunturu == tiles::dominoTuru)
        for (const tiles::DominoCizimi& c : s.dominolar)
            dominotasresim(c);
    // An own move or pass tells the hall the hand's penalty; the label shows it too.
    if (!s.mesajlar.isEmpty()) Label5[8]->setText(tiles::dominoelpuan(d.iskarta).yazi());
    saatiEsitle();
    rafiCiz();
}

void Form20::dominooyunkontrol(int tur)
{
    dominoSonucunuUygula(tiles::dominooyunkontrol(d, tur));
}

void Form20::dominosirakontrol(const QString& metin)
{
    const tiles::DominoBildirimi b = tiles::dominosirakontrol(d, metin);
    List1->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                   QStringLiteral(" : ") + b.kayit);
    // Only a deal empties the log: a hall that never deals again must not grow it
    // past a hand.
    while (List1->count() > tiles::enCokDominoHamlesi)
        delete List1->takeItem(0);
    if (b.arkaKonumu >= 2 && b.arkaKonumu <= 4) {
        const auto& arkalar = b.arkaKonumu == 2 ? Image5 : b.arkaKonumu == 3 ? Image6 : Image8;
        const QPixmap arka = resimler::domino(tiles::dominoArkasi);
        for (int k = 0; k < 7; ++k) {
            QLabel* l = arkalar[size_t(k)];
            // The opposite player's row lies across; a watcher's window has not had
            // its backs made by the rack.
            if (l->pixmap().isNull())
                l->setPixmap(b.arkaKonumu == 3 ? arka.transformed(QTransform().rotate(90)) : arka);
            l->setVisible(k < b.arkaSayisi);
        }
    }
    dominoSonucunuUygula(b);
    if (b.sira) siraGoster(*b.sira);
}

void Form20::dominosirakontrol2(const QString& metin)
{
    dominoSonucunuUygula(tiles::dominosirakontrol2(d, metin));
    // At 101 and 51 the same message clears the laid areas' pictures; the tiles that
    // lie there are drawn again.
    if (d.oyunturu != tiles::dominoTuru) alanlariCiz();
}
