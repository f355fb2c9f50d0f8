// Form20: the rack: its places for the table's game, the deal and the restore, clicks
// and moves, "Geri Bırak", the discard piles, the new-hand reset, and carrying out
// what the tile rules ask of the window. Every picture here is drawn from the state.
#include "tiles/ui/tile_table_window.h"

#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/sounds.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "tiles/tile_clock.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_deal.h"
#include "tiles/tile_rack.h"
#include "tiles/tile_rack_rules.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/flat_button.h"
#include "widgets/game_pictures.h"
#include "widgets/picture_canvas.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QTransform>
#include <cmath>
#include <utility>

namespace
{

// Pixel size of one tile place on the rack at 101, 51 and the other tile games.
constexpr QSize tasBoyu(30, 38);
// Pixel size of a lying domino place; with the 48-pixel step in rafKur this leaves a 2-pixel gap
// between neighbours.
constexpr QSize dominoBoyu(46, 23);

// A lying domino of the rack, turned from the upright picture.
QPixmap yatikDomino(int kod)
{
    // Keyed by code, so each picture is turned only once; a null result is cached as well.
    static QHash<int, QPixmap> cache;
    const auto it = cache.constFind(kod);
    if (it != cache.constEnd()) return *it;
    const QPixmap dik = resimler::domino(kod);
    // A missing upright picture stays null instead of being transformed.
    const QPixmap pm = dik.isNull() ? dik : dik.transformed(QTransform().rotate(90));
    cache.insert(kod, pm);
    return pm;
}

QPixmap yuzResmi(int yuz, bool domino)
{
    // A face of zero or less means an empty place: the null pixmap makes resimKoy clear the label.
    if (yuz <= 0) return {};
    return domino ? yatikDomino(yuz) : resimler::tas(yuz);
}

void resimKoy(QLabel* l, const QPixmap& pm)
{
    if (!l) return;
    // The cache keys are compared so that a label that already holds this pixmap is not set again,
    // and an empty label is not cleared again, when rafiCiz redraws everything.
    if (pm.isNull()) {
        if (!l->pixmap().isNull()) l->clear();
    } else if (l->pixmap().cacheKey() != pm.cacheKey()) {
        l->setPixmap(pm);
    }
}

} // namespace

// ---- The rack's places ----------------------------------------------------------------

void Form20::yuklemeayarlari()
{
    // The places wait for the table number: they are built when Label7 gets it.
    if (masaNo() <= 0) {
        // bekleyeniKur sees this flag and builds the places once the table number arrives.
        rafBekliyor_ = true;
        return;
    }
    rafBekliyor_ = false;
    rafKur();
}

void Form20::rafKur()
{
    int tur = 0;
    // tur starts at 0, so the tile layout below is used unless the lookup yields the domino type.
    guarded([&] { tur = numbers::lead32(Module4::masaayaralani(masaNo(), 8)); });
    if (tur == tiles::dominoTuru) {
        // 24 places in two rows of 12: for example, k = 13 gives x = 128 + 48 * 0 = 128 and y =
        // 504.
        for (int k = 1; k <= 24; ++k) {
            TasResmi* t = rafYeri(k);
            t->setGeometry(
                QRect(QPoint(128 + 48 * ((k - 1) % 12), k <= 12 ? 464 : 504), dominoBoyu));
            t->show();
        }
        // Dominoes use only the first 24 places, so the rest of the rack is hidden.
        for (int k = 25; k <= tiles::rafSlotu; ++k)
            if (Image1[size_t(k)]) Image1[size_t(k)]->hide();
        d.oyunturu = tiles::dominoTuru;
        d.solucx = d.sagucx = 3800;
        d.solucy = d.sagucy = 280;
        const QPixmap arka = resimler::domino(tiles::dominoArkasi);
        const QPixmap yatik = yatikDomino(tiles::dominoArkasi);
        // Seven backs for each of the other three seats; only the opposite row (Image6) lies
        // across. All stay hidden until dominosirakontrol shows as many as that player holds.
        for (int k = 0; k < 7; ++k) {
            Image5[size_t(k)]->move(776, 131 + 25 * k);
            Image6[size_t(k)]->move(260 + 25 * k, 30);
            Image8[size_t(k)]->move(32, 131 + 25 * k);
            Image5[size_t(k)]->setPixmap(arka);
            Image6[size_t(k)]->setPixmap(yatik);
            Image8[size_t(k)]->setPixmap(arka);
            for (QLabel* l : {Image5[size_t(k)], Image6[size_t(k)], Image8[size_t(k)]})
                l->hide();
        }
    } else {
        for (int k = 1; k <= tiles::rafSlotu; ++k) {
            // Places 1 to 20 form the upper row and 21 onward the lower row; for example, k = 20
            // gives sira 19 and x = lround(112 + 571.9) = 684, while k = 21 starts again at x =
            // 112, y = 490.
            const int sira = k <= 20 ? k - 1 : k - 21;
            TasResmi* t = rafYeri(k);
            t->setGeometry(
                QRect(QPoint(int(std::lround(112 + 30.1 * sira)), k <= 20 ? 449 : 490), tasBoyu));
            t->show();
        }
    }
    rafKurulu_ = true;
    rafiCiz();
}

void Form20::rafiCiz()
{
    const bool domino = d.oyunturu == tiles::dominoTuru;
    for (int k = 1; k <= tiles::rafSlotu; ++k)
        resimKoy(Image1[size_t(k)], yuzResmi(d.gorunenYuz(k), domino));
    // The side tile and the discard place always show tile faces, even at dominoes.
    for (int k : {tiles::yanTasSlotu, tiles::atilanSlot})
        resimKoy(Image1[size_t(k)], yuzResmi(d.gorunenYuz(k), false));
    // The middle pile always shows a back, never a face.
    resimKoy(Image1[tiles::ortaSlot],
             domino ? resimler::domino(tiles::dominoArkasi) : resimler::tasArkasi());
    for (int i = 1; i <= 2; ++i)
        resimKoy(Image3[size_t(i)], yuzResmi(d.ustyiginlar[size_t(i)], false));
    // Only codes from 1 to okeyYuzu show an indicator; anything else clears it.
    resimKoy(Image4, d.gosterge >= 1 && d.gosterge <= tiles::okeyYuzu ? resimler::tas(d.gosterge)
                                                                      : QPixmap());
    Label4->setText(d.ortasayisi);
    Label8->setText(d.puansatiri.isEmpty() ? QStringLiteral("Taş Toplam :  ") : d.puansatiri);
    Label8->setVisible(d.puansatirigorunur && !domino);
    for (size_t p = 0; p < Label11.size(); ++p) {
        const QString yazi = tiles::acmaYazisi(d.acmaturleri[p]);
        // An empty text leaves the label with whatever it showed before.
        if (!yazi.isEmpty()) Label11[p]->setText(yazi);
    }
    secimiCiz();
}

void Form20::secimiCiz()
{
    const int s = d.secilislot;
    Shape3->setVisible(s == tiles::yanTasSlotu);
    if (s == tiles::yanTasSlotu) Shape3->raise();
    // Shape2 frames any selected place from 1 to ortaSlot except the side tile, which has its own
    // frame, Shape3; 0 or any other value hides the frame.
    QLabel* yer =
        s >= 1 && s <= tiles::ortaSlot && s != tiles::yanTasSlotu ? Image1[size_t(s)] : nullptr;
    if (!yer) {
        Shape2->hide();
        return;
    }
    const QRect r = yer->geometry();
    // The frame starts one pixel left of and above the place and is 1 pixel wider and 2 pixels
    // taller than it.
    Shape2->setGeometry(r.x() - 1, r.y() - 1, r.width() + 1, r.height() + 2);
    Shape2->show();
    Shape2->raise();
}

void Form20::yiginGoster(const tiles::YiginDegisimi& y)
{
    // A place that yiginUstu does not know gives null, and only the redraw happens.
    if (int16_t* ust = d.yiginUstu(y.konum)) *ust = int16_t(y.tas);
    rafiCiz();
}

// ---- Deal, restore and the new hand ---------------------------------------------------

void Form20::oyuntasdiz(const QString& metin)
{
    const tiles::Dagitim g = tiles::oyuntasdiz(d, metin);
    // A deal is the only step that empties the move log.
    List1->clear();
    alanlariTemizle(g.temizle);
    salondegisme(g.salonDugmesi ? -1 : 0);
    if (g.sira) siraGoster(*g.sira);
    for (const int ses : g.sesler)
        sesCal(ses);
    rafiCiz();
}

void Form20::bekleyeniKur()
{
    if (masaNo() <= 0) return;
    if (rafBekliyor_) yuklemeayarlari();
    // The stored text is taken and cleared in one step, so a later call cannot lay it again.
    if (const auto metin = std::exchange(bekleyenRaf_, std::nullopt)) iskartataslaridiz(*metin);
}

void Form20::iskartataslaridiz(const QString& metin)
{
    // Before the table number is known, the text is kept and replayed later by bekleyeniKur.
    if (masaNo() <= 0) {
        bekleyenRaf_ = metin;
        rafBekliyor_ = true;
        return;
    }
    tiles::iskartataslaridiz(d, metin);
    // This builds the places if they are still waiting; rafKur draws them, and rafiCiz draws again
    // for a rack that was already built.
    yuklemeayarlari();
    rafiCiz();
    Timer13->start();
}

void Form20::Timer13_Timer()
{
    // The pictures follow the rack: drawing it again leaves no picture on an empty place.
    Timer13->stop();
    rafiCiz();
}

void Form20::startkontrol(int)
{
    alanlariTemizle(tiles::startkontrol(d));
}

void Form20::oyuntasislemleri(const QString& metin, int tur)
{
    const tiles::TasIslemi i = tiles::oyuntasislemleri(d, metin, tur);
    if (i.yigin) yiginGoster(*i.yigin);
    if (i.ses111) sesCal(111);
    rafiCiz();
}

// ---- Clicks, moves and "Geri Bırak" ---------------------------------------------------

void Form20::Image1_MouseDown(int slot, Qt::MouseButton tus)
{
    // Any button other than left or right reaches the rules as Diger.
    const tiles::Tus t = tus == Qt::LeftButton    ? tiles::Tus::Sol
                         : tus == Qt::RightButton ? tiles::Tus::Sag
                                                  : tiles::Tus::Diger;
    rafSonucunuUygula(tiles::Image1_MouseDown(d, slot, t));
}

void Form20::iskartahareket(int s, int t)
{
    rafSonucunuUygula(tiles::iskartahareket(d, s, t));
}

void Form20::Command1_Click()
{
    rafSonucunuUygula(tiles::Command1_Click(d));
}

void Form20::rafSonucunuUygula(const tiles::RafSonucu& r)
{
    tepkiyiUygula(r);
    // When the result has no value here, the button stays as it was.
    if (r.geriBirak) Command1->setEnabled(*r.geriBirak);
    if (r.atis) {
        if (r.atis->kabul) Label3->hide();
        if (!r.atis->cezaYazisi.isEmpty()) Label5[8]->setText(r.atis->cezaYazisi);
    }
    saatiEsitle();
    rafiCiz();
    // The hand's count is worked out again only after a tile has actually moved.
    if (r.tasindi) elsayitoplam();
}

void Form20::elsayitoplam()
{
    const auto e = tiles::elsayitoplam(d, Check2->isChecked());
    // With no result, both the label and the picture keep their current state.
    if (!e) return;
    Label13->setVisible(e->goster);
    Image9->setVisible(e->goster);
    if (!e->goster) return;
    Label13->setText(e->yazi);
    Image9->raise();
    Label13->raise();
}

// ---- What the rules ask -----------------------------------------------------------------

void Form20::tepkiyiUygula(const tiles::Tepki& t)
{
    // Areas are cleared before the small tiles are drawn, so that a reaction which clears an area
    // and then redraws it ends up with its own tiles.
    alanlariTemizle(t.temizle);
    for (const tiles::KucukTas& k : t.cizimler)
        kucuktasciz(k.sutun, k.satir, k.kod, k.alan);
    for (const QString& mesaj : t.mesajlar)
        Module1::gonder(mesaj);
    if (!t.uyari.isEmpty()) uyari(t.uyari);
    if (t.yanipsonme) Timer12->start();
    for (const int ses : t.sesler)
        sesCal(ses);
}

void Form20::alanlariTemizle(const std::vector<int>& alanlar)
{
    for (const int alan : alanlar)
        (alan == 2 ? Picture2 : Picture1)->Cls();
}

void Form20::sesCal(int ses)
{
    if (sesKapali()) return;
    sounds::sescal(ses);
}
