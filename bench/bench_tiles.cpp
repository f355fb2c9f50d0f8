// The tile rules over a million random racks, per rack: the Okey/Banko finish check,
// the Banko penalty and the meld checks of a discard (layout, işlek and the okey take
// against a laid table), each beside a plain sort of the same racks. The "rack"
// counter is the time of one rack.
//
// A rack is fifteen tiles drawn from the 106 of a game, laid out as a player would:
// sorted, with gaps here and there, the top row first; one of its tiles is the one to
// throw. The racks are made once, the same on every run.
#include "bench_main.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_meld_checks.h"
#include "tiles/tile_rack_rules.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{

constexpr int kRafSayisi = 1'000'000;

struct Raflar {
    std::vector<std::array<uint8_t, 40>> raf;
    std::vector<uint8_t> secili; // slot 1..40 of the tile to throw
    std::vector<uint8_t> okey;
};

const Raflar& raflar()
{
    static const Raflar r = [] {
        Raflar out;
        out.raf.resize(kRafSayisi);
        out.secili.resize(kRafSayisi);
        out.okey.resize(kRafSayisi);
        std::mt19937 rng(1254);
        std::vector<int> torba;
        for (int k = 1; k <= 53; ++k)
            torba.insert(torba.end(), {k, k});
        for (int i = 0; i < kRafSayisi; ++i) {
            std::shuffle(torba.begin(), torba.end(), rng);
            std::array<int, 15> el{};
            std::copy_n(torba.begin(), 15, el.begin());
            std::sort(el.begin(), el.end());
            auto& raf = out.raf[size_t(i)];
            raf.fill(0);
            int slot = 0;
            std::vector<int> dolu;
            for (const int k : el) {
                if (rng() % 4 == 0) ++slot;
                if (slot >= 40) break;
                raf[size_t(slot)] = uint8_t(k);
                dolu.push_back(slot + 1);
                ++slot;
            }
            out.secili[size_t(i)] = uint8_t(dolu[rng() % dolu.size()]);
            out.okey[size_t(i)] = uint8_t(tiles::okeyKodu(1 + int(rng() % 52)));
        }
        return out;
    }();
    return r;
}

void yukle(tiles::Raf& raf, const std::array<uint8_t, 40>& kaynak)
{
    for (int s = 0; s < 40; ++s)
        raf[size_t(s + 1)] = kaynak[size_t(s)];
}

// A table with the melds of a hand in full swing.
tiles::TasMasasi laidTable()
{
    tiles::TasMasasi m;
    m.oyunturu = 8;
    auto seri = [&](int satir, int renk, int ilk, int son) {
        for (int n = ilk; n <= son; ++n)
            m.serialani[size_t(satir)][size_t(n - 1)] = int16_t(renk * 13 + n);
    };
    seri(0, 0, 3, 6);
    seri(1, 1, 9, 13);
    seri(2, 2, 1, 4);
    seri(3, 3, 5, 8);
    for (int renk = 0; renk < 3; ++renk)
        m.serialani[4][size_t(10 - renk)] = int16_t(renk * 13 + 11);
    m.serialani[5][4] = 5;
    m.serialani[5][5] = tiles::okeyYuzu;
    m.serialani[5][6] = 7;
    m.ciftalani[0] = {9, 9};
    m.ciftalani[1] = {tiles::okeyYuzu, 30};
    m.ciftalani[2] = {44, 44};
    return m;
}

// The time of one rack, shown beside the totals.
void perRack(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kRafSayisi);
    state.counters["rack"] = benchmark::Counter(double(state.iterations()) * kRafSayisi,
                                                benchmark::Counter::kIsRate |
                                                    benchmark::Counter::kInvert);
}

// Loads every rack in turn and runs `kural` on it, once per iteration of the state.
template <typename Kural> void herRaf(benchmark::State& state, Kural kural)
{
    const Raflar& r = raflar();
    tiles::Raf raf{};
    int toplam = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRafSayisi; ++i) {
            yukle(raf, r.raf[size_t(i)]);
            toplam += kural(raf, r.secili[size_t(i)], r.okey[size_t(i)]);
        }
        benchmark::DoNotOptimize(toplam);
    }
    perRack(state);
}

void BM_FinishCheck(benchmark::State& state)
{
    herRaf(state, [](const tiles::Raf& raf, int secili, int okey) {
        return tiles::oyunelbittikontrol(raf, secili, okey);
    });
}
BENCHMARK(BM_FinishCheck)->Unit(benchmark::kMillisecond);

void BM_BankoPenalty(benchmark::State& state)
{
    herRaf(state, [](const tiles::Raf& raf, int secili, int okey) {
        return tiles::bankooyunu(raf, secili, okey, 1).sonuc;
    });
}
BENCHMARK(BM_BankoPenalty)->Unit(benchmark::kMillisecond);

void BM_MeldChecks(benchmark::State& state)
{
    const Raflar& r = raflar();
    tiles::TasMasasi m = laidTable();
    int islek = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRafSayisi; ++i) {
            yukle(m.iskarta, r.raf[size_t(i)]);
            m.okeykodu = r.okey[size_t(i)];
            m.secilislot = r.secili[size_t(i)];
            const int tas = tiles::seciliTas(m);
            islek += tiles::oyuntashatakontrol(m);
            islek += tiles::tasislekkontrol(m, tas);
            // The tile dropped on the table's two okey faces.
            islek += tiles::oyunokeyalkontrol(m, 5, 5, 1, tas).hucre;
            islek += tiles::oyunokeyalkontrol(m, 0, 1, 2, tas).hucre;
        }
        benchmark::DoNotOptimize(islek);
    }
    perRack(state);
}
BENCHMARK(BM_MeldChecks)->Unit(benchmark::kMillisecond);

// The baseline: the same racks loaded and sorted.
void BM_PlainSort(benchmark::State& state)
{
    herRaf(state, [](tiles::Raf raf, int, int) {
        std::sort(raf.begin() + 1, raf.begin() + 41);
        return int(raf[40]);
    });
}
BENCHMARK(BM_PlainSort)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
