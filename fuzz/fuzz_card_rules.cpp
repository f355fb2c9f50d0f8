// The card-table rules: runs of the hall's card messages, the user's presses and the
// clocks' ticks against one card table, driven as its window drives them.
//
// The input is lines. The first sets the table: game type, own seat, watching (1),
// partners (1), "Bot" (1), numbers separated by blanks. Each further line is a step:
// a hall message as the server sends it ("STONES 7 ...", ":434 7 1 2 25"), through the
// real dispatcher and the card-table router to this table whatever its number; or a
// press of the user or a clock's tick, "!" and a letter, each only where the window
// would allow it (the control shown, the button enabled, the timer running):
//   !k N     hand slot N pressed           !g       "Yere Göm"
//   !b N     Batak bid button N            !p N T   points box button N, box text T
//   !o N     trump button N                !c N     King contract button N
//   !f N I   button column N (I: owner)    !a N     "Oto Oyna" ticked (1) or cleared
//   !r N     "Oyuncu" (0) or "Bot" (1)     !l       the window loaded again
//   !t N K   K ticks (1 to 60, 1 when not given) of TimerN (2, 4, 5, 7, 8, 11, 12)
//
// Properties, after every step: only the step failure escapes a step; every control a
// step names has that index (hand slots 1..30, backs 1..13, places 0..3 or 1..4, the
// phase panels 1..5); the hand, the backs shown and the last trick hold codes of the
// table's pack only, and a watcher holds no hand; every message sent is one the card
// table sends, without the terminator; a ":434" names a card of the hand in its slot,
// at most once in a turn of the user, never from a watcher; a ":456" names as many
// cards as the game buries; bids, trumps and contracts sent are ones the game has; the
// meld score sent is not negative.
#include "cards/bidding.h"
#include "cards/button_column.h"
#include "cards/hand_reveal.h"
#include "cards/king_contracts.h"
#include "cards/kitty.h"
#include "cards/pelvat_melds.h"
#include "cards/table_snapshot.h"
#include "cards/trick_play.h"
#include "cards/turn_clock.h"
#include "core/numbers.h"
#include "lobby/table_records.h"
#include "table_steps.h"
#include "tables/game_flow_rules.h"
#include "tables/table_routers.h"

#include <map>

namespace
{

using namespace cards;

constexpr int16_t masaNo = 7;
using El = decltype(KartMasasi::elkartlari);

// The card window's members that the router calls, on the one table's state.
class Masa final : public tables::KartMasasiHedefi
{
public:
    KartMasasi m;
    Baglam b;
    Olaylar o;
    QList<std::array<QString, 4>> satirlar; // the lobby's rows of this table

    void oyunkartkontrol(const QString& t) override { cards::oyunkartkontrol(m, b, t, o); }
    void teklifkontrol(const QString& t) override { cards::teklifkontrol(m, b, t, o); }
    void oyunelkartciz(const QString& t) override { cards::oyunelkartciz(m, b, t, o); }
    void kozbelirle(const QString& t) override { cards::kozbelirle(m, b, t, o); }
    void oyuneldondu(const QString& t, int mod) override { cards::oyuneldondu(m, b, t, mod, o); }
    void sirakontrol(const QString& t) override { cards::sirakontrol(m, b, t, o); }
    void cntvisiblekontrol(int panel) override { cards::cntvisiblekontrol(m, b, panel, o); }
    void oyunoyunabasla() override { cards::oyunoyunabasla(m, b, o); }
    void oyunherkesineli(const QString& t) override
    {
        cards::oyunherkesineli(m, b, t, satirlar, o);
    }
    void gomukartlarial(const QString& t) override { cards::gomukartlarial(m, b, t, o); }
    void oyunelpuanhesap() override { cards::oyunelpuanhesap(m, b, o); }
    void timer13Baslat() override {}
    void kingoyunturu(const QString& t) override { cards::kingoyunturu(m, b, t, o); }
    void kingoyunturleri(const QString& t) override { cards::kingoyunturleri(m, b, t, o); }
    void kartsil(int16_t slot) override { cards::kartsil(m, slot, o); }
    void kozbilgileri(const QString& t) override { cards::kozbilgileri(m, t, o); }
    void eslikagitlari(const QString& t, int mod) override { cards::eslikagitlari(m, t, mod, o); }
    // Backgammon has its own target.
    void taslaridiz(const QString&) override {}
    void zarbelirle(const QString&) override {}
    void tavlapuan(const QString&) override {}
};

FUZZ_UNGUIDED bool indeksVar(Kontrol k, int i)
{
    switch (k) {
    case Kontrol::Frame1:
        return i == 0 || i == 1 || i == 3;
    case Kontrol::Label4:
        return i == 0 || i == 3;
    case Kontrol::Frame3:
    case Kontrol::Frame4:
    case Kontrol::Label3:
    case Kontrol::Picture4:
    case Kontrol::Text1:
        return i == 0;
    case Kontrol::Label2:
    case Kontrol::Label8:
    case Kontrol::Image2:
        return i >= 0 && i <= 3;
    case Kontrol::Label6:
        return i >= 0 && i <= 7;
    case Kontrol::Label9:
        return i >= 1 && i <= 4;
    case Kontrol::Image1:
        return i >= 1 && i <= elSlotu;
    case Kontrol::Image6:
    case Kontrol::Image8:
    case Kontrol::Image9:
        return i >= 1 && i <= arkaSayisi;
    }
    return false;
}

// The numbers of a sent message after its keyword; nothing when one does not read.
FUZZ_UNGUIDED std::optional<QList<int>> sayilar(const QString& mesaj)
{
    QList<int> out;
    for (const QString& f : mesaj.split(u' ').mid(1)) {
        bool ok = false;
        out << f.toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return out;
}

const QStringList gidenler{
    QStringLiteral(":430 "),  QStringLiteral(":431 "),    QStringLiteral(":433 "),
    QStringLiteral(":434 "),  QStringLiteral(":437 "),    QStringLiteral(":456 "),
    QStringLiteral(":45x 0"), QStringLiteral(":436 7 -"), QStringLiteral(":450"),
    QStringLiteral("START"),  QStringLiteral("RESUME"),   QStringLiteral("MOLA"),
    QStringLiteral(":796"),   QStringLiteral(":790 7"),   QStringLiteral(":794 7")};

// What the window shows and what the run has sent, followed step by step.
struct Denetci {
    std::map<std::pair<Kontrol, int>, bool> gorunur;
    bool kartGitti = false; // a ":434" went out in this turn of the user

    bool gosterilen(Kontrol k, int i = 0) const
    {
        const auto it = gorunur.find({k, i});
        return it != gorunur.end() && it->second;
    }

    FUZZ_UNGUIDED void gonderilen(const QString& s, const Masa& t, const El& once, bool eldenOynar)
    {
        FUZZ_CHECK(!s.contains(wire::mesajsonu) && !s.contains(u'\n'));
        FUZZ_CHECK(std::any_of(gidenler.begin(), gidenler.end(), [&](const QString& g) {
            return s.startsWith(g) || s == g.trimmed();
        }));
        const int tur = t.b.oyunturu;
        const Deste d = deste(tur);
        if (s.startsWith(u":434 ")) {
            const auto n = sayilar(s);
            FUZZ_CHECK(n && n->size() == 2);
            const int kod = (*n)[0], slot = (*n)[1];
            FUZZ_CHECK(slot >= 1 && slot <= elSlotu && gecerliKart(kod, d));
            if (eldenOynar) FUZZ_CHECK(once[size_t(slot)] == kod);
            FUZZ_CHECK(!t.m.seyirci);
            FUZZ_CHECK(!kartGitti); // one card in a turn
            kartGitti = true;
        } else if (s.startsWith(u":456 ")) {
            const auto n = sayilar(s);
            FUZZ_CHECK(n && n->size() == gomuSayisi(tur) && gomuSayisi(tur) > 0);
            for (int kod : *n)
                FUZZ_CHECK(gecerliKart(kod, d));
        } else if (s.startsWith(u":430 ")) {
            const auto n = sayilar(s);
            FUZZ_CHECK(n && n->size() == 1);
            const int v = n->first();
            const bool batak = tur == 3 || tur == 5, puanli = tur == 1 || tur == 2 || tur == 4;
            FUZZ_CHECK(v == 0 || (batak && v >= 4 && v <= 13) ||
                       (puanli && v % 10 == 0 && v > 0 && v <= 7000));
        } else if (s.startsWith(u":431 ")) {
            const auto n = sayilar(s);
            FUZZ_CHECK(n && n->size() == 1 && n->first() >= 1 && n->first() <= 4);
        } else if (s.startsWith(u":437 ")) {
            const auto n = sayilar(s);
            FUZZ_CHECK(n && n->size() == 1 && n->first() >= 1 && n->first() <= 10);
        } else if (s.startsWith(u":433 ")) {
            const QString puan = s.section(u' ', 1, 1);
            FUZZ_CHECK(puan.toInt() >= 0);
            for (QChar c : s.mid(5))
                FUZZ_CHECK(c.isDigit() || c == u' ' || c == u'{' || c == u'}');
        }
    }

    // The steps one step of the run gave, in order.
    FUZZ_UNGUIDED void olaylar(const Masa& t, const El& once, bool eldenOynar)
    {
        for (const Olay& x : t.o) {
            switch (x.tur) {
            case Olay::Tur::Gonder:
                gonderilen(x.metin, t, once, eldenOynar);
                break;
            case Olay::Tur::YerelMesaj:
                FUZZ_CHECK(x.metin.startsWith(u"ZALERT "));
                break;
            case Olay::Tur::Yaz:
                FUZZ_CHECK(indeksVar(x.kontrol, x.indeks));
                break;
            case Olay::Tur::Goster:
            case Olay::Tur::Gizle:
                FUZZ_CHECK(indeksVar(x.kontrol, x.indeks));
                gorunur[{x.kontrol, x.indeks}] = x.tur == Olay::Tur::Goster;
                break;
            case Olay::Tur::Panel:
                FUZZ_CHECK(x.deger >= 1 && x.deger <= 5);
                break;
            case Olay::Tur::YuzuAsagi:
                FUZZ_CHECK(x.deger >= 0 && x.deger <= elSlotu);
                break;
            case Olay::Tur::Arkalar:
                FUZZ_CHECK(x.deger >= 0 && x.deger <= 3);
                break;
            case Olay::Tur::KartCiz:
                FUZZ_CHECK(x.deger >= 1 && x.deger <= 4 && x.kart >= 1);
                break;
            case Olay::Tur::SiraGoster:
                FUZZ_CHECK(x.deger >= -1 && x.deger <= 3);
                FUZZ_CHECK(!x.kendi || (x.deger == 0 && !t.m.seyirci));
                if (x.kendi) kartGitti = false;
                break;
            case Olay::Tur::IzgaraCiz:
                FUZZ_CHECK(x.deger >= 0 && x.deger % acilisSutunu == 0 && x.kart >= 0);
                break;
            case Olay::Tur::YuzuAcik:
                FUZZ_CHECK(x.deger >= 2 && x.deger <= 4 && x.kartlar[0] == 0);
                for (int16_t k : x.kartlar)
                    FUZZ_CHECK(k >= 0 && k <= 52);
                break;
            case Olay::Tur::ElCiz:
            case Olay::Tur::KucukKartCiz:
            case Olay::Tur::MasaTemizle:
            case Olay::Tur::Uyari:
            case Olay::Tur::MesajKutusu:
                break;
            }
        }
    }

    FUZZ_UNGUIDED static void durum(const Masa& t)
    {
        const KartMasasi& m = t.m;
        const int enYuksek = 4 * desteBoyu(deste(t.b.oyunturu));
        FUZZ_CHECK(m.elkartlari[0] == 0 && !m.kalkik[0] && m.eslikartlari[0] == 0);
        for (int16_t k : m.elkartlari)
            FUZZ_CHECK(k >= 0 && k <= enYuksek && (k == 0 || !m.seyirci));
        for (int16_t k : m.eslikartlari)
            FUZZ_CHECK(k >= 0 && k <= 52);
        for (int16_t k : m.sonel)
            FUZZ_CHECK(k == -1 || k >= 1);
    }
};

bool saatCalisiyor(const KartMasasi::Saatler& s, int n)
{
    switch (n) {
    case 2:
        return s.Timer2;
    case 4:
        return s.Timer4;
    case 5:
        return s.Timer5;
    case 7:
        return s.Timer7;
    case 8:
        return s.Timer8;
    case 11:
        return s.Timer11;
    case 12:
        return s.Timer12;
    default:
        return false;
    }
}

void tikla(Masa& t, int n)
{
    KartMasasi& m = t.m;
    switch (n) {
    case 2:
        Timer2_Timer(m, t.o);
        break;
    case 4:
        Timer4_Timer(m, t.b, t.o);
        break;
    case 5:
        Timer5_Timer(m, t.b, t.o);
        break;
    case 7:
        Timer7_Timer(m, t.b, t.o);
        break;
    case 8:
        Timer8_Timer(m, t.b, t.o);
        break;
    case 11:
        Timer11_Timer(m, t.b, t.o);
        break;
    case 12:
        Timer12_Timer(m, t.b, t.o);
        break;
    default:
        break;
    }
}

// One step of the user or a clock, where the window allows it. True when it may play
// a card from the hand (a press on a slot, the move clock).
bool kullanici(Masa& t, const Denetci& d, const fuzz::UserStep& s)
{
    KartMasasi& m = t.m;
    const Baglam& b = t.b;
    const int a = s.a;
    switch (s.letter) {
    case u'k':
        if (a >= 1 && a <= elSlotu && m.elkartlari[size_t(a)] > 0)
            Image1_MouseDown(m, b, a, true, t.o);
        return true;
    case u'g':
        if (m.gomebutonu && gomuSayisi(b.oyunturu) > 0) Arbutton1_Click(m, b, t.o);
        break;
    case u'b':
        if (d.gosterilen(Kontrol::Frame1, 3)) Command1_Click(m, a, t.o);
        break;
    case u'p': {
        const bool panel = a == 3 ? d.gosterilen(Kontrol::Frame1, 1)
                                  : (a == 0 || a == 1) && d.gosterilen(Kontrol::Frame1, 0);
        if (!panel) break;
        const QString yazi = s.rest.section(u' ', 1);
        if (Command4_Click(m, b, a, t.o, yazi) == TeklifSonucu::OnayGerekli)
            Command4_Click(m, b, a, t.o, yazi, true);
        break;
    }
    case u'o':
        if (d.gosterilen(Kontrol::Frame1, 1)) Option1_Click(m, a, t.o);
        break;
    case u'c':
        if (d.gosterilen(Kontrol::Frame4) && a >= 0 && a <= 9 && m.kingdugmeleri[size_t(a)])
            Command8_Click(m, a, t.o);
        break;
    case u'f':
        if (a >= 0 && a <= 10 && m.dugmeler[size_t(a)]) Flatbutton1_Click(m, b, a, s.b != 0, t.o);
        break;
    case u'a':
        Check4_Click(m, a != 0);
        break;
    case u'r':
        Option2_Click(m, a);
        break;
    case u'l':
        // "GAMER" or "WATCH" again: the window loads anew over its kept state.
        m.yuklemeVarsayilanlari();
        m.sirabende = false;
        m.oyundevam = false;
        break;
    case u't':
        for (int n = std::clamp(s.b, 1, 60); n > 0 && saatCalisiyor(m.saatler, a); --n)
            tikla(t, a);
        return a == 7;
    default:
        break;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList satirlar = fuzz::lines(data, size);
    const QStringList kurulum = satirlar.first().split(u' ');
    Masa t;
    t.b.oyunturu = fuzz::number(kurulum, 0, 3, 0, 13);
    t.b.masa = masaNo;
    t.b.benimnick = QStringLiteral("ali");
    t.b.esli = fuzz::number(kurulum, 3, 0, 0, 1) == 1;
    t.m.seyirci = fuzz::number(kurulum, 2, 0, 0, 1) == 1;
    t.m.benimkoltuk = int16_t(t.m.seyirci ? 1 : fuzz::number(kurulum, 1, 1, 1, 4));
    Option2_Click(t.m, fuzz::number(kurulum, 4, 0, 0, 1));
    t.satirlar = {{QStringLiteral("@ali"), QStringLiteral("veli"), QStringLiteral("can"),
                   QStringLiteral("-")}};
    lobby::tableRecords().masaayar(
        masaNo, QStringLiteral("Masa,3,1,1,%1,0,1,%2,0,0,0,").arg(int(t.b.esli)).arg(t.b.oyunturu));

    fuzz::Hall salon;
    auto pencere = [&](int16_t masa) -> tables::KartMasasiHedefi& {
        numbers::checkedTable(masa);
        return t;
    };
    salon.actions.kart = [&](const QString& body, int code) {
        tables::kartmasamesaji(body, code, pencere);
    };
    salon.actions.kozPaneli = [&](int masa) {
        pencere(int16_t(masa));
        cntvisiblekontrol(t.m, t.b, 2, t.o);
    };
    salon.actions.yonetim = [&](int kind) { oyunyonetimkontrol(t.m, t.b, kind, t.o); };
    salon.actions.akis = [&](const QString& body, int code) {
        tables::oyunIslemi(body);
        if (code == 4) startkontrol(t.m, t.o);
        if (code == 7) oyundurdur(t.m, t.b, 2, t.o);
        if (code == 8) oyundurdur(t.m, t.b, 1, t.o);
    };

    Denetci d;
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QString& satir = satirlar[i];
        const El once = t.m.elkartlari;
        t.o.clear();
        bool eldenOynar = false;
        if (const auto s = fuzz::userStep(satir))
            fuzz::step([&] { eldenOynar = kullanici(t, d, *s); });
        else
            salon(satir);
        d.olaylar(t, once, eldenOynar);
        Denetci::durum(t);
    }
    return 0;
}
