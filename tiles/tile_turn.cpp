/*
 * Turn rules of the tile table: marking whose turn it is, the discard with its checks and the
 * messages it queues, reading the server's turn and pile bodies, the indicator click that either
 * shows the indicator or claims a finish, and the small tiles of a finished hand. Each rule
 * changes TasMasasi itself and returns a result for the window to carry out. sirakontrol hands the
 * next seat to sirabelirt, so the turn flag, the clock and the move time are all set there.
 * oyunyanatasat reads the turn's lays in serialanim and ciftalanim before it clears them.
 */
#include "tiles/tile_turn.h"

#include "tiles/tile_codes.h"
#include "tiles/tile_fields.h"
#include "tiles/tile_meld_checks.h"
#include "tiles/tile_rack_rules.h"

namespace tiles
{

namespace
{

int sonrakiKoltuk(int koltuk)
{
    // Seat 4 wraps to 1.
    return koltuk + 1 == 5 ? 1 : koltuk + 1;
}

// The screen position 1..4 of a seat from the wire, 0 for a seat outside 1..4.
int konumu(const TasMasasi& m, int koltuk)
{
    if (koltuk < 1 || koltuk > 4) return 0;
    return oyuncusirasi(koltuk, m.benimkoltuk);
}

// Counts the cells holding a code above 0, over the first satirlar rows and the first hucreler
// cells of each row.
template <typename Alan> int taslar(const Alan& alan, int satirlar, int hucreler)
{
    int n = 0;
    for (int r = 0; r < satirlar; ++r)
        for (int c = 0; c < hucreler; ++c)
            n += alan[size_t(r)][size_t(c)] > 0;
    return n;
}

QString ret(const char16_t* yazi)
{
    return QString::fromUtf16(yazi);
}

// A tile code from the wire that has a picture (1..54), else no tile.
int resimliTas(std::optional<int> kod)
{
    // A missing field becomes 0, which counts as no tile.
    return tiles::resimliTas(kod.value_or(0));
}

} // namespace

// Any level other than 1..3 gives nothing, and sirabelirt then leaves kalanhamlesuresi as it was.
std::optional<int> hamleSuresi(int seviye, int oyunturu)
{
    switch (seviye) {
    case 1:
        return oyunturu == dominoTuru ? 30 : 50;
    case 2:
        return 20;
    case 3:
        return 10;
    default:
        return std::nullopt;
    }
}

SiraGosterimi sirabelirt(TasMasasi& m, int koltuk)
{
    m.siradakikoltuk = int16_t(koltuk);
    SiraGosterimi g;
    const int p = konumu(m, koltuk);
    // siradakikoltuk is still stored, while sirabende and the clock keep their values.
    if (p == 0) return g; // nobody: the labels reset, "Sıra Sizde" hidden
    g.vurgulanan = p - 1;
    g.sesler.push_back(102);
    // If another seat has the turn, or the user is a spectator, the turn flag is cleared and the
    // clock stopped, and only sound 102 plays.
    if (p != 1 || m.seyirci) {
        m.sirabende = false;
        m.saatcalisiyor = false;
        return g;
    }
    g.sirasizde = true;
    g.parlat = true;
    g.sesler.push_back(104);
    m.sirabende = true;
    // turbasitoplam keeps the points line as it was when the turn began; the discard compares
    // against it to decide whether to show the line.
    m.turbasitoplam = m.puansatiri;
    if (m.oyundevam) m.saatcalisiyor = true;
    if (const auto s = hamleSuresi(m.otooynaseviyesi, m.oyunturu)) m.kalanhamlesuresi = int16_t(*s);
    return g;
}

bool yanTasKullanilmadi(const TasMasasi& m)
{
    int kopya = 0;
    for (int i = 1; i <= rafSlotu; ++i)
        kopya += m.iskarta[size_t(i)] == m.yandantas;
    // The side tile counts as unused while the rack still holds exactly yandantassayisi copies of
    // it. For example, with a count of 2, two copies left means unused, one copy means used, and
    // none means it left the rack.
    return kopya > 0 && kopya == m.yandantassayisi;
}

AtisSonucu oyunyanatasat(TasMasasi& m)
{
    AtisSonucu s;
    const int tas = seciliTas(m);
    const int tur = m.oyunturu;
    auto reddet = [&](const char16_t* yazi) {
        s.uyari = ret(yazi);
        return s;
    };

    // Nothing left to draw: the draw counts as made.
    if (!m.yerdencekti && !m.yandanaldi && m.iskarta[size_t(ortaSlot)] <= 0) m.yerdencekti = true;
    if (!m.yerdencekti && !m.yandanaldi) {
        s.yanipsonme = true;
        return reddet(u"Yerden Taş Çekmediniz");
    }

    const bool sonTas = iskartasontaskontrol(m);
    bool ceza = false;
    // Each failed check below returns only a notice and changes nothing else; the first failure
    // wins.
    if (yuzbirVeyaElliBir(tur)) {
        const bool acilan =
            taslar(m.serialanim, seriSatiri, 14) + taslar(m.ciftalanim, ciftSatiri, 2) > 0;
        if (!acilan && m.yandanaldi) return reddet(u"Yandan Taş Çektiyseniz Açmak Zorundasınız");
        if (acilan && m.yandanaldi && yanTasKullanilmadi(m))
            return reddet(u"Yandan Aldığınız Taşı Kullanmak Zorundasınız");
        if (oyuntashatakontrol(m)) return reddet(dizilimHatasiYazisi);
        if (!sonTas && !m.acildi && m.acmaturu > 0)
            return reddet(u"Eliniz Açmıyor Taşları Geri Toplayın");
        // Throwing a tile that can still be laid is accepted, but it draws a penalty message.
        if (!sonTas && tasislekkontrol(m, tas)) {
            s.uyari = ret(u"Yere İşlek Taş Attınız");
            ceza = true;
        }
    } else if (okeyVeyaBanko(tur)) {
        if (tas == m.yandantas && m.yandanaldi) return reddet(u"Yandan Aldığınız Taşı Atamazsınız");
        if (tas == m.okeykodu) {
            s.uyari = ret(u"Yere Okey Attınız");
            ceza = true;
        }
    }

    // A pending gathering penalty and a discard penalty each send their own ":778", so one discard
    // can send two.
    if (m.toplamacezasi) {
        s.gonder(QStringLiteral(":778"));
        m.toplamacezasi = false;
    }
    if (ceza) s.gonder(QStringLiteral(":778"));

    s.kabul = true;
    m.sirabende = false;
    m.saatcalisiyor = false;
    // The next seat is by seat number, not screen position.
    const int sonraki = sonrakiKoltuk(m.benimkoltuk);

    if (!sonTas) {
        m.oncekiacildi = m.acildi;
        // One pass over the pattern: the pile count is the server's text, and a "%0" in
        // it must not take the place of a field that follows.
        s.gonder(QStringLiteral(":771 %1 %2 %3 %4 %5 %6 %7")
                     .arg(m.masanumarasi, QString::number(m.benimkoltuk), QString::number(sonraki),
                          m.ortasayisikopya, QString::number(tas),
                          iskartataspuanlari(m.iskarta, m.secilislot, m.okeykodu),
                          QString::number(m.acmaturu)));
        s.gonder(QStringLiteral(":792 ") + m.masanumarasi + u' ' +
                 m.oyuniskartasonhali(m.secilislot));
        m.yandanaldi = false;
        m.yerdencekti = false;
        m.acilansayisi = 0;
        m.iskratkayit(3);
        m.puansatirigorunur = true;
        if (tur == 11) {
            const BankoSonucu b = bankooyunu(m.iskarta, m.secilislot, m.okeykodu, 1);
            s.gonder(QStringLiteral(":777 ") + QString::number(b.sonuc));
            s.cezaYazisi = b.yazi();
        }
        // The points line stays visible only if it differs from the one taken at the start of the
        // turn.
        m.puansatirigorunur = m.puansatiri != m.turbasitoplam;
    }

    // The turn's lays are final now.
    const int laid = taslar(m.serialanim, seriSatiri, 14) + taslar(m.ciftalanim, ciftSatiri, 2);
    for (auto& satir : m.serialanim)
        satir.fill(0);
    for (auto& satir : m.ciftalanim)
        satir.fill(0);
    for (auto& kayit : m.alinanokeyler)
        kayit[17] = 0;
    m.sonacilanturu = m.sonacilansatir = m.sonacilansutun = -1;
    m.sonacilanokeyyuzu = false;
    m.toplamacezasi = false;

    if (sonTas && yuzbirVeyaElliBir(tur)) {
        // Example: in 101 with pairs opened (acmaturu 2), the okey thrown last, no other seat
        // opened and 21 tiles laid, the score is 2 × -101 × 2 × 2 = -808.
        int carpan = tas == m.okeykodu ? 2 : 1;
        bool kimseAcmadi = true;
        for (int p = 1; p <= 3; ++p)
            kimseAcmadi = kimseAcmadi && m.acmaturleri[size_t(p)] == 0;
        if (kimseAcmadi && laid == 21) carpan *= 2;
        const int taban = tur == 8 ? -101 : -51;
        s.gonder(QStringLiteral(":776 %1 %2").arg(m.acmaturu * taban * carpan).arg(tas));
        return s;
    }
    // tasinir is set for every accepted discard except a final one in 101 or 51.
    s.tasinir = true;
    return s;
}

AtisBildirimi sirakontrol(TasMasasi& m, QStringView govde)
{
    AtisBildirimi b;
    const auto alan = govdeAlanlari(govde);
    // With fewer than four fields nothing changes; with four or five fields only the centre counts
    // are updated.
    if (alan.size() < 4) return b;
    m.ortasayisi = alan[3].toString();
    m.ortasayisikopya = m.ortasayisi;
    if (alan.size() < 6) return b;

    const auto koltuk = alanSayisi(alan, 0);
    const int p = koltuk ? konumu(m, *koltuk) : 0;
    if (p > 0) {
        // An opened kind outside 0..2 is ignored.
        if (const auto acma = alanSayisi(alan, 5); acma && *acma >= 0 && *acma <= 2)
            m.acmaturleri[size_t(p - 1)] = int16_t(*acma);
        const int tas = resimliTas(alanSayisi(alan, 2));
        b.yigin = YiginDegisimi{p, tas};
        // Position 4's discard becomes the side tile in slot 41 and in yandantas.
        if (p == 4) {
            m.yandantas = int16_t(tas);
            m.iskarta[size_t(yanTasSlotu)] = int16_t(tas);
        }
    }
    const int sonraki = alanSayisi(alan, 1).value_or(0);
    // The centre slot holds the next tile only when the turn passes to the user; the check sonraki
    // >= 1 stops a benimkoltuk of 0 from matching a missing seat.
    m.iskarta[size_t(ortaSlot)] =
        int16_t(sonraki == m.benimkoltuk && sonraki >= 1 ? resimliTas(alanSayisi(alan, 4)) : 0);
    b.sira = sirabelirt(m, sonraki);
    return b;
}

TasIslemi oyuntasislemleri(TasMasasi& m, QStringView govde, int tur)
{
    TasIslemi s;
    const auto alan = govdeAlanlari(govde.trimmed());
    const auto koltuk = alanSayisi(alan, 0);
    const auto n = alanSayisi(alan, 1);
    if (!koltuk || !n) return s;
    if (tur == 1) {
        m.ortasayisi = QString::number(*n);
        return s;
    }
    const int p = konumu(m, *koltuk);
    if (p == 0) return s;
    // A seat takes from the pile of the previous position, so 1 takes from 4, 2 from 1, 3 from 2
    // and 4 from 3.
    const int alinan = p == 1 ? 4 : p - 1; // the pile the seat takes from
    if (tur == 2) {
        // Kind 2 empties that pile's top, kind 3 puts code n on it if n has a picture, and kind 4
        // records an opened kind from 0 to 2.
        s.yigin = YiginDegisimi{alinan, 0};
        s.ses111 = true;
    } else if (tur == 3 && resimliTas(n) != 0) {
        s.yigin = YiginDegisimi{alinan, *n};
        s.ses111 = true;
    } else if (tur == 4 && *n >= 0 && *n <= 2) {
        m.acmaturleri[size_t(p - 1)] = int16_t(*n);
    }
    return s;
}

GostergeSonucu gostergeyeTikla(TasMasasi& m)
{
    GostergeSonucu s;
    const int tur = m.oyunturu;
    if (tur == dominoTuru) return s;
    if (!m.sirabende) {
        s.uyari = QStringLiteral("Sira Sizde Değil");
        return s;
    }
    if (yuzbirVeyaElliBir(tur)) {
        s.yereAt = seciliTas(m) > 0;
        return s;
    }
    if (!okeyVeyaBanko(tur)) return s;
    // The tile to show or to throw is a rack tile.
    if (m.secilislot < 1 || m.secilislot > rafSlotu) return s;
    const int tas = m.iskarta[size_t(m.secilislot)];
    // The indicator is one below the okey within its 13-code colour. For example, okey 1 gives 13
    // and okey 14 gives 26.
    int gosterge = m.okeykodu - 1;
    if (gosterge == 0 || gosterge == 13 || gosterge == 26 || gosterge == 39) gosterge += 13;
    // Selecting the indicator tile only shows it and skips the finish check.
    if (tas == gosterge) {
        s.gonder(QStringLiteral(":775 ") + QString::number(tas));
        return s;
    }
    const int sonuc = oyunelbittikontrol(m.iskarta, m.secilislot, m.okeykodu);
    if (sonuc == 0) {
        s.uyari = QString::fromUtf16(perleriDizinYazisi);
        return s;
    }
    // bitirdi lets a hand be claimed only once.
    if (m.bitirdi) return s;
    m.bitirdi = true;
    m.saatcalisiyor = false; // the hand is claimed: no automatic play after it
    s.gonder(QStringLiteral(":739 ") + oyuniskartataslari(m.iskarta, m.secilislot));
    // Banko scores the finish kind times -50 (seven pairs gives -100); Okey sends 1 or 2 as it is.
    s.gonder(QStringLiteral(":776 %1 %2").arg(tur == 11 ? sonuc * -50 : sonuc).arg(tas));
    return s;
}

Tepki biteneltas(QStringView govde)
{
    Tepki t;
    t.temizle.push_back(2);
    int sutun = 0;
    bool bosluk = false; // a gap may follow a drawn tile
    for (const QStringView parca : govdeAlanlari(govde.trimmed())) {
        const auto kod = alanSayisi({parca}, 0);
        // Unreadable parts and codes above bosHucre are skipped.
        if (!kod || *kod > bosHucre) continue;
        if (*kod > 0) {
            t.ciz(2, sutun++, 0, *kod);
            t.tasSesi(110);
            bosluk = true;
        } else if (*kod == 0 && bosluk) {
            ++sutun;
            bosluk = false;
        }
    }
    return t;
}

Tepki kazananiskarta(QStringView govde)
{
    Tepki t;
    const auto alan = govdeAlanlari(govde);
    // Every part that a blank follows; the text after the last blank is not read.
    for (qsizetype i = 0; i + 1 < alan.size(); ++i) {
        int kod = 0;
        // The first part that is not a number ends the drawing.
        if (!guarded([&] { kod = numbers::whole16(alan[i]); })) break;
        // Part i is drawn in column i + 1, so column 0 stays empty.
        if (kod > 0 && kod <= bosHucre) t.ciz(2, int(i) + 1, 0, kod);
    }
    return t;
}

} // namespace tiles
