#pragma once

// Rules that read the user's rack as he arranged it: the Okey and Banko finish check,
// the rack text of a finish, the Banko hand penalty and the rack's points, and the two
// numbers that a discard reports about the rack.

#include "tiles/tile_table_model.h"

#include <QString>
#include <optional>

namespace tiles
{

using Raf = std::array<int16_t, 51>;

// The notice of a rack that does not finish.
inline constexpr char16_t perleriDizinYazisi[] = u"Perleri Aralıklı ve Düzgün Dizin";

// Form20.oyunelbittikontrol: 2 seven pairs, 1 at least fourteen tiles in valid runs
// and sets, 0 neither (the window then shows perleriDizinYazisi). The tile in
// `secilislot` (the one to throw) counts as an empty slot. A group is a stretch of
// occupied slots within one rack row; a tile whose code already stands in the stretch
// (the okey aside) stays out of it, and so do tiles past the thirteenth. A run keeps
// one colour; 12-13-1 closes a rising run, 1-13-12 opens a falling one.
int oyunelbittikontrol(const Raf& iskarta, int secilislot, int okeykodu);

// Form20.oyuniskartataslari: the body of ":739": for slots 1..40 other than the
// selected one, a blank and the code; then a blank and the selected slot's code.
QString oyuniskartataslari(const Raf& iskarta, int secilislot);

// Form20.bankooyunu: purpose 1 the hand penalty, purpose 2 the points of the rack's
// valid groups. The selected tile and the side tile (slot 41) count nowhere.
struct BankoSonucu {
    int ceza = 0;      // the penalty (0 for purpose 2)
    int gruplanan = 0; // the points of the accepted groups
    int sonuc = 0;     // what bankooyunu returns for its purpose
    // "Ceza: " and the penalty, for Label5(8).
    QString yazi() const { return QStringLiteral("Ceza: ") + QString::number(ceza); }
};
BankoSonucu bankooyunu(const Raf& iskarta, int secilislot, int okeykodu, int amac);

// Form20.elsayitoplam: the points label beside the rack (Label13 over Image9) while
// "Puan Hesapla" is ticked: shown with the points of the rack's groups until the
// user's laid tiles reach the opening, hidden after. Nothing while it is unticked.
struct PuanEtiketi {
    bool goster = false;
    QString yazi; // Label13's caption when shown
};
std::optional<PuanEtiketi> elsayitoplam(const TasMasasi& m, bool puanHesapla);

// Form20.iskartataspuanlari: "sum okeys" over slots 1..40 but the selected one.
QString iskartataspuanlari(const Raf& iskarta, int secilislot, int okeykodu);

} // namespace tiles
