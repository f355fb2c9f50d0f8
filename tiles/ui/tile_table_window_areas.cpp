// Form20: the runs area (Picture2) and the pairs area (Picture1) of 101 and 51: laying
// the selected tile with a click, the cursors over the cells, the automatic opening,
// "Geri Al" and "Geri Topla", the laid melds of every player from the server, and the
// small tiles that show them.
#include "tiles/ui/tile_table_window.h"

#include "tiles/dominoes.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_laying.h"
#include "tiles/tile_meld_checks.h"
#include "widgets/game_pictures.h"
#include "widgets/picture_canvas.h"

#include <QFrame>
#include <QPainter>

namespace
{

// Twips of the areas to the window's pixels.
QRect piksel(const QRect& twips)
{
    return {twips.x() / 15, twips.y() / 15, (twips.width() + 7) / 15, (twips.height() + 7) / 15};
}

// Picture8: the strip of the 55 small faces, cell n for code n; the blank cell 55 is
// left empty, as painting it clears a cell to the area's own colour.
const QPixmap& kucukTasSeridi()
{
    static const QPixmap serit = [] {
        const QRect ornek = piksel(tiles::kucukTasKaynagi(1));
        QPixmap pm(piksel(tiles::kucukTasKaynagi(tiles::bosHucre)).right() + 1, ornek.height());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        for (int kod = 1; kod < tiles::bosHucre; ++kod) {
            p.drawPixmap(piksel(tiles::kucukTasKaynagi(kod)).topLeft(), resimler::tas(kod, 0.7));
        }
        return pm;
    }();
    return serit;
}

// What a lay or a take-back asks, then the rack, the points line and the opened
// labels as the state now holds them.
void uygula(Form20& w, const tiles::Tepki& t)
{
    w.tepkiyiUygula(t);
    w.rafiCiz();
}

void imlec(const std::array<QFrame*, 2>& imlecler, int hangi, QPoint twips)
{
    QFrame* i = imlecler[size_t(hangi)];
    i->move(twips.x() / 15, twips.y() / 15);
    i->show();
    i->raise();
    imlecler[size_t(1 - hangi)]->hide();
}

} // namespace

void Form20::kucuktasciz(int sutun, int satir, int kod, int alan)
{
    PictureCanvas* resim = alan == 2 ? Picture2 : alan == 3 ? Picture1 : nullptr;
    if (!resim || kod <= 0 || kod > tiles::bosHucre) return;
    const QRect yer = piksel(tiles::kucukTasYeri(sutun, satir, alan));
    if (kod == tiles::bosHucre) {
        QPainter(&resim->picture()).fillRect(yer, resim->background());
        resim->update(yer);
        return;
    }
    resim->PaintPicture(kucukTasSeridi(), yer.topLeft(), piksel(tiles::kucukTasKaynagi(kod)));
}

void Form20::alanlariCiz()
{
    if (d.oyunturu == tiles::dominoTuru) {
        Picture2->Cls();
        for (const tiles::DominoCizimi& c : tiles::dominoCizimleri(d))
            dominotasresim(c);
        return;
    }
    if (!tiles::yuzbirVeyaElliBir(d.oyunturu)) return;
    Picture2->Cls();
    Picture1->Cls();
    // The user's own tile of this turn stands over the table's copy of its cell (over
    // an okey face that he took back by laying it).
    auto ciz = [this](const auto& masa, const auto& kendi, int satirlar, int sutunlar, int alan) {
        for (int r = 0; r < satirlar; ++r)
            for (int c = 0; c < sutunlar; ++c) {
                const int k = kendi[size_t(r)][size_t(c)];
                kucuktasciz(c, r, k > 0 ? k : masa[size_t(r)][size_t(c)], alan);
            }
    };
    ciz(d.serialani, d.serialanim, tiles::seriSatiri, tiles::seriHucresi + 1, 2);
    ciz(d.ciftalani, d.ciftalanim, tiles::ciftSatiri, 2, 3);
}

// ---- The server's laid tiles ------------------------------------------------------------

void Form20::yereacilantaslar(const QString& metin, int tur)
{
    uygula(*this, tiles::yereacilantaslar(d, metin, tur));
}

void Form20::okeyyerleri(const QString& metin)
{
    // The okeys' places are read and not used.
    Q_UNUSED(metin);
}

void Form20::taslarigeriduzenle() {} // ":782": nothing to do

// ---- Laying, the automatic opening and the take-backs -----------------------------------

void Form20::Picture2_MouseDown(Qt::MouseButton tus, int x, int y)
{
    if (d.oyunturu == tiles::dominoTuru) {
        dominoSonucunuUygula(tiles::dominoalankontrol(d, x, y, tiles::seciliTas(d), true));
        return;
    }
    if (tiles::okeyVeyaBanko(d.oyunturu)) return;
    uygula(*this, tiles::seriAlaninaTikla(d, x, y, tus == Qt::LeftButton));
}

// Okey and Banko show finished hands on the board; their areas take no click.
void Form20::Picture1_MouseDown(Qt::MouseButton tus, int x, int y)
{
    if (d.oyunturu == tiles::dominoTuru || tiles::okeyVeyaBanko(d.oyunturu)) return;
    uygula(*this, tiles::ciftAlaninaTikla(d, x, y, tus == Qt::LeftButton));
}

// The cursor of one area follows the mouse over its cells, the other one hides; Okey
// and Banko have no cells.
void Form20::Picture2_MouseMove(int x, int y)
{
    if (tiles::okeyVeyaBanko(d.oyunturu)) return;
    imlec(Shape4, 0, tiles::seriImleci(x, y));
}

void Form20::Picture1_MouseMove(int x, int y)
{
    if (tiles::okeyVeyaBanko(d.oyunturu)) return;
    imlec(Shape4, 1, tiles::ciftImleci(x, y));
}

void Form20::oyunotoseriackontrol()
{
    uygula(*this, tiles::oyunotoseriackontrol(d));
}

void Form20::oyunotociftackontrol()
{
    uygula(*this, tiles::oyunotociftackontrol(d));
}

void Form20::oyunsontasialkontrol()
{
    uygula(*this, tiles::oyunsontasialkontrol(d));
}

void Form20::oyungeritoplakontrol()
{
    uygula(*this, tiles::oyungeritoplakontrol(d));
}
