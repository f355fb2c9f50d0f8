#pragma once

// Laying tiles on the table in "101" and "51": the runs area and the pairs area as the
// user fills them within his turn (by click or by the automatic opening), taking laid
// tiles back ("Geri Al", "Geri Topla"), the server's laid-tile messages (":780",
// ":781", ":785", ":786") and where the small tiles stand on the two pictures (twips).
//
// Every operation keeps each of the user's tiles in exactly one place: a rack slot
// 1..40 or a cell of his this-turn copy (serialanim, ciftalanim); an okey taken from
// the table by laying its tile is recorded in alinanokeyler until it goes back.

#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"

#include <QPoint>
#include <QRect>

namespace tiles
{

// Where the small tile of a cell stands (Form20.kucuktasciz): area 2 the runs area
// Picture2, area 3 the pairs area Picture1; and its cell of the strip Picture8.
QRect kucukTasYeri(int sutun, int satir, int alan);
QRect kucukTasKaynagi(int kod);

// The cell and row of a click on the runs area, the half and pair row of a click on
// the pairs area, and the cursors that follow the mouse over them.
struct AlanYeri {
    int hucre = 0;
    int satir = 0;
};
AlanYeri seriAlaniYeri(int x, int y);
AlanYeri ciftAlaniYeri(int x, int y);
QPoint seriImleci(int x, int y);
QPoint ciftImleci(int x, int y);

// Picture2_MouseDown and Picture1_MouseDown in 101 and 51 (dominoes go to
// dominoalankontrol): lay the selected tile where the click points.
Tepki seriAlaninaTikla(TasMasasi& m, int x, int y, bool solTus);
Tepki ciftAlaninaTikla(TasMasasi& m, int x, int y, bool solTus);

// Form20.serialankontrol and Form20.ciftalankontrol: lay the selected rack tile into
// runs row `satir` (the clicked cell picks the end for an okey) or pair row `satir`.
Tepki serialankontrol(TasMasasi& m, int hucre, int satir);
Tepki ciftalankontrol(TasMasasi& m, int yarim, int satir);

// "Otomatik Seri Aç" and "Oto. Çift Aç" (Form20.oyunotoseriackontrol,
// Form20.oyunotociftackontrol): lay every run and set, or every pair, that the rack
// holds in neighbouring slots, in one ":780". As when laying by hand, the rack's last
// tile is never laid: the search stops before it, takes back the attempt in hand and
// reports the rows kept so far.
Tepki oyunotoseriackontrol(TasMasasi& m);
Tepki oyunotociftackontrol(TasMasasi& m);

// "Geri Al" (Form20.oyunsontasialkontrol) and "Geri Topla"
// (Form20.oyungeritoplakontrol).
Tepki oyunsontasialkontrol(TasMasasi& m);
Tepki oyungeritoplakontrol(TasMasasi& m);

// Whether a tile of the user's own lays of this turn lies in either area.
bool kendiTasiVar(const TasMasasi& m);

// Form20.yereacilantaslar: kind 1 ":780", 2 ":781", 3 ":785", 4 ":786"; the body after
// the table number: seat, opened kind, area, then cell, row and tile per tile.
Tepki yereacilantaslar(TasMasasi& m, QStringView govde, int tur);

} // namespace tiles
