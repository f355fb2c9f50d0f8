#pragma once

// The card-table window's button column and the game-flow signals: which buttons
// work for a player and a watcher, their messages, the kick guard, the owner test,
// the start and continue handshakes with their timers, stop and resume, the new-hand
// reset and the meeting-mode layout.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QStringList>
#include <QStringView>
#include <optional>

namespace cards
{

// What a press of the column leaves to the window after the rules' steps.
enum class DugmeIsi {
    Yok,
    PuanTablosu,  // 5: the score frame shown and raised
    Cik,          // 6: the window asked to close (the server decides)
    Yardim,       // 4: the help page "/nasiloynanir.html" on the web host
    At,           // 9: the kick: masadanAtabilir, then masadanAtMesaji
    Davet,        // 2: the invitation list
    ToplantiModu, // 10: the meeting layout toggled
};

// Form24.Flatbutton1_Click: index 0..10. A watcher has only 4, 5, 6 and 9. `davetizni`
// is the owner test of the member list. "Mola" sets the card clock to 180 seconds
// (the window sets the backgammon clock alike when it reports Mola's message sent).
DugmeIsi Flatbutton1_Click(KartMasasi& m, const Baglam& b, int index, bool davetizni, Olaylar& o);

// The kick guard: staff icons (up to 10, 31, 32, 41, 42) may always kick, everyone
// else only while no staff member is online.
bool masadanAtabilir(int ikon, bool yoneticiVar);
inline constexpr char16_t atmaReddi[] = u"Yöneticiler Varken Masadan Oyuncu Atamazsınız";

// The kick of the member row `satir` ("@" before the owner): "KXMASA <id> <nick>
// <table>"; nothing for an empty row. `kullaniciid` gives the nick's user id.
template <typename F>
std::optional<QString> masadanAtMesaji(QString satir, int16_t masa, F&& kullaniciid)
{
    if (satir.startsWith(u'@')) satir.remove(0, 1);
    if (satir.isEmpty()) return std::nullopt;
    return QStringLiteral("KXMASA ") + kullaniciid(satir) + u' ' + satir + u' ' +
           QString::number(masa);
}

// Form24.davetizni: a member row, without its first character, is the own nick
// (letter case aside).
bool davetizni(const QStringList& uyeler, const QString& benimnick);

// Form24.oyunyonetimkontrol: 1 ":410", 2 ":411", 3 ":412", 4 ":413".
void oyunyonetimkontrol(KartMasasi& m, const Baglam& b, int k, Olaylar& o);
// Timer2 (10 s after "Başlat"): "START". Timer4 (10 s after ":412"): "Devam" and ":796".
void Timer2_Timer(KartMasasi& m, Olaylar& o);
void Timer4_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

// Form24.oyundurdur: 1 stops play ("STPGAME"), 2 resumes it ("DEVAM"): the turn shown
// again, or at backgammon (type 12) the go-on timer Timer5 started.
void oyundurdur(KartMasasi& m, const Baglam& b, int k, Olaylar& o);

// Form24.startkontrol: the trick picture cleared, its rows counted from 0.
void startkontrol(KartMasasi& m, Olaylar& o);

// The meeting mode's layout of the chat panel (pixels for Picture3, twips inside it).
struct ToplantiDuzeni {
    int picture3Ust, picture3Yukseklik, chatwebYukseklik, text2Ust, command5Ust;
};
inline constexpr ToplantiDuzeni normalDuzen{520, 145, 1815, 1800, 1800};
inline constexpr ToplantiDuzeni toplantiDuzeni{88, 577, 8295, 8280, 8280};
// The layout a press gives, from the panel's top now (88 means the mode is on).
inline constexpr const ToplantiDuzeni& toplantiModu(int picture3Ust)
{
    return picture3Ust == toplantiDuzeni.picture3Ust ? normalDuzen : toplantiDuzeni;
}

} // namespace cards
