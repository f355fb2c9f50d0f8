#pragma once

// Dominoes on the tile-table window: the hand's penalty, the pass and the automatic
// move, laying a domino at either end of the line with the snake's geometry (twips on
// the board Picture2), the replay of the others' moves (":779") and the line rebuilt
// from ":783".

#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"
#include "tiles/tile_turn.h"

#include <QRect>
#include <QString>
#include <optional>

namespace tiles
{

// The most moves one hand brings: each of the 28 dominoes laid, and after each the
// other three seats passing at most once before someone lays again (four passes in a
// row end the hand). The move log keeps no more than this, the newest.
inline constexpr int enCokDominoHamlesi = 28 * 4;

// Form20.dominoelpuan: every domino of rack slots 1..24 adds its pips, 0-0 adds 20.
struct DominoCezasi {
    int ceza = 0;
    int sayi = 0;
    QString metin() const { return QString::number(ceza) + u' ' + QString::number(sayi); }
    QString yazi() const { return QStringLiteral("Ceza: ") + QString::number(ceza); } // Label5(8)
};
DominoCezasi dominoelpuan(const std::array<int16_t, 51>& iskarta);

// One domino painted on Picture2: `tur` is the drawing kind 1..6 at the point (x, y);
// `yuksekOnce` picks the strips with the high pip count first (dominotasresim2).
struct DominoCizimi {
    int kod = 0;
    int tur = 0;
    int x = 0;
    int y = 0;
    bool yuksekOnce = false;
    bool operator==(const DominoCizimi&) const = default;
};
// Where a drawing lands: standing 360 x 720 twips, lying 720 x 360.
QRect dominoYeri(const DominoCizimi& c);
// The part of its strip: standing strips cut 360 x 720 at (kod - 1) * 360, lying ones
// 720 x 360 at (kod - 1) * 720.
QRect dominoKaynagi(const DominoCizimi& c);

struct DominoSonucu : Tepki {
    std::vector<DominoCizimi> dominolar;
    int bosaltilanSlot = 0; // an own move: that rack slot is emptied, Shape2 hidden
};

// Form20.dominoalankontrol: lays `kod` at the end that x chooses (left up to 3800 or
// on an empty line, right beyond); `kendi` for the user's own move, which is sent.
DominoSonucu dominoalankontrol(TasMasasi& m, int x, int y, int kod, bool kendi);

// Form20.dominooyunkontrol: 1 the "Pas" button, 2 the automatic move of the clock.
DominoSonucu dominooyunkontrol(TasMasasi& m, int tur);

// Form20.dominosirakontrol: ":779" from the server. `kayit` is the body for the move
// log List1 (the window puts the time and " : " before it); the backs of the next seat
// (its screen position 2..4) show `arkaSayisi` of seven.
struct DominoBildirimi : DominoSonucu {
    QString kayit;
    int arkaKonumu = 0;
    int arkaSayisi = 7;
    std::optional<SiraGosterimi> sira;
};
DominoBildirimi dominosirakontrol(TasMasasi& m, QStringView govde);

// Form20.dominosirakontrol2: ":783", the line rebuilt from its pairs of cell and
// domino (an empty body: an empty board for a new hand).
DominoSonucu dominosirakontrol2(TasMasasi& m, QStringView govde);

// The drawings of the line as it lies, for a board drawn again (a window built again on
// the table's state); the state is not changed.
std::vector<DominoCizimi> dominoCizimleri(const TasMasasi& m);

} // namespace tiles
