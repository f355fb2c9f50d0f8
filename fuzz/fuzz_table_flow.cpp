// The table management's readers: the card, tile and backgammon routers with
// recording windows, the table message's number and rest, the score rows, the points
// updates, the flow messages, the seating of a table's seat string, and the
// backgammon board text read, written back and read again.
//
// The first byte picks the router's code (0..21) and the number of rows the score
// totals sum; the rest is the text every reader takes.
//
// Properties: only the step failure escapes; a router reaches a window only for a code
// that has an action and a table number that the getter accepts, gives it the table
// number before the first blank and exactly the text after it, and calls one member (two
// for the trump message: the hand, then the trump); every reader that cuts a body gives
// the parts that joined again make the body; score totals are the cells' numbers summed
// within 32 bits, as the member list reads a cell; a seat string seats the own nick at
// the bottom when it holds it, a place's name is its entry (a blank for a stand-in) and
// no seat is placed twice; a board text that reads is sound, and written back in either
// view it reads as the same board (mirrored, with the colours swapped, in the
// opponent's view), as does any sound board.
#include "backgammon/board.h"
#include "core/numbers.h"
#include "fuzz_support.h"
#include "tables/game_flow_rules.h"
#include "tables/points_update.h"
#include "tables/scoreboard.h"
#include "tables/table_routers.h"

#include <QStringList>
#include <limits>
#include <set>

namespace
{

// A window that writes down the members called, with their text and number.
struct Cagri {
    const char* ad;
    QString metin;
    int mod;
};
struct Kayit {
    std::vector<Cagri> cagrilar;
    QList<int16_t> masalar; // the numbers the getter was asked for

    void yaz(const char* ad, const QString& metin = {}, int mod = 0)
    {
        cagrilar.push_back({ad, metin, mod});
    }
    // The program's getters check the table number before a window is made.
    void al(int16_t masa)
    {
        masalar << masa;
        numbers::checkedTable(masa);
    }
};

class KartKaydi final : public tables::KartMasasiHedefi
{
public:
    explicit KartKaydi(Kayit& k) : k_(k) {}
    void oyunkartkontrol(const QString& t) override { k_.yaz("oyunkartkontrol", t); }
    void teklifkontrol(const QString& t) override { k_.yaz("teklifkontrol", t); }
    void oyunelkartciz(const QString& t) override { k_.yaz("oyunelkartciz", t); }
    void kozbelirle(const QString& t) override { k_.yaz("kozbelirle", t); }
    void oyuneldondu(const QString& t, int mod) override { k_.yaz("oyuneldondu", t, mod); }
    void sirakontrol(const QString& t) override { k_.yaz("sirakontrol", t); }
    void cntvisiblekontrol(int panel) override { k_.yaz("cntvisiblekontrol", {}, panel); }
    void oyunoyunabasla() override { k_.yaz("oyunoyunabasla"); }
    void oyunherkesineli(const QString& t) override { k_.yaz("oyunherkesineli", t); }
    void gomukartlarial(const QString& t) override { k_.yaz("gomukartlarial", t); }
    void oyunelpuanhesap() override { k_.yaz("oyunelpuanhesap"); }
    void timer13Baslat() override { k_.yaz("timer13Baslat"); }
    void kingoyunturu(const QString& t) override { k_.yaz("kingoyunturu", t); }
    void kingoyunturleri(const QString& t) override { k_.yaz("kingoyunturleri", t); }
    void kartsil(int16_t slot) override { k_.yaz("kartsil", {}, slot); }
    void kozbilgileri(const QString& t) override { k_.yaz("kozbilgileri", t); }
    void eslikagitlari(const QString& t, int mod) override { k_.yaz("eslikagitlari", t, mod); }
    void taslaridiz(const QString& t) override { k_.yaz("taslaridiz", t); }
    void zarbelirle(const QString& t) override { k_.yaz("zarbelirle", t); }
    void tavlapuan(const QString& t) override { k_.yaz("tavlapuan", t); }

private:
    Kayit& k_;
};

class TasKaydi final : public tables::TasMasasiHedefi
{
public:
    explicit TasKaydi(Kayit& k) : k_(k) {}
    void oyuntasdiz(const QString& t) override { k_.yaz("oyuntasdiz", t); }
    void oyuntasislemleri(const QString& t, int tur) override
    {
        k_.yaz("oyuntasislemleri", t, tur);
    }
    void sirakontrol(const QString& t) override { k_.yaz("sirakontrol", t); }
    void kazananiskarta(const QString& t) override { k_.yaz("kazananiskarta", t); }
    void yereacilantaslar(const QString& t, int tur) override
    {
        k_.yaz("yereacilantaslar", t, tur);
    }
    void okeyyerleri(const QString& t) override { k_.yaz("okeyyerleri", t); }
    void biteneltas(const QString& t) override { k_.yaz("biteneltas", t); }
    void iskartataslaridiz(const QString& t) override { k_.yaz("iskartataslaridiz", t); }
    void taslarigeriduzenle() override { k_.yaz("taslarigeriduzenle"); }
    void dominosirakontrol(const QString& t) override { k_.yaz("dominosirakontrol", t); }
    void dominosirakontrol2(const QString& t) override { k_.yaz("dominosirakontrol2", t); }
    void potYazisi(const QString& t) override { k_.yaz("potYazisi", t); }

private:
    Kayit& k_;
};

// One router on the body: the members it reached and the table numbers it asked for.
// `eylemli`: the code has an action (else no window is made).
template <typename Yonlendir>
void yonlendirici(const QString& body, bool eylemli, Yonlendir&& yonlendir, Kayit& k)
{
    const bool tamam = fuzz::step([&] { yonlendir(); });
    if (!eylemli) {
        FUZZ_CHECK(tamam && k.masalar.isEmpty() && k.cagrilar.empty());
        return;
    }
    const qsizetype bosluk = body.indexOf(u' ');
    std::optional<int16_t> masa;
    if (bosluk >= 0) fuzz::step([&] { masa = numbers::lead16(QStringView(body).left(bosluk)); });
    if (!masa) {
        FUZZ_CHECK(!tamam && k.masalar.isEmpty() && k.cagrilar.empty());
        return;
    }
    FUZZ_CHECK(k.masalar == QList<int16_t>{*masa});
    if (*masa < 0 || *masa > 500) {
        FUZZ_CHECK(!tamam && k.cagrilar.empty());
        return;
    }
    FUZZ_CHECK(k.cagrilar.size() <= 2);
    const QString kalan = body.mid(bosluk + 1);
    // Every member that takes text takes the rest as it is.
    for (const Cagri& c : k.cagrilar)
        FUZZ_CHECK(c.metin.isEmpty() || c.metin == kalan);
}

void yonlendiriciler(const QString& body, int kod)
{
    {
        Kayit k;
        KartKaydi w(k);
        const bool eylemli = kod >= 1 && kod <= 19 && kod != 8 && kod != 9;
        yonlendirici(
            body, eylemli,
            [&] {
                tables::kartmasamesaji(body, kod, [&](int16_t m) -> tables::KartMasasiHedefi& {
                    k.al(m);
                    return w;
                });
            },
            k);
        // The trump message draws the hand first, then shows the trump.
        if (k.cagrilar.size() == 2)
            FUZZ_CHECK(kod == 3 && k.cagrilar[0].ad == std::string_view("oyunelkartciz") &&
                       k.cagrilar[0].metin.isEmpty() &&
                       k.cagrilar[1].ad == std::string_view("kozbelirle"));
        // ":443" takes the number the rest begins with.
        if (kod == 16 && !k.cagrilar.empty())
            FUZZ_CHECK(k.cagrilar[0].mod ==
                       numbers::lead16(QStringView(body).mid(body.indexOf(u' ') + 1)));
    }
    {
        Kayit k;
        TasKaydi w(k);
        yonlendirici(
            body, kod >= 1 && kod <= 18 && kod != 11,
            [&] {
                tables::tasmasamesaji(body, kod, [&](int16_t m) -> tables::TasMasasiHedefi& {
                    k.al(m);
                    return w;
                });
            },
            k);
    }
    {
        Kayit k;
        KartKaydi w(k);
        yonlendirici(
            body, kod >= 1 && kod <= 3,
            [&] {
                tables::tavlamesaji(body, kod, [&](int16_t m) -> tables::KartMasasiHedefi& {
                    k.al(m);
                    return w;
                });
            },
            k);
    }
    fuzz::step([&] {
        const tables::MasaBildirimi b = tables::masaBildirimi(body);
        FUZZ_CHECK(body.mid(body.indexOf(u' ') + 1) == b.kalan);
        FUZZ_CHECK(b.masa == numbers::lead16(body.left(body.indexOf(u' '))));
    });
}

void puanlar(const QString& body, int satirSayisi)
{
    fuzz::step([&] {
        const tables::PuanSatiri s = tables::puanSatiri(body);
        FUZZ_CHECK(s.masa >= 0 && s.masa <= 500);
        const QString kalan = body.mid(body.indexOf(u' ') + 1);
        const qsizetype alanlar = kalan.count(u' ') + 1;
        if (alanlar <= 5) {
            QStringList parcalar{s.etiket};
            for (qsizetype i = 0; i + 1 < alanlar; ++i)
                parcalar << s.hucreler[size_t(i)];
            FUZZ_CHECK(parcalar.join(u' ') == kalan);
        }
        fuzz::step([&] { tables::sonrakiEl(s.etiket, s.hucreler[0]); });

        // The same row summed n times: n times each cell, as the member list reads it,
        // held inside 32 bits.
        const std::vector<std::array<QString, 4>> satirlar(size_t(satirSayisi), s.hucreler);
        const std::array<int32_t, 4> t = tables::toplamlar(satirlar);
        for (size_t k = 0; k < 4; ++k) {
            const int64_t bir = tables::uyePuani(s.hucreler[k]).toLongLong();
            FUZZ_CHECK(t[k] == std::clamp<int64_t>(bir * satirSayisi,
                                                   std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
        }
        for (const QStringView ortaklik : {QStringView(u"Eşli"), QStringView(u"Herkes Kendine")})
            if (const auto y = tables::puanYazilari(ortaklik, t))
                for (size_t k = 0; k < 4; ++k)
                    FUZZ_CHECK(y->toplam[k].startsWith(QString::number(t[k])) &&
                               y->koltuk[k].endsWith(y->toplam[k]));
    });

    // A member row's points are plain decimal that reads back as itself.
    const QString p = tables::uyePuani(body);
    FUZZ_CHECK(tables::uyePuani(p) == p);

    if (const auto b = tables::puanBildirimi(body)) {
        FUZZ_CHECK(!b->nick.contains(u' '));
        FUZZ_CHECK(body.section(u' ', 0, 0) + u' ' + b->nick + u' ' + b->puan == body);
        if (const auto artis = tables::krediArtisi(b->nick, b->puan)) {
            FUZZ_CHECK(*artis > 0);
            FUZZ_CHECK(*artis == int64_t(numbers::whole32(b->puan)) - numbers::whole32(b->nick));
        }
        const int ikon = tables::puanIkonu(satirSayisi, b->puan);
        const int taban = tables::ikonGrubu(satirSayisi);
        FUZZ_CHECK(ikon == taban || ikon == taban + 2 || ikon == taban + 4 || ikon == taban + 6);
        FUZZ_CHECK(!tables::sifirlamaGerekir(b->puan, 0));
    } else {
        FUZZ_CHECK(body.count(u' ') < 2);
    }
}

void akis(const QString& body)
{
    fuzz::step([&] {
        const tables::OyunIslemi i = tables::oyunIslemi(body);
        const QStringView t = QStringView(body).trimmed();
        FUZZ_CHECK(t.mid(t.indexOf(u' ') + 1) == i.kalan);
    });

    // The own nick: the second entry without its "@", so that it is often seated.
    const QStringList girdiler = body.split(u' ');
    const QString nick =
        girdiler.value(1).startsWith(u'@') ? girdiler.value(1).mid(1) : girdiler.value(1);
    const tables::KoltukPlani p = tables::koltukPlani(body, nick);
    FUZZ_CHECK(p.altKoltuk >= 1 && p.altKoltuk <= 4);
    FUZZ_CHECK(p.yerler >= 0 &&
               p.yerler <= std::min<qsizetype>(4, body.isEmpty() ? 0 : girdiler.size()));
    std::set<int> koltuklar;
    for (int yer = 0; yer < p.yerler; ++yer) {
        const int koltuk = p.koltuk[size_t(yer)];
        FUZZ_CHECK(koltuk >= 1 && koltuk <= 4 && koltuklar.insert(koltuk).second);
        const QString& girdi = girdiler[koltuk - 1];
        if (tables::yerTutucu(girdi)) {
            FUZZ_CHECK(p.ad[size_t(yer)] == u" " && p.listeAdi[size_t(yer)].isEmpty());
        } else {
            FUZZ_CHECK(p.listeAdi[size_t(yer)] == girdi);
            FUZZ_CHECK((girdi.startsWith(u'@') ? girdi.mid(1) : girdi) == p.ad[size_t(yer)]);
        }
    }
    if (p.yerler > 0) FUZZ_CHECK(p.koltuk[0] == p.altKoltuk);
    for (int k = 1; k <= std::min<qsizetype>(4, girdiler.size()) && !body.isEmpty(); ++k) {
        const QString& g = girdiler[k - 1];
        if ((g.startsWith(u'@') ? g.mid(1) : g).compare(nick, Qt::CaseInsensitive) == 0) {
            FUZZ_CHECK(p.altKoltuk == k);
            break;
        }
    }
}

// A board with the places of no checkers cleared, so that boards compare by what they
// show.
FUZZ_UNGUIDED backgammon::Tavlatahtasi sade(backgammon::Tavlatahtasi t)
{
    for (auto& h : t.hane)
        if (h.adet == 0) h.renk = 0;
    return t;
}

FUZZ_UNGUIDED backgammon::Tavlatahtasi aynada(const backgammon::Tavlatahtasi& t)
{
    backgammon::Tavlatahtasi out;
    for (int h = 0; h <= 30; ++h)
        if (const int a = backgammon::mirrored(h)) out.hane[size_t(a)] = t.hane[size_t(h)];
    return out;
}

void tahtaGidisDonus(const backgammon::Tavlatahtasi& tahta, backgammon::Renkler r)
{
    using namespace backgammon;
    FUZZ_CHECK(isSound(tahta));
    const QString kendi = tahtaMetni881(tahta, r);
    const auto geri = tahtaOku(kendi);
    FUZZ_CHECK(geri && sade(geri->tahta) == sade(tahta) && geri->renkler == r);
    FUZZ_CHECK(tahtaMetni881(geri->tahta, geri->renkler) == kendi);
    const auto karsi = tahtaOku(tahtaMetni880(tahta, r));
    FUZZ_CHECK(karsi && sade(karsi->tahta) == sade(aynada(tahta)));
    FUZZ_CHECK(karsi->renkler == (Renkler{r.rakiprenk, r.benimrenk}));
    const auto donus = tahtaOku(tahtaMetni880(karsi->tahta, karsi->renkler));
    FUZZ_CHECK(donus && sade(donus->tahta) == sade(tahta) && donus->renkler == r);
}

void tahta(const uint8_t* data, size_t size, const QString& metin)
{
    using namespace backgammon;
    if (const auto d = tahtaOku(metin)) {
        FUZZ_CHECK(d->kayitlar.size() <= 28);
        tahtaGidisDonus(d->tahta, d->renkler);
    }
    // A board made from the bytes: a place each, its colour and count, fifteen of a
    // colour at most.
    Tavlatahtasi t;
    std::array<int, 3> toplam{};
    int h = 1;
    for (size_t i = 0; i < size && h <= rakipKale; ++i, ++h) {
        if (h == bosHane) ++h;
        const int renk = 1 + (data[i] >> 4) % 2;
        const int adet = std::min(data[i] % 16, checkersPerColour - toplam[size_t(renk)]);
        toplam[size_t(renk)] += adet;
        t.hane[size_t(h)] = {int16_t(adet), int16_t(renk)};
    }
    const Renkler r = size > 0 && (data[0] & 0x80) ? Renkler{2, 1} : Renkler{1, 2};
    tahtaGidisDonus(t, r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int kod = data[0] % 22;
    const QString body = fuzz::text(data + 1, size - 1);
    yonlendiriciler(body, kod);
    puanlar(body, 1 + data[0] / 22);
    akis(body);
    tahta(data + 1, size - 1, body);
    return 0;
}
