#pragma once

// The three routers of the server's table messages: the card-table router
// (kartmasamesaji), the tile-table router (tasmasamesaji) and the backgammon relay
// (tavlamesaji). Each cuts the body into the table number and the rest and calls the
// member of the table's window that the message's code names. The windows implement
// the members below; the routers reach them through a getter that creates the
// table's window object on first use.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace tables
{

// A table message's body: the table number, a blank and the rest (possibly empty).
struct MasaBildirimi {
    int16_t masa = 0;
    QString kalan;
};
// The table number is the text before the first blank read as a number and rounded;
// a body without a blank, or a number outside the 16-bit range, fails (StepFailure).
// The number is not checked against 0..500 here: the registry does that.
MasaBildirimi masaBildirimi(QStringView body);

// The card-table window's members that the card router and the backgammon relay call.
class KartMasasiHedefi
{
public:
    virtual ~KartMasasiHedefi() = default;
    virtual void oyunkartkontrol(const QString& metin) = 0;        // "STONES"
    virtual void teklifkontrol(const QString& metin) = 0;          // ":430"
    virtual void oyunelkartciz(const QString& metin) = 0;          // ":432", first
    virtual void kozbelirle(const QString& metin) = 0;             // ":432", then
    virtual void oyuneldondu(const QString& metin, int mod) = 0;   // ":433"
    virtual void sirakontrol(const QString& metin) = 0;            // ":434"
    virtual void cntvisiblekontrol(int panel) = 0;                 // ":435" with 4
    virtual void oyunoyunabasla() = 0;                             // ":436", ":439"
    virtual void oyunherkesineli(const QString& metin) = 0;        // ":438"
    virtual void gomukartlarial(const QString& metin) = 0;         // ":456"
    virtual void oyunelpuanhesap() = 0;                            // ":439"
    virtual void timer13Baslat() = 0;                              // ":481"
    virtual void kingoyunturu(const QString& metin) = 0;           // ":441"
    virtual void kingoyunturleri(const QString& metin) = 0;        // ":442"
    virtual void kartsil(int16_t slot) = 0;                        // ":443"
    virtual void kozbilgileri(const QString& metin) = 0;           // ":444"
    virtual void eslikagitlari(const QString& metin, int mod) = 0; // ":445", ":446"
    virtual void taslaridiz(const QString& metin) = 0;             // ":880"
    virtual void zarbelirle(const QString& metin) = 0;             // ":883"
    virtual void tavlapuan(const QString& metin) = 0;              // ":885"
};

// The tile-table window's members that the tile router calls.
class TasMasasiHedefi
{
public:
    virtual ~TasMasasiHedefi() = default;
    virtual void oyuntasdiz(const QString& metin) = 0;                // "OTONES"
    virtual void oyuntasislemleri(const QString& metin, int tur) = 0; // ":772".. ":774"
    virtual void sirakontrol(const QString& metin) = 0;               // ":771"
    virtual void kazananiskarta(const QString& metin) = 0;            // ":776"
    virtual void yereacilantaslar(const QString& metin, int tur) = 0; // ":780".. ":786"
    virtual void okeyyerleri(const QString& metin) = 0;               // ":795"
    virtual void biteneltas(const QString& metin) = 0;                // ":739"
    virtual void iskartataslaridiz(const QString& metin) = 0;         // ":792"
    virtual void taslarigeriduzenle() = 0;                            // ":782"
    virtual void dominosirakontrol(const QString& metin) = 0;         // ":779"
    virtual void dominosirakontrol2(const QString& metin) = 0;        // ":783"
    virtual void potYazisi(const QString& metin) = 0;                 // ":784": Label14
};

// Getters of a table's window: they check the table number (0..500, else
// StepFailure) and create the window object when its slot is empty.
using KartMasasiAl = std::function<KartMasasiHedefi&(int16_t masa)>;
using TasMasasiAl = std::function<TasMasasiHedefi&(int16_t masa)>;

// The card router's codes whose handling can answer the server: at once (the
// snapshot's ":45x 0", the Pelvat meld score of ":432" and ":439", the first open
// contract that King(Kanlı) takes by itself on ":430" and ":442", a bot's kitty), or
// through the turn display or the trick's end that they start, where a bot chooses
// the trump at once ("STONES", ":430", ":432", ":433", ":434"). The answers
// carry no table number.
bool kartMesajiCevaplayabilir(int kod);

// Whether the user has left a table (he was at it and is no longer): the card router
// then drops the messages that can answer, before any window is got.
using MasadanAyrildi = std::function<bool(int16_t masa)>;

// The routers. A failure (no blank, a bad table number, a failing member) ends the
// router where it happens and reaches the caller as StepFailure. Codes with no
// action, ":480" (8) and ":437" (9) among them, create no window; nor does a message
// that can answer for a table the user has left.
void kartmasamesaji(QStringView body, int kod, const KartMasasiAl& pencere,
                    const MasadanAyrildi& ayrildi = {});
void tasmasamesaji(QStringView body, int kod, const TasMasasiAl& pencere);
void tavlamesaji(QStringView body, int kod, const KartMasasiAl& pencere);

} // namespace tables
