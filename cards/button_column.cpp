// The button column and the game-flow signals.
#include "cards/button_column.h"

#include "cards/turn_clock.h"

namespace cards
{

// 5, 6 and 9 are returned before the watcher test, so they work for everyone. 4 gives Yardim to
// both, and the second switch has no case for it.
DugmeIsi Flatbutton1_Click(KartMasasi& m, const Baglam& b, int index, bool davetizni_, Olaylar& o)
{
    switch (index) {
    case 5:
        return DugmeIsi::PuanTablosu;
    case 6:
        return DugmeIsi::Cik;
    case 9:
        return DugmeIsi::At;
    default:
        break;
    }
    const DugmeIsi is = index == 4 ? DugmeIsi::Yardim : DugmeIsi::Yok;
    if (m.seyirci) return is;
    switch (index) {
    case 0:
        o.gonder(QStringLiteral(":450"));
        // Disables "Başlat" and starts Timer2, whose handler sends START once and stops itself.
        m.dugmeler[0] = false;
        m.saatler.Timer2 = true;
        break;
    case 1:
        o.gonder(QStringLiteral("RESUME"));
        m.dugmeler[1] = false;
        m.saatler.Timer4 = false;
        break;
    case 2:
        // The invitation list opens only for the owner and only between games.
        if (davetizni_ && !m.oyundevam) return DugmeIsi::Davet;
        break;
    case 3:
        // A break is allowed once, on the own turn during play; the used flag keeps a second press
        // from sending.
        if (!m.molakullanildi && m.sirabende && m.oyundevam) {
            m.kalanhamlesuresi = 180;
            o.gonder(QStringLiteral("MOLA"));
            m.molakullanildi = true;
            m.dugmeler[3] = false;
        }
        break;
    case 7:
        if (!m.oyundevam) {
            // Only between games; the button is disabled after sending.
            o.gonder(QStringLiteral(":790 %1").arg(b.masa));
            m.dugmeler[7] = false;
        }
        break;
    case 8:
        o.gonder(QStringLiteral(":794 %1").arg(b.masa));
        break;
    case 10:
        return DugmeIsi::ToplantiModu;
    default:
        break;
    }
    return is;
}

bool masadanAtabilir(int ikon, bool yoneticiVar)
{
    // For example, icon 31 may kick with staff online, while icon 20 may kick only when
    // yoneticiVar is false.
    const bool yetkili = ikon <= 10 || ikon == 31 || ikon == 32 || ikon == 41 || ikon == 42;
    return yetkili || !yoneticiVar;
}

bool davetizni(const QStringList& uyeler, const QString& benimnick)
{
    for (const QString& satir : uyeler)
        if (QStringView(satir)
                .sliced(std::min<qsizetype>(1, satir.size()))
                .compare(benimnick, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void oyunyonetimkontrol(KartMasasi& m, const Baglam& b, int k, Olaylar& o)
{
    switch (k) {
    case 1:
        m.dugmeler[0] = true;
        // A bot presses "Başlat" itself as soon as it is enabled.
        if (m.bot) Flatbutton1_Click(m, b, 0, false, o);
        break;
    case 2:
        m.dugmeler[0] = false;
        m.saatler.Timer2 = false;
        break;
    case 3:
        m.saatler.Timer4 = true;
        break;
    case 4:
        m.dugmeler[1] = false;
        m.saatler.Timer4 = false;
        break;
    default:
        break;
    }
}

void Timer2_Timer(KartMasasi& m, Olaylar& o)
{
    o.gonder(QStringLiteral("START"));
    m.saatler.Timer2 = false;
}

void Timer4_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    // Re-enables "Devam" and sends ":796"; a bot then presses "Devam" itself.
    m.dugmeler[1] = true;
    m.saatler.Timer4 = false;
    o.gonder(QStringLiteral(":796"));
    if (m.bot) Flatbutton1_Click(m, b, 1, false, o);
}

void oyundurdur(KartMasasi& m, const Baglam& b, int k, Olaylar& o)
{
    if (k == 1) {
        m.sirabende = false;
        m.oyundevam = false;
        o.gizle(Kontrol::Label3);
        m.saatler.Timer7 = false;
    } else if (k == 2) {
        if (m.asama == Oyun) o.goster(Kontrol::Label6, 7);
        m.oyundevam = true;
        // Backgammon (12) uses Timer5 instead of the turn display.
        if (b.oyunturu != 12)
            sirabelirt(m, b, m.siradakikoltuk, o);
        else
            m.saatler.Timer5 = true;
    }
}

void startkontrol(KartMasasi& m, Olaylar& o)
{
    o.ekle(Olay::Tur::MasaTemizle);
    m.yersirasi = 0;
}

} // namespace cards
