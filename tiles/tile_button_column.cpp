/*
 * Turns a press on the button column into a Dugme in three tiers. First come the buttons anyone
 * may use, then the player's buttons that work between turns, then those that need a running hand
 * and the user's turn. Messages go out through Tepki::gonder. Each Dugme lists the buttons it
 * disables, and DugmeIsi names the work left for the window. Only the pause button changes the
 * table state, and the start and continue timer handshakes are built separately.
 */
#include "tiles/tile_button_column.h"

namespace tiles
{

Dugme Flatbutton2_Click(TasMasasi& m, int index, bool etkin, bool sahip)
{
    Dugme d;
    if (!etkin) return d;
    switch (index) {
    case toplantiDugmesi:
        d.toplanti = true;
        break;
    case yazbozDugmesi:
        d.is = DugmeIsi::PuanTablosu;
        return d;
    case cikDugmesi:
        d.is = DugmeIsi::Cik;
        return d;
    case yardimDugmesi:
        d.is = DugmeIsi::Yardim;
        break;
    case renkDugmesi:
        d.is = DugmeIsi::Renk;
        break;
    case atDugmesi:
        d.is = DugmeIsi::At;
        return d;
    default:
        break;
    }
    // A watcher gets nothing past this point.
    if (m.seyirci) return d;
    const QString& masa = m.masanumarasi;
    switch (index) {
    case davetDugmesi:
        // Invitations are offered only between hands and only to the owner.
        if (!m.oyundevam && sahip) d.is = DugmeIsi::Davet;
        return d;
    case baslatDugmesi:
        d.gonder(QStringLiteral("START"));
        d.kapat.push_back(baslatDugmesi);
        return d;
    case devamDugmesi:
        d.gonder(QStringLiteral("RESUME"));
        d.kapat.push_back(devamDugmesi);
        return d;
    case esimEliDugmesiNo:
        d.gonder(QStringLiteral(":794 ") + masa);
        return d;
    case titresimDugmesiNo:
        if (!m.oyundevam) {
            d.gonder(QStringLiteral(":790 ") + masa);
            d.kapat.push_back(titresimDugmesiNo);
        }
        return d;
    default:
        break;
    }
    // The rest need a running hand and the user's turn.
    if (!m.oyundevam || !m.sirabende) return d;
    switch (index) {
    case geriToplaDugmesi:
        d.is = DugmeIsi::GeriTopla;
        break;
    case geriAlDugmesi:
        d.is = DugmeIsi::GeriAl;
        break;
    case otoSeriDugmesi:
        d.is = DugmeIsi::OtoSeri;
        break;
    case otoCiftDugmesi:
        d.is = DugmeIsi::OtoCift;
        break;
    case pasDugmesi:
        d.is = DugmeIsi::Pas;
        break;
    case molaDugmesi:
        // The pause works once: it sets 180 seconds for the move and is then marked as used.
        if (!m.molakullanildi) {
            m.kalanhamlesuresi = 180;
            d.gonder(QStringLiteral("MOLA"));
            m.molakullanildi = true;
        }
        break;
    default:
        break;
    }
    return d;
}

bool masadanAtilabilir(int ikon, bool yoneticiVar, bool oyundevam)
{
    // Between hands anyone may be kicked; during a hand the card tables' rule decides.
    return !oyundevam || cards::masadanAtabilir(ikon, yoneticiVar);
}

bool sahipSatiri(const QStringList& satirlar, const QString& nick, Qt::CaseSensitivity cs)
{
    // A row must equal "@" plus the nick as a whole, not merely contain it.
    const QString aranan = u'@' + nick;
    for (const QString& satir : satirlar)
        if (satir.compare(aranan, cs) == 0) return true;
    return false;
}

Akis oyunyonetimkontrol(int k)
{
    Akis a;
    // 1 starts Timer2 and sends ":450", 2 stops it and disables start, 3 starts Timer4, 4 stops it
    // and disables continue. Any other value changes nothing.
    switch (k) {
    case 1:
        a.timer2 = true;
        a.gonder(QStringLiteral(":450"));
        break;
    case 2:
        a.timer2 = false;
        a.kapat.push_back(baslatDugmesi);
        break;
    case 3:
        a.timer4 = true;
        break;
    case 4:
        a.timer4 = false;
        a.kapat.push_back(devamDugmesi);
        break;
    default:
        break;
    }
    return a;
}

Akis Timer2_Timer(bool bot)
{
    Akis a;
    a.ac.push_back(baslatDugmesi);
    a.gonder(QStringLiteral(":796"));
    a.sesler.push_back(104);
    // The timer fires once and stops itself.
    a.timer2 = false;
    if (bot) a.bas = baslatDugmesi;
    return a;
}

Akis Timer4_Timer(bool bot, bool onikidenBekleme)
{
    Akis a;
    a.ac.push_back(devamDugmesi);
    a.timer4 = false;
    if (onikidenBekleme) a.gonder(QStringLiteral(":796"));
    if (bot) a.bas = devamDugmesi;
    return a;
}

} // namespace tiles
