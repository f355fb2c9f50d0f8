// The table management: the window registries, the hooks to the rest of the program,
// the seat and watch replies, and closing.
#include "app/table_windows.h"

#include "core/connection_state.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "tables/table_kinds.h"
#include "tables/table_state.h"
#include "tiles/ui/partner_hand_window.h"

#include <QLabel>
#include <QMenu>

namespace Module1
{
namespace
{

struct BolunmusCevap {
    QString masa;
    QString koltuk;
};

// A seat reply: the table number before the first blank, the seat after it.
BolunmusCevap bol(const QString& b)
{
    const qsizetype blank = b.indexOf(u' ');
    if (blank < 0) return {b, QString()};
    return {b.left(blank), b.mid(blank + 1)};
}

// The user is no longer seated at a table: what would play or send for him there
// stops, on whichever of its windows is built.
void saatleriDurdur(int masa)
{
    for (const bool tas : {false, true})
        if (MasaPenceresi* w = yukluPencere(masa, tas)) guarded([&] { w->oyunSaatleriniDurdur(); });
}

// A player's seat reply moves the own table: the one he had is his no longer.
void benimMasamOlsun(int16_t masa)
{
    const int16_t onceki = state().benimmasam;
    state().benimmasam = masa;
    if (onceki != masa) saatleriDurdur(onceki);
}

QString baslik(int16_t masa)
{
    return QStringLiteral("[Nick : ") + state().benimnick + QStringLiteral("][Masano : ") +
           QString::number(masa) + u']';
}

} // namespace

tables::MasaKayitlari<KartMasasiNesnesi>& kartmasalari()
{
    static tables::MasaKayitlari<KartMasasiNesnesi> r;
    return r;
}

tables::MasaKayitlari<TasMasasiNesnesi>& tasmasalari()
{
    static tables::MasaKayitlari<TasMasasiNesnesi> r;
    return r;
}

MasaPenceresi& masaPenceresi(int table)
{
    if (tables::tasMasasi(table)) return tasmasalari().al(table).form();
    return kartmasalari().al(table).form();
}

tables::MasaDurumu& masaDurumu(int table)
{
    if (tables::tasMasasi(table)) return tasmasalari().al(table).durum;
    return kartmasalari().al(table).durum;
}

MasaPenceresi* yukluPencere(int table, bool tile)
{
    if (tile) {
        const TasMasasiNesnesi* n = tasmasalari().varsa(table);
        return n ? n->yuklu() : nullptr;
    }
    const KartMasasiNesnesi* n = kartmasalari().varsa(table);
    return n ? n->yuklu() : nullptr;
}

bool masadanAyrildi(int table)
{
    bool girildi = false;
    for (const bool tas : {false, true}) {
        const tables::MasaDurumu* d = nullptr;
        if (tas) {
            if (const TasMasasiNesnesi* n = tasmasalari().varsa(table)) d = &n->durum;
        } else if (const KartMasasiNesnesi* n = kartmasalari().varsa(table)) {
            d = &n->durum;
        }
        if (d) girildi = girildi || d->masayaGirildi;
        if (const MasaPenceresi* w = yukluPencere(table, tas); w && w->masada()) return false;
    }
    return girildi;
}

MasaPenceresi* oturulanPencere(int table)
{
    const bool tas = tables::tasMasasi(table);
    for (const bool tur : {tas, !tas}) {
        MasaPenceresi* w = yukluPencere(table, tur);
        if (w && w->masada() && !w->durum().seyirci) return w;
    }
    return nullptr;
}

void masaPencereleriniBosalt()
{
    kartmasalari().bosalt();
    tasmasalari().bosalt();
    form21Kaldir();
}

// ---- Opening ----------------------------------------------------------------------

void gamer(const QString& direct)
{
    const BolunmusCevap c = bol(direct);
    auto pencere = [&]() -> Form24& { return kartmasalari().al(numbers::whole16(c.masa)).form(); };
    guarded([&] { pencere().show(); });
    guarded([&] {
        Form24& w = pencere();
        w.Label7->setText(c.masa);
        w.Label7_Change();
    });
    guarded([&] { pencere().izleyici(0); });
    guarded([&] { pencere().setWindowTitle(baslik(numbers::whole16(c.masa))); });
    guarded([&] { benimMasamOlsun(numbers::whole16(c.masa)); });
    guarded([&] { pencere().durum().masayaGirildi = true; });
    guarded([&] { acikmasaguncelle(2, numbers::whole16(c.masa)); });
    guarded([&] { pencere().oyunoyuncukontrol(numbers::whole16(c.koltuk)); });
}

void watch(const QString& direct)
{
    auto masa = [&] { return numbers::whole16(direct); };
    auto pencere = [&]() -> Form24& { return kartmasalari().al(masa()).form(); };
    guarded([&] { pencere().show(); });
    guarded([&] {
        Form24& w = pencere();
        w.Label7->setText(direct);
        w.Label7_Change();
    });
    guarded([&] { pencere().izleyici(-1); });
    guarded([&] { saatleriDurdur(masa()); }); // he only watches this table now
    guarded([&] { pencere().setWindowTitle(baslik(masa())); });
    guarded([&] { pencere().durum().masayaGirildi = true; });
    guarded([&] { acikmasaguncelle(2, masa()); });
    guarded([&] { pencere().oyunoyuncukontrol(1); });
}

void oamer(const QString& direct)
{
    const BolunmusCevap c = bol(direct);
    auto pencere = [&]() -> Form20& { return tasmasalari().al(numbers::whole16(c.masa)).form(); };
    guarded([&] { pencere().show(); });
    guarded([&] {
        Form20& w = pencere();
        w.Label7->setText(c.masa);
        w.Label7_Change();
    });
    guarded([&] { pencere().izleyici(0); });
    guarded([&] { benimMasamOlsun(numbers::whole16(c.masa)); });
    guarded([&] { pencere().durum().masayaGirildi = true; });
    guarded([&] { acikmasaguncelle(2, numbers::whole16(c.masa)); });
    guarded([&] { pencere().yuklemeayarlari(); });
    guarded([&] { pencere().oyunoyuncukontrol(numbers::whole16(c.koltuk)); });
}

void oatch(const QString& direct)
{
    auto masa = [&] { return numbers::whole16(direct); };
    auto pencere = [&]() -> Form20& { return tasmasalari().al(masa()).form(); };
    guarded([&] { pencere().show(); });
    guarded([&] {
        Form20& w = pencere();
        w.Label7->setText(direct);
        w.Label7_Change();
    });
    guarded([&] { pencere().izleyici(-1); });
    guarded([&] { saatleriDurdur(masa()); }); // he only watches this table now
    guarded([&] { pencere().durum().masayaGirildi = true; });
    guarded([&] { acikmasaguncelle(2, masa()); });
    guarded([&] { pencere().oyunoyuncukontrol(1); });
}

// ---- Closing ----------------------------------------------------------------------

void masapenceresikapat(int16_t table)
{
    // The window the table's game type names closes, and so does a built window of
    // the other kind: the type may have changed, or the lobby dropped the table's
    // record, since the window opened, and a window left open keeps its clocks.
    const bool tas = tables::tasMasasi(table);
    if (tas)
        tasmasalari().al(table).kapat();
    else
        kartmasalari().al(table).kapat();
    if (MasaPenceresi* diger = yukluPencere(table, !tas)) diger->kapat();
}

void masaSaatleriniDurdur()
{
    auto durdur = [](auto& nesne) {
        if (MasaPenceresi* w = nesne.yuklu()) guarded([&] { w->oyunSaatleriniDurdur(); });
    };
    kartmasalari().herBiri(durdur);
    tasmasalari().herBiri(durdur);
}

void acikmasaguncelle(int mode, int16_t table)
{
    const std::vector<int16_t> kapanacak = tableState().acikmasaguncelle(mode, table);
    for (const int16_t t : kapanacak)
        guarded([&] { masapenceresikapat(t); });
}

} // namespace Module1
