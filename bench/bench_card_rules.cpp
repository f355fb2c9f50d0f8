// A recorded card game through the dispatcher and the card router into an open
// card-table window, beside the same game through the bare card rules and a bare
// split of the same messages; and the legality check over random hands, beside a
// plain sort of them.
//
// The game is made here, the same on every run: Batak hands at table 7, the user in
// seat 1. Each hand is dealt with a snapshot, bid, its trump announced, and played
// trick by trick (":434", ":433", the user's ":443"), then revealed (":438"). The
// replay calls the rules as the card-table router would, runs the timers the rules
// arm (the turn display, the trick end) and lets the user's move clock run out on
// each of the user's turns, so that the automatic play checks the hand card by card.
#include "app/table_windows.h"
#include "bench_main.h"
#include "cards/bidding.h"
#include "cards/hand_reveal.h"
#include "cards/table_snapshot.h"
#include "cards/trick_play.h"
#include "cards/turn_clock.h"
#include "cards/ui/card_table_window.h"
#include "chat/chat_hooks.h"
#include "chat/chat_notices.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/numbers.h"
#include "lobby/table_records.h"
#include "support/recording_actions.h"
#include "tables/table_state.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace
{

using namespace cards;

constexpr int kEller = 40;
constexpr int kKoz = 4; // Sinek

enum Anahtar { Stones, Teklif, Koz, Kart, ElSonu, Sil, Acilis };
struct Mesaj {
    Anahtar anahtar;
    QString govde; // after the table number
};

// The first card of `el` (sorted) that the rules let a seat play on `yer`.
int yasalKart(const std::vector<int>& el, const std::vector<int>& yer)
{
    KartMasasi m;
    Baglam b;
    b.oyunturu = 3;
    m.oyundevam = true;
    m.koz = kKoz;
    for (size_t i = 0; i < el.size(); ++i)
        m.elkartlari[i + 1] = int16_t(el[i]);
    for (size_t i = 0; i < yer.size(); ++i)
        m.yerdekikartlar[i + 1] = int16_t(yer[i]);
    Olaylar o;
    for (size_t i = 0; i < el.size(); ++i)
        if (oyunyerekartat(m, b, int(i + 1), 2, o)) return el[i];
    return el.front();
}

// The taker of a full trick, in play order from `ilk`: the highest trump, else the
// highest card of the led suit.
int alan(const std::vector<int>& yer, int ilk)
{
    auto renk = [](int k) { return (k - 1) / 13; };
    int en = 0;
    for (size_t i = 1; i < yer.size(); ++i) {
        const bool koz = renk(yer[i]) == kKoz - 1, enKoz = renk(yer[size_t(en)]) == kKoz - 1;
        if ((koz && !enKoz) || (renk(yer[i]) == renk(yer[size_t(en)]) && yer[i] > yer[size_t(en)]))
            en = int(i);
    }
    return (ilk - 1 + en) % 4 + 1;
}

const std::vector<Mesaj>& kayit()
{
    static const std::vector<Mesaj> mesajlar = [] {
        std::vector<Mesaj> out;
        std::mt19937 rng(1254);
        for (int h = 0; h < kEller; ++h) {
            std::vector<int> deste(52);
            std::iota(deste.begin(), deste.end(), 1);
            std::shuffle(deste.begin(), deste.end(), rng);
            std::array<std::vector<int>, 5> el;
            for (int s = 1; s <= 4; ++s) {
                el[size_t(s)].assign(deste.begin() + 13 * (s - 1), deste.begin() + 13 * s);
                std::sort(el[size_t(s)].begin(), el[size_t(s)].end());
            }
            const std::vector<int> benimEl = el[1];
            QStringList f;
            for (int i = 0; i < 25; ++i)
                f << QString::number(i < 13 ? benimEl[size_t(i)] : 0);
            f << QStringLiteral("0 0 0 0 0 -1 -1 -1 -1 2 0 1 - -1");
            out.push_back({Stones, f.join(u' ')});
            for (const char16_t* g : {u"2 5 3 4", u"3 0 4 4", u"4 0 1 4", u"1 0 0 4"})
                out.push_back({Teklif, QString::fromUtf16(g)});
            out.push_back({Koz, QStringLiteral("%1 veli 5 2 5").arg(kKoz)});

            std::array<int, 5> alinan{};
            int ilk = 2;
            for (int el_ = 0; el_ < 13; ++el_) {
                std::vector<int> yer;
                for (int i = 0; i < 4; ++i) {
                    const int s = (ilk - 1 + i) % 4 + 1;
                    auto& eldeki = el[size_t(s)];
                    const int kart = yasalKart(eldeki, yer);
                    eldeki.erase(std::find(eldeki.begin(), eldeki.end(), kart));
                    yer.push_back(kart);
                    if (i < 3) {
                        out.push_back(
                            {Kart, QStringLiteral("%1 %2 %3").arg(s).arg(s % 4 + 1).arg(kart)});
                    } else {
                        const int kazanan = alan(yer, ilk);
                        ++alinan[size_t(kazanan)];
                        out.push_back({ElSonu, QStringLiteral("%1 %2 %3 %4")
                                                   .arg(s)
                                                   .arg(kart)
                                                   .arg(kazanan)
                                                   .arg(alinan[size_t(kazanan)])});
                        ilk = kazanan;
                    }
                    if (s == 1) {
                        const auto slot = std::find(benimEl.begin(), benimEl.end(), kart);
                        out.push_back({Sil, QString::number(slot - benimEl.begin() + 1)});
                    }
                }
            }
            QString acilis;
            for (int s = 1; s <= 4; ++s)
                acilis +=
                    QStringLiteral("%1 1 2 3{}4 5 6{}").arg(10 * alinan[size_t(s)]) + QChar(0xFF);
            out.push_back({Acilis, acilis});
        }
        return out;
    }();
    return mesajlar;
}

// The timers the rules armed: the turn display, then the user's clock run out.
void saatler(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    if (m.saatler.Timer11) Timer11_Timer(m, b, o);
    if (m.saatler.Timer12) m.saatler.Timer12 = false; // the user's pass is in the record
    if (m.saatler.Timer7) {
        m.kalanhamlesuresi = 1;
        Timer7_Timer(m, b, o);
    }
}

void yonlendir(KartMasasi& m, const Baglam& b, const Mesaj& k, Olaylar& o)
{
    // The trick end waits 100 ms: the emptied slot of the last card comes first.
    if (m.saatler.Timer8 && k.anahtar != Sil) {
        Timer8_Timer(m, b, o);
        saatler(m, b, o);
    }
    switch (k.anahtar) {
    case Stones:
        oyunkartkontrol(m, b, k.govde, o);
        break;
    case Teklif:
        teklifkontrol(m, b, k.govde, o);
        break;
    case Koz:
        oyunelkartciz(m, b, {}, o);
        kozbelirle(m, b, k.govde, o);
        break;
    case Kart:
        sirakontrol(m, b, k.govde, o);
        break;
    case ElSonu:
        oyuneldondu(m, b, k.govde, 1, o);
        break;
    case Sil:
        kartsil(m, numbers::lead16(k.govde), o);
        break;
    case Acilis:
        oyunherkesineli(m, b, k.govde, {}, o);
        break;
    }
    saatler(m, b, o);
}

void BM_RecordedGameThroughTheRules(benchmark::State& state)
{
    const std::vector<Mesaj>& mesajlar = kayit();
    Baglam b;
    b.oyunturu = 3;
    b.masa = 7;
    int64_t gonderilen = 0;
    for (auto _ : state) {
        KartMasasi m;
        Olaylar o;
        for (const Mesaj& k : mesajlar) {
            o.clear();
            yonlendir(m, b, k, o);
            for (const Olay& x : o)
                gonderilen += x.tur == Olay::Tur::Gonder;
        }
        benchmark::DoNotOptimize(m);
    }
    state.counters["messages/s"] = benchmark::Counter(
        double(state.iterations()) * double(mesajlar.size()), benchmark::Counter::kIsRate);
    state.counters["sent"] = double(gonderilen) / double(state.iterations());
}
BENCHMARK(BM_RecordedGameThroughTheRules)->Unit(benchmark::kMillisecond);

// The dispatcher's card-table entry points carried out by the table management, as
// the program's own actions do; the rest is written down and ignored.
class KartMasasiIslemleri : public RecordingActions
{
public:
    void gamer(const QString& d) override { Module1::gamer(d); }
    void kartmasamesaji(const QString& b, int c) override { Module1::kartmasamesaji(b, c); }
    void masanotu(const QString& b) override { Module1::masanotu(b); }
};

QString anahtarKelime(Anahtar a)
{
    static const char* const kelimeler[] = {"STONES", ":430", ":432", ":434",
                                            ":433",   ":443", ":438"};
    return QLatin1String(kelimeler[a]);
}

// The window's timers that the rules armed, ticked at once as the bare replay does:
// the turn display, then the user's clock run out.
void pencereSaatleri(Form24& w)
{
    if (w.Timer11->isActive()) w.Timer11_Timer();
    if (w.Timer12->isActive()) w.Timer12->stop(); // the user's pass is in the record
    if (w.Timer7->isActive()) {
        w.d.kalanhamlesuresi = 1;
        w.Timer7_Timer();
    }
}

void BM_RecordedGameThroughAnOpenWindow(benchmark::State& state)
{
    const std::vector<Mesaj>& mesajlar = kayit();
    Module1::state() = {};
    Module1::state().benimnick = QStringLiteral("Ben");
    Module1::tableState() = {};
    lobby::tableRecords().masaayar(7, QStringLiteral("Batak,11,1,1,0,0,1,3,0,0,0,"));
    Module1::tableState().koltukdizisi[7] = QStringLiteral("@Ben Ali Veli Can");
    chathooks::hooks().masaPaneliEkle = [](int16_t masa, const QString& html) {
        Module1::masaPenceresi(masa).sohbetEkle(html);
    };
    KartMasasiIslemleri islemler;
    Module1::Dispatcher d(islemler, Module1::state());
    d.mesajisle(QStringLiteral("GAMER7 1"));
    Form24* w = Module1::kartmasalari().al(7).yuklu();
    if (!w) {
        state.SkipWithError("no card window");
        return;
    }
    // The recorded game is whole: the server's own messages, in their keywords.
    std::vector<QString> akis;
    for (const Mesaj& k : mesajlar)
        akis.push_back(anahtarKelime(k.anahtar) + QStringLiteral(" 7 ") + k.govde);
    for (auto _ : state) {
        for (size_t i = 0; i < akis.size(); ++i) {
            // The trick end waits 100 ms: the emptied slot of the last card comes first.
            if (w->Timer8->isActive() && mesajlar[i].anahtar != Sil) {
                w->Timer8_Timer();
                pencereSaatleri(*w);
            }
            d.mesajisle(akis[i]);
            pencereSaatleri(*w);
        }
        QCoreApplication::processEvents();
    }
    state.counters["messages/s"] = benchmark::Counter(
        double(state.iterations()) * double(mesajlar.size()), benchmark::Counter::kIsRate);
    Module1::masaPencereleriniBosalt();
}
BENCHMARK(BM_RecordedGameThroughAnOpenWindow)->Unit(benchmark::kMillisecond);

// Baseline: the same bodies cut at their blanks, nothing else.
void BM_BareSplitOfTheGame(benchmark::State& state)
{
    const std::vector<Mesaj>& mesajlar = kayit();
    for (auto _ : state) {
        qsizetype alanlar = 0;
        for (const Mesaj& k : mesajlar)
            alanlar += QStringView(k.govde).split(u' ').size();
        benchmark::DoNotOptimize(alanlar);
    }
    state.counters["messages/s"] = benchmark::Counter(
        double(state.iterations()) * double(mesajlar.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareSplitOfTheGame)->Unit(benchmark::kMillisecond);

struct Durum {
    std::vector<int> el, yer;
    int kingoyunu;
};

const std::vector<Durum>& rastgele()
{
    static const std::vector<Durum> durumlar = [] {
        std::mt19937 rng(52);
        std::vector<Durum> out;
        for (int i = 0; i < 2000; ++i) {
            std::vector<int> deste(52);
            std::iota(deste.begin(), deste.end(), 1);
            std::shuffle(deste.begin(), deste.end(), rng);
            Durum d{{deste.begin(), deste.begin() + 13},
                    {deste.begin() + 13, deste.begin() + 13 + int(rng() % 4)},
                    int(rng() % 11)};
            std::sort(d.el.begin(), d.el.end());
            out.push_back(std::move(d));
        }
        return out;
    }();
    return durumlar;
}

// Every card of a random King hand checked against a random trick and contract.
void BM_LegalityOfEveryCard(benchmark::State& state)
{
    Baglam b;
    b.oyunturu = 6;
    KartMasasi m;
    m.oyundevam = true;
    m.koz = 2;
    Olaylar o;
    int64_t yasal = 0, kartlar = 0;
    for (auto _ : state) {
        for (const Durum& d : rastgele()) {
            m.elkartlari.fill(0);
            std::copy(d.el.begin(), d.el.end(), m.elkartlari.begin() + 1);
            m.yerdekikartlar.fill(-1);
            std::copy(d.yer.begin(), d.yer.end(), m.yerdekikartlar.begin() + 1);
            m.kingoyunu = int16_t(d.kingoyunu);
            for (int slot = 1; slot <= 13; ++slot) {
                m.kartgonderildi = false;
                m.gonderilenkart = 0;
                o.clear();
                yasal += oyunyerekartat(m, b, slot, 1, o);
                ++kartlar;
            }
        }
    }
    state.counters["cards/s"] = benchmark::Counter(double(kartlar), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(yasal);
}
BENCHMARK(BM_LegalityOfEveryCard)->Unit(benchmark::kMillisecond);

// Baseline: a plain sort of the same hands.
void BM_PlainSortOfTheHands(benchmark::State& state)
{
    std::vector<int> el;
    int64_t kartlar = 0;
    for (auto _ : state) {
        for (const Durum& d : rastgele()) {
            el.assign(d.el.rbegin(), d.el.rend());
            std::sort(el.begin(), el.end());
            benchmark::DoNotOptimize(el.data());
            kartlar += 13;
        }
    }
    state.counters["cards/s"] = benchmark::Counter(double(kartlar), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainSortOfTheHands)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
