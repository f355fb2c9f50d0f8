#include "cards/card_table_model.h"

namespace cards
{

void KartMasasi::yuklemeVarsayilanlari()
{
    kapatmaonayi = false;
    molakullanildi = false;
    hamlesuresi = 20;
    kalanhamlesuresi = 20;
    teklifsuresi = 59;
    kalanteklifsuresi = 59;
    gonderilenkart = 0;
    // An empty trick, so that a snapshot before the window's first trick can replay
    // the table's cards into it.
    yerdekikartlar.fill(-1);
    sonel.fill(-1);
    // The controls and timers as a fresh window has them.
    kalkik.fill(false);
    gomebutonu = true;
    kozsecimi = 1;
    ihaleyazisi = QStringLiteral("İhale : ");
    kingdugmeleri.fill(true);
    kingisaretleri.fill(false);
    kingsecimi = false;
    bot = false;
    dugmeler.fill(true);
    saatler = {};
}

QString KartMasasi::elimdekikagitlar() const
{
    QString out;
    for (int i = 1; i <= elSlotu; ++i) {
        if (elkartlari[size_t(i)] > 0) {
            if (!out.isEmpty()) out += u' ';
            out += QString::number(elkartlari[size_t(i)]);
        }
    }
    return out;
}

ElDuzeni elDuzeni(int oyunturu)
{
    ElDuzeni d;
    if (const KartOyunu* o = kartOyunu(oyunturu)) {
        d.sayi = o->slot;
        d.aralik = o->aralik;
    }
    return d;
}

} // namespace cards
