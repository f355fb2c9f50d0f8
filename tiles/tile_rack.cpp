/*
 * Moves tiles between rack slots, the side tile, the centre pile and the own discard slot, keeping
 * iskarta and cevrik in step and collecting sounds, notices and server messages in a RafSonucu.
 * Image1_MouseDown turns two clicks into one iskartahareket call. That call checks the slots and
 * the turn, asks oyunyantascekti or oyunyertascekti with 1 before the move, and records with 2
 * only after tekAdim or araya succeeded. Command1_Click returns a taken side tile while no own
 * laid tile stands on the table.
 */
#include "tiles/tile_rack.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_laying.h"

namespace tiles
{

namespace
{

bool yanVeyaOrta(int s)
{
    return s == yanTasSlotu || s == ortaSlot;
}

bool bosVar(const TasMasasi& m, int ilk, int son)
{
    for (int i = ilk; i <= son; ++i)
        if (m.iskarta[size_t(i)] <= 0) return true;
    return false;
}

QString rafYazisi(const TasMasasi& m)
{
    return QStringLiteral(":792 ") + m.masanumarasi + u' ' + m.oyuniskartasonhali();
}

// ":773" for the side tile now in the rack.
void yanTasAlindi(TasMasasi& m, int kod, RafSonucu& r)
{
    r.gonder(QStringLiteral(":773 %1 %2 %3 %4")
                 .arg(m.masanumarasi)
                 .arg(m.benimkoltuk)
                 .arg(oncekiKoltuk(m.benimkoltuk))
                 .arg(kod));
    if (kod == m.okeykodu) r.uyari = QStringLiteral("Yerden Okey Aldınız");
}

// ":772" with the pile count after the draw, which the hidden copy of the count
// (Label9) keeps from now on.
void ortadanCekildi(TasMasasi& m, int kod, RafSonucu& r)
{
    // The message carries one less than the count parsed from the hidden copy, which then stores
    // it: a copy of "48" sends and keeps "47".
    double kalan = 0;
    guarded([&] { kalan = numbers::leadingValue(m.ortasayisikopya); });
    const QString sayi = QString::number(qint64(kalan) - 1);
    r.gonder(QStringLiteral(":772 %1 %2 %3 %4")
                 .arg(m.masanumarasi)
                 .arg(m.benimkoltuk)
                 .arg(sayi)
                 .arg(kod));
    m.ortasayisikopya = sayi;
    if (kod == m.okeykodu) r.uyari = QStringLiteral("Okey Çektiniz");
}

void koy(TasMasasi& m, int slot, int kod)
{
    m.iskarta[size_t(slot)] = int16_t(kod);
    m.cevrik[size_t(slot)] = 0; // a tile put anywhere shows its own face
}

// Form20.iskartaresim: one tile from s to t; false when it did not move.
bool tekAdim(TasMasasi& m, int s, int t, RafSonucu& r)
{
    if (s <= 0 || t <= 0) return false;
    // Only an occupied rack slot refuses a single move; targets past rafSlotu are not checked for
    // a tile.
    if (t <= rafSlotu && m.iskarta[size_t(t)] > 0) return false;
    const int kod = m.iskarta[size_t(s)];
    if (s == yanTasSlotu) yanTasAlindi(m, kod, r);
    if (s == ortaSlot) ortadanCekildi(m, kod, r);
    // The discard check decides; its notices and messages are kept even when it refuses and
    // nothing moves.
    if (t == atilanSlot) {
        const AtisSonucu atis = oyunyanatasat(m);
        r.ekle(atis);
        r.atis = atis;
        if (!atis.tasinir) return false;
    }
    koy(m, t, kod);
    koy(m, s, 0);
    return true;
}

// The tile of s into the occupied slot t of the rack: the row's tiles between t and
// the nearest gap move one slot aside, towards the gap.
bool araya(TasMasasi& m, int s, int t, RafSonucu& r)
{
    const int R = ustSiraSonu(m), E = rafSonu(m);
    const bool ustBos = bosVar(m, 1, R), altBos = bosVar(m, R + 1, E);
    const bool sUst = s >= 1 && s <= R, sAlt = s > R && s <= E;
    if ((yanVeyaOrta(s) || sAlt) && !ustBos) return false;
    if ((yanVeyaOrta(s) || sUst) && !altBos) return false;

    const int kod = m.iskarta[size_t(s)];
    // The source is emptied first so that a tile moved within its own row leaves its gap for the
    // shift. The gap is sought from t towards the row's end, then towards its start: with slots
    // 5..7 full and 8 empty, a tile put into 5 sends 5, 6, 7 to 6, 7, 8.
    koy(m, s, 0);
    const int ilk = t <= R ? 1 : R + 1;
    const int son = t <= R ? R : E;
    int bosluk = 0;
    for (int g = t; g <= son && !bosluk; ++g)
        if (m.iskarta[size_t(g)] <= 0) bosluk = g;
    if (bosluk) {
        for (int k = bosluk - 1; k >= t; --k)
            koy(m, k + 1, m.iskarta[size_t(k)]);
    } else {
        for (int g = t; g >= ilk && !bosluk; --g)
            if (m.iskarta[size_t(g)] <= 0) bosluk = g;
        if (!bosluk) { // cannot happen: taking the tile out left a gap
            koy(m, s, kod);
            return false;
        }
        for (int k = bosluk + 1; k <= t; ++k)
            koy(m, k - 1, m.iskarta[size_t(k)]);
    }
    koy(m, t, kod);
    // The take and draw messages go out only once the tile is in the rack.
    if (s == yanTasSlotu) yanTasAlindi(m, kod, r);
    if (s == ortaSlot) ortadanCekildi(m, kod, r);
    return true;
}

} // namespace

int ustSiraSonu(const TasMasasi& m)
{
    return m.oyunturu == dominoTuru ? 12 : 20;
}

int rafSonu(const TasMasasi& m)
{
    return m.oyunturu == dominoTuru ? 24 : rafSlotu;
}

RafSonucu Image1_MouseDown(TasMasasi& m, int slot, Tus tus)
{
    RafSonucu r;
    if (m.seyirci || slot < 1 || slot > ortaSlot) return r;
    const int kod = m.iskarta[size_t(slot)];
    if (tus == Tus::Sol) {
        // A second click moves and clears the selection whatever the outcome; at dominoes a second
        // click past rafSlotu is ignored and keeps the selection.
        if (slot == m.secilislot) {
            m.secilislot = 0;
        } else if (m.secilislot != 0) {
            if (m.oyunturu == dominoTuru && slot > rafSlotu) return r;
            r = iskartahareket(m, m.secilislot, slot);
            m.secilislot = 0;
            if (slot == atilanSlot && r.atis && r.atis->kabul) {
                m.otooynaseviyesi = 1;
                m.kalanhamlesuresi = 50;
            }
        } else if (kod > 0) {
            m.secilislot = int16_t(slot);
            r.sesler.push_back(110);
        }
    } else if (tus == Tus::Sag && slot <= rafSlotu && kod > 0) {
        // A tile whose face shows is turned over (cevrik takes its code) with sound 111; a turned
        // one is shown again with 110.
        const bool yuzuAcik = m.gorunenYuz(slot) == kod;
        m.cevrik[size_t(slot)] = int16_t(yuzuAcik ? kod : 0);
        r.sesler.push_back(yuzuAcik ? 111 : 110);
    }
    return r;
}

RafSonucu iskartahareket(TasMasasi& m, int s, int t)
{
    RafSonucu r;
    if (s < 1 || s > ortaSlot || t < 1 || t > ortaSlot) return r;
    r.sesler.push_back(110);
    if (s <= atilanSlot && t == yanTasSlotu) {
        r.uyari = QStringLiteral("Geri Bırak Tuşunu Kullanın");
        return r;
    }
    // The pile slot is never a target and the discard slot never a source; the side and pile tiles
    // cannot go straight to the discard, nor the pile tile to the side slot.
    if (t == ortaSlot || s == atilanSlot || m.iskarta[size_t(s)] <= 0) return r;
    if ((t == atilanSlot && yanVeyaOrta(s)) || (s == ortaSlot && t == yanTasSlotu)) return r;
    if ((t == atilanSlot || yanVeyaOrta(s)) && !m.sirabende) {
        r.uyari = QString::fromUtf16(siraSizdeDegil);
        return r;
    }
    // Permission is asked before the move so that a refused take leaves the slots untouched.
    if (yanVeyaOrta(s)) {
        if (!m.oyundevam) return r;
        if (s == yanTasSlotu && !oyunyantascekti(m, 1, r)) return r;
        if (s == ortaSlot && !oyunyertascekti(m, 1, r)) return r;
    }
    // A target past the rack's end (the discard, or slots 25..40 at dominoes) or an empty slot
    // takes a single move; an occupied rack slot takes the tile in with its row shifted.
    const bool tasindi =
        (t > rafSonu(m) || m.iskarta[size_t(t)] <= 0) ? tekAdim(m, s, t, r) : araya(m, s, t, r);
    if (!tasindi) return r;
    if (s == yanTasSlotu) oyunyantascekti(m, 2, r);
    if (s == ortaSlot) oyunyertascekti(m, 2, r);
    r.tasindi = true;
    return r;
}

bool oyunyantascekti(TasMasasi& m, int islem, RafSonucu& r)
{
    if (m.yerdencekti) {
        r.uyari = QStringLiteral("Yerden Taş Çekmişseniz Yandan Taşı Alamazsınız");
        return false;
    }
    if (islem != 2) return true;
    r.geriBirak = true;
    m.yandanaldi = true;
    m.iskarta[size_t(yanTasSlotu)] = 0;
    // Copies of the side tile's code now in the rack, duplicates included.
    int kopya = 0;
    for (int i = 1; i <= rafSlotu; ++i)
        kopya += m.iskarta[size_t(i)] == m.yandantas;
    m.yandantassayisi = int16_t(kopya);
    r.gonder(rafYazisi(m));
    return true;
}

bool oyunyertascekti(TasMasasi& m, int islem, RafSonucu& r)
{
    if (m.yandanaldi) {
        r.uyari = QStringLiteral("Yandan Taş Aldıysanız Yerden Taş Çekemezsiniz");
        return false;
    }
    if (islem != 2) return true;
    m.yerdencekti = true;
    // Every picture follows its slot's code, so no slot shows a tile it does not hold
    // and nothing is left to match up after the draw.
    r.gonder(rafYazisi(m));
    return true;
}

RafSonucu Command1_Click(TasMasasi& m)
{
    RafSonucu r;
    if (m.yandantas == 0) return r;
    if (!m.sirabende || !m.oyundevam) {
        r.uyari = QString::fromUtf16(siraSizdeDegil);
        return r;
    }
    if (!m.yandanaldi) {
        r.geriBirak = false;
        return r;
    }
    if (kendiTasiVar(m)) {
        r.uyari = QStringLiteral("Elinizi Toplamadan Taşı Geri Bırakamazsınız");
        return r;
    }
    // The first rack slot holding the side tile's code gives it up; when none holds it, a notice
    // is returned and nothing changes.
    int slot = 0;
    for (int i = 1; i <= rafSlotu && !slot; ++i)
        if (m.iskarta[size_t(i)] == m.yandantas) slot = i;
    if (!slot) {
        r.uyari = QStringLiteral("Taşı Iskartaya Aldıktan Sonra Geri Bırak");
        return r;
    }
    m.iskarta[size_t(yanTasSlotu)] = m.yandantas;
    koy(m, slot, 0);
    m.yandanaldi = false;
    r.geriBirak = false;
    r.gonder(QStringLiteral(":774 %1 %2 %3 %4")
                 .arg(m.masanumarasi)
                 .arg(m.benimkoltuk)
                 .arg(oncekiKoltuk(m.benimkoltuk))
                 .arg(m.yandantas));
    r.gonder(rafYazisi(m));
    return r;
}

} // namespace tiles
