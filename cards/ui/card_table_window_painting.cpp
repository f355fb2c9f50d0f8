// Form24: painting the cards: the own hand's slots, the other places' backs and
// face-up cards, a played card at its place of the trick picture (with the card
// sound), the last trick small in its box, the reveal's grid, and whose turn it is.
// The trick picture and the last-trick box measure in twips, 15 to the pixel.
#include "cards/ui/card_table_window.h"

#include "core/sounds.h"
#include "lobby/table_records.h"
#include "widgets/game_pictures.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"

#include <QApplication>
#include <QHash>
#include <QLabel>

namespace
{

constexpr int twip = 15;
constexpr int elUstu = 440;     // a hand card at rest
constexpr int kalkikUstu = 426; // a hand card raised for the bury
constexpr uint32_t dugmeYuzu = 0x8000000F;
constexpr uint32_t sari = 0x0000FFFF;

// The seat places of the trick picture and of the last-trick box, by place number
// 1 own, 2 right, 3 top, 4 left (twips).
constexpr QPoint masaYerleri[5] = {{}, {3700, 2470}, {4880, 2000}, {3700, 910}, {2160, 2000}};
constexpr QPoint kutuYerleri[5] = {{}, {400, 450}, {700, 250}, {400, 0}, {100, 250}};

QPoint piksel(QPoint t)
{
    return t / twip;
}

cards::Deste masaDestesi(int16_t masa)
{
    return cards::deste(lobby::fieldNumber(Module4::masaayaralani(masa, 8)));
}

// The small faces of the last-trick box and the pictures of the other places.
const QSize kucukBoy(20, 28);
const QSize dikBoy(30, 41);
const QSize yanBoy(41, 30);

// A picture at another size, made once for each picture and size.
QPixmap olcekli(const QPixmap& pm, QSize boy)
{
    if (pm.isNull()) return pm;
    static QHash<QPair<qint64, quint32>, QPixmap> cache;
    const QPair<qint64, quint32> key(pm.cacheKey(),
                                     quint32(boy.width()) << 16 | quint32(boy.height()));
    auto it = cache.constFind(key);
    if (it == cache.constEnd())
        it = cache.insert(key, pm.scaled(boy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return *it;
}

// A label's picture is set only when it changes.
void resimKoy(QLabel* l, const QPixmap& pm)
{
    if (l->pixmap().cacheKey() != pm.cacheKey()) l->setPixmap(pm);
}

} // namespace

void Form24::elCiz()
{
    const cards::Deste deste = masaDestesi(masaNo());
    for (int i = 1; i <= cards::elSlotu; ++i) {
        QLabel* slot = Image1[size_t(i)];
        const int kod = d.elkartlari[size_t(i)];
        slot->move(slot->x(), d.kalkik[size_t(i)] ? kalkikUstu : elUstu);
        if (kod > 0 && !d.seyirci) {
            resimKoy(slot, resimler::kart(kod, deste));
            gorunur(slot, true);
        } else {
            gorunur(slot, false);
        }
    }
}

void Form24::yuzuAsagi(int n)
{
    const QPixmap arka = resimler::kartArkasi();
    for (int i = 1; i <= std::min(n, cards::elSlotu); ++i) {
        QLabel* slot = Image1[size_t(i)];
        resimKoy(slot, arka);
        slot->move(slot->x(), elUstu);
        gorunur(slot, !d.seyirci);
    }
}

void Form24::eslikagitlar53(int bosYer)
{
    const QPixmap dik = olcekli(resimler::kartArkasi(), dikBoy);
    const QPixmap sag = olcekli(resimler::kartArkasi(resimler::Yon::Sag), yanBoy);
    const QPixmap sol = olcekli(resimler::kartArkasi(resimler::Yon::Sol), yanBoy);
    for (int i = 1; i <= cards::arkaSayisi; ++i) {
        const auto ix = size_t(i);
        Image6[ix]->move(cards::ElDuzeni::sagArkaSol, Image6[ix]->y());
        resimKoy(Image6[ix], sag);
        resimKoy(Image8[ix], dik);
        resimKoy(Image9[ix], sol);
        gorunur(Image6[ix], bosYer != 1);
        gorunur(Image8[ix], bosYer != 2);
        gorunur(Image9[ix], bosYer != 3);
    }
}

void Form24::kagitciz(int yerNo, int kart)
{
    if (kart < 1) return;
    if (!sesKapali()) sounds::sescal(101);
    if (yerNo < 1 || yerNo > 4) return;
    const cards::Deste deste = masaDestesi(masaNo());
    const QPixmap yuz = yerNo == 1 || yerNo == 3 ? resimler::kart(kart, deste)
                                                 : resimler::yanKart(kart, deste, yerNo == 2);
    if (!yuz.isNull()) Picture2->PaintPicture(yuz, piksel(masaYerleri[yerNo]));
}

void Form24::kucukkagitciz(const std::array<int16_t, 14>& kartlar)
{
    // The box is painted over, never cleared: a place without a card keeps what it
    // showed before.
    const cards::Deste deste = masaDestesi(masaNo());
    for (int y = 1; y <= 4; ++y) {
        const int kart = kartlar[size_t(y)];
        if (kart <= 0) continue;
        const QPixmap yuz = olcekli(resimler::kart(kart, deste), kucukBoy);
        if (!yuz.isNull()) Picture4->PaintPicture(yuz, piksel(kutuYerleri[y]));
    }
}

void Form24::yerekartciz(int sutun, int kart, int satir)
{
    const QPixmap yuz = resimler::kart(kart, masaDestesi(masaNo()));
    if (!yuz.isNull()) Picture2->PaintPicture(yuz, piksel(QPoint(sutun * 200, satir * 300)));
}

void Form24::kartkontrol(const std::array<int16_t, 14>& kartlar, int ilkSutun, int satir)
{
    for (int i = 0; i <= 12; ++i)
        if (kartlar[size_t(i)] > 0) yerekartciz(ilkSutun + i, kartlar[size_t(i)], satir);
}

void Form24::yuzuAcik(int yerNo, const std::array<int16_t, 14>& kartlar)
{
    if (yerNo < 2 || yerNo > 4) return;
    const std::array<QLabel*, cards::arkaSayisi + 1>& resimler_ = yerNo == 2   ? Image6
                                                                  : yerNo == 3 ? Image8
                                                                               : Image9;
    for (int j = 1; j <= cards::arkaSayisi; ++j) {
        QLabel* l = resimler_[size_t(j)];
        const int kod = kartlar[size_t(j)];
        gorunur(l, kod > 0);
        if (kod <= 0) continue;
        // The top place shows upright faces, the sides turned ones.
        const QPixmap yuz =
            yerNo == 3 ? olcekli(resimler::kart(kod, cards::Deste::Elliiki), dikBoy)
                       : olcekli(resimler::yanKart(kod, cards::Deste::Elliiki, yerNo == 2), yanBoy);
        resimKoy(l, yuz);
        if (yerNo == 2) l->move(576, l->y());
    }
}

void Form24::siraGoster(int yer, bool kendi)
{
    for (int c = 0; c < 4; ++c) {
        const bool sirada = c == yer;
        gorunur(Image2[size_t(c)], sirada);
        oyuncu[size_t(c)]->setBackColor(sirada ? uint32_t(BackColor) : dugmeYuzu);
        oyuncu[size_t(c)]->setForeColor(sirada ? sari : 0);
    }
    gorunur(Label3, kendi && yer == 0);
    if (kendi && yer == 0) QApplication::alert(this);
}
