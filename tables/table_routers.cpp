/*
 * Routes the server's table messages. masaBildirimi splits off the table number, then each router
 * filters its code range, gets the table's window through the supplied getter and calls the member
 * that the code maps to with the rest of the body. The order of steps matters: codes with no
 * action return before the body is parsed or a window is got. The card router also asks ayrildi
 * before the getter, so answering messages for a left table create nothing.
 */
#include "tables/table_routers.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"

namespace tables
{

MasaBildirimi masaBildirimi(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) throw StepFailure("table message without its table number");
    // lead16 reads and rounds the number before the blank. The rest may be empty when the body
    // ends at the blank.
    return {numbers::lead16(body.left(blank)), body.mid(blank + 1).toString()};
}

bool kartMesajiCevaplayabilir(int kod)
{
    switch (kod) {
    case 1:  // "STONES"
    case 2:  // ":430"
    case 3:  // ":432"
    case 4:  // ":433"
    case 5:  // ":434"
    case 12: // ":439"
    case 15: // ":442"
        return true;
    default:
        return false;
    }
}

void kartmasamesaji(QStringView body, int kod, const KartMasasiAl& pencere,
                    const MasadanAyrildi& ayrildi)
{
    // Only codes 1 to 19 act, except 8 and 9. Returning here means even a malformed body does not
    // fail for these codes.
    if (kod < 1 || kod > 19 || kod == 8 || kod == 9)
        return; // ":480" and ":437" change nothing, not even the registry
    const MasaBildirimi b = masaBildirimi(body);
    // An empty ayrildi, the default, skips the left-table test entirely.
    if (ayrildi && kartMesajiCevaplayabilir(kod) && ayrildi(b.masa)) return;
    KartMasasiHedefi& w = pencere(b.masa);
    const QString& r = b.kalan;
    switch (kod) {
    case 1:
        w.oyunkartkontrol(r);
        break;
    case 2:
        w.teklifkontrol(r);
        break;
    case 3:
        // The draw member gets an empty text; only kozbelirle receives the rest of the body, and
        // it runs after the draw.
        w.oyunelkartciz(QString());
        w.kozbelirle(r);
        break;
    case 4:
        w.oyuneldondu(r, 1);
        break;
    case 5:
        w.sirakontrol(r);
        break;
    case 6:
        // The rest of the body is not used for this code.
        w.cntvisiblekontrol(4);
        break;
    case 7:
        w.oyunoyunabasla();
        break;
    case 10:
        w.oyunherkesineli(r);
        break;
    case 11:
        w.gomukartlarial(r);
        break;
    case 12: {
        // The game type in settings field 8 chooses the action: "1", "2" and "4" score the hand,
        // "3" and "5" start the game again, and any other type does nothing, although the window
        // has already been got.
        const QString tur = Module4::masaayaralani(b.masa, 8);
        if (tur == u"1" || tur == u"2" || tur == u"4")
            w.oyunelpuanhesap();
        else if (tur == u"3" || tur == u"5")
            w.oyunoyunabasla();
        break;
    }
    case 13:
        w.timer13Baslat();
        break;
    case 14:
        w.kingoyunturu(r);
        break;
    case 15:
        w.kingoyunturleri(r);
        break;
    case 16:
        // The card slot is read from the rest of the body and can fail as StepFailure.
        w.kartsil(numbers::lead16(r));
        break;
    case 17:
        w.kozbilgileri(r);
        break;
    case 18:
        // Codes 18 and 19 share one member, told apart by mode 1 or 2.
        w.eslikagitlari(r, 1);
        break;
    case 19:
        w.eslikagitlari(r, 2);
        break;
    default:
        break;
    }
}

void tasmasamesaji(QStringView body, int kod, const TasMasasiAl& pencere)
{
    // The tile router has no left-table filter; every code in range gets its window.
    if (kod < 1 || kod > 18 || kod == 11) return; // no keyword carries code 11
    const MasaBildirimi b = masaBildirimi(body);
    TasMasasiHedefi& w = pencere(b.masa);
    const QString& r = b.kalan;
    switch (kod) {
    case 1:
        w.oyuntasdiz(r);
        break;
    case 2:
    case 3:
    case 4:
        // Codes 2 to 4 become kinds 1 to 3.
        w.oyuntasislemleri(r, kod - 1);
        break;
    case 5:
        w.sirakontrol(r);
        break;
    case 6:
        w.kazananiskarta(r);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        // Codes 7 to 10 become kinds 1 to 4.
        w.yereacilantaslar(r, kod - 6);
        break;
    case 12:
        w.okeyyerleri(r);
        break;
    case 13:
        w.biteneltas(r);
        break;
    case 14:
        w.iskartataslaridiz(r);
        break;
    case 15:
        w.taslarigeriduzenle();
        break;
    case 16:
        w.dominosirakontrol(r);
        break;
    case 17:
        w.dominosirakontrol2(r);
        break;
    case 18:
        w.potYazisi(r);
        break;
    default:
        break;
    }
}

void tavlamesaji(QStringView body, int kod, const KartMasasiAl& pencere)
{
    // Codes outside 1 to 3 return before parsing, so they create no window.
    if (kod < 1 || kod > 3) return;
    const MasaBildirimi b = masaBildirimi(body);
    KartMasasiHedefi& w = pencere(b.masa);
    switch (kod) {
    case 1:
        w.taslaridiz(b.kalan);
        break;
    case 2:
        w.zarbelirle(b.kalan);
        break;
    case 3:
        w.tavlapuan(b.kalan);
        break;
    default:
        break;
    }
}

} // namespace tables
