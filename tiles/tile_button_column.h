#pragma once

// The tile-table window's column of seventeen buttons (Flatbutton2(0..16)) and the
// start and continue handshakes that the table management drives through it: which
// button works for a player and for a watcher and when, the messages they send, the
// buttons they disable, the kick guard, the owner test and the meeting-mode layout.

#include "cards/button_column.h"
#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace tiles
{

// The column's indexes.
enum Dugmeler {
    baslatDugmesi = 0,
    devamDugmesi = 1,
    davetDugmesi = 2,
    molaDugmesi = 3,
    yardimDugmesi = 4,
    yazbozDugmesi = 5,
    cikDugmesi = 6,
    otoSeriDugmesi = 7,
    otoCiftDugmesi = 8,
    atDugmesi = 9,
    geriAlDugmesi = 10,
    geriToplaDugmesi = 11,
    renkDugmesi = 12,
    toplantiDugmesi = 13,
    titresimDugmesiNo = 14,
    esimEliDugmesiNo = 15,
    pasDugmesi = 16,
};

// What a press leaves to the window after the state's changes and the messages.
enum class DugmeIsi {
    Yok,
    PuanTablosu, // 5: the score frame shown, or hidden when it shows
    Cik,         // 6: the window asked to close (the server decides)
    Yardim,      // 4: the help page "/nasiloynanir.asp" on the web host
    Renk,        // 12: the colour dialog; its colour becomes the window's
    At,          // 9: the kick: masadanAtilabilir, then the message
    Davet,       // 2: the invitation list
    OtoSeri,     // 7: the automatic runs, then no tile selected
    OtoCift,     // 8: the automatic pairs, then no tile selected
    GeriAl,      // 10: the last laid tile back
    GeriTopla,   // 11: the tiles laid this turn back
    Pas,         // 16: the domino pass
};

struct Dugme : Tepki {
    DugmeIsi is = DugmeIsi::Yok;
    bool toplanti = false;  // 13: the meeting mode toggled first
    std::vector<int> kapat; // buttons disabled
};

// Form20.Flatbutton2_Click: a press of button `index` that is `etkin` (a disabled
// button does nothing). A watcher has only 4, 5, 6, 9, 12 and 13. `sahip`: a member
// row reads exactly "@" and the nick as typed at the login.
Dugme Flatbutton2_Click(TasMasasi& m, int index, bool etkin, bool sahip);

// The kick is refused only while a hand runs, and then as at the card tables: to a
// player below staff while a staff member is online.
bool masadanAtilabilir(int ikon, bool yoneticiVar, bool oyundevam);

// A member row reads "@" followed by the nick (letter case as `cs` says).
bool sahipSatiri(const QStringList& satirlar, const QString& nick, Qt::CaseSensitivity cs);

// The start and continue handshakes.
struct Akis : Tepki {
    std::vector<int> ac;                // buttons enabled, their texts in the nudge colour
    std::vector<int> kapat;             // buttons disabled
    std::optional<bool> timer2, timer4; // a timer started (true) or stopped (false)
    int bas = -1;                       // "Bot": the button pressed afterwards
};
// Form20.oyunyonetimkontrol: 1 ":410", 2 ":411", 3 ":412", 4 ":413".
Akis oyunyonetimkontrol(int k);
// Timer2, ten seconds after ":410": "Başlat" usable, ":796", sound 104.
Akis Timer2_Timer(bool bot);
// Timer4, ten seconds after ":412" (or Enter in the chat input): "Devam" usable.
// `onikidenBekleme`: the wait is the one ":412" started and ":413" has not cancelled;
// its end sends ":796" (the table's nudge buttons light for the others), once, before
// "Bot" presses "Devam". A wait that only Enter started sends nothing.
Akis Timer4_Timer(bool bot, bool onikidenBekleme);

// The meeting mode of the chat panel: Picture3 in pixels, the rest in twips inside
// it. The height of Picture3 tells the mode: 146 is the normal layout.
inline constexpr cards::ToplantiDuzeni tasNormalDuzen{537, 146, 1815, 1800, 1800};
inline constexpr cards::ToplantiDuzeni tasToplantiDuzeni{72, 610, 8775, 8760, 8760};
inline constexpr const cards::ToplantiDuzeni& tasToplantiModu(int picture3Yukseklik)
{
    return picture3Yukseklik == tasNormalDuzen.picture3Yukseklik ? tasToplantiDuzeni
                                                                 : tasNormalDuzen;
}

} // namespace tiles
