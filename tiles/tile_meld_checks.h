#pragma once

// The rules of the runs and pairs areas of "101" and "51", read off the table's state:
// where a tile goes in a row or a pair, the kind and points of a row, how the user
// opened and whether the opening is reached, which area he may use, and the three
// checks of the laid melds (the layout, the işlek discard, the okey take). None of
// them changes a grid or the rack; elpuanhesaplakontrol and tatirnokontrol update the
// opening fields only.

#include "tiles/tile_table_model.h"

#include <QString>

namespace tiles
{

inline constexpr int seriSatiri = 27;  // runs rows 0..26
inline constexpr int ciftSatiri = 41;  // pair rows 0..40
inline constexpr int seriHucresi = 13; // runs cells 0..12 (cell 13 only holds an okey)

inline constexpr char16_t dizilimHatasiYazisi[] = u"Taş Diziliminde Hata Var";

// The tile of the selected slot (0 when no slot 1..50 is selected).
int seciliTas(const TasMasasi& m);

// Form20.satirtaskontrol: a cell 0..12 of the runs row holds a tile in either copy.
bool satirtaskontrol(const TasMasasi& m, int satir);
// Form20.satiraynitaskontrol: the code `tas` stands in cells 0..12 of the row.
bool satiraynitaskontrol(const TasMasasi& m, int satir, int tas);
// Form20.satirerkekkontrol: 0 no real tile, 1 run, 2 set; with one real tile `tas`
// (the selected tile) decides.
int satirerkekkontrol(const TasMasasi& m, int satir, int tas);
// Form20.tasuyumkontrol: the cell 0..13 where `tas` goes in the runs row, -1 when it
// does not fit; a row holding only okey faces takes nothing, and the cell given is
// always empty in both copies.
int tasuyumkontrol(const TasMasasi& m, int satir, int tiklananHucre, int tas);
// Form20.casuyumkontrol: the half 0/1 `tas` takes in the pair row, -1 when none.
int casuyumkontrol(const TasMasasi& m, int satir, int tas);

// Form20.satirpuanhesap: the points of the user's own tiles of this turn in the row.
int satirpuanhesap(const TasMasasi& m, int satir, int tas);
// Form20.catirpuanhesap: 1 when the user's pair row is complete for the opening.
int catirpuanhesap(const TasMasasi& m, int satir);
// Form20.elpuanhesaplakontrol: recomputes acildi and the points line (puansatiri).
void elpuanhesaplakontrol(TasMasasi& m, int tas);
// Form20.tatirnokontrol: recomputes acmaturu from this turn's own tiles.
void tatirnokontrol(TasMasasi& m);

// Form20.sericiftkontrol: whether the user may lay into area 1 (runs, row `satir`) or
// area 2 (pairs); a refusal carries its notice.
struct Izin {
    bool verildi = true;
    QString uyari;
};
Izin sericiftkontrol(const TasMasasi& m, int alan, int satir);

// Form20.iskartasontaskontrol: fewer than two tiles are left in rack slots 1..40.
bool iskartasontaskontrol(const TasMasasi& m);

// Form20.oyuntashatakontrol: a runs row holds one or two tiles, or a pair row of the
// table holds one half only.
bool oyuntashatakontrol(const TasMasasi& m);
// Form20.tasislekkontrol: `tas` is the okey or fits a meld on the table.
bool tasislekkontrol(const TasMasasi& m, int tas);
// Form20.oyunokeyalkontrol: the cell (runs) or half (pairs) where `tas` may take the
// place of the okey face there, -1 when not; a faulty layout refuses with its notice
// (the layout notice with a trailing blank).
struct OkeyAlma {
    int hucre = -1;
    QString uyari;
};
OkeyAlma oyunokeyalkontrol(const TasMasasi& m, int hucre, int satir, int alan, int tas);

} // namespace tiles
