#pragma once

// What the card-table window shows of its table's settings record
// (Form24.masaozellikleri): the settings labels, and which of the bid label, the bury
// button, the backgammon panel and the partner's-hand button the game type shows.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace cards
{

struct KartMasaAyari {
    // Label5(0) .. Label5(6); Label5(6) is unset for a game type without a name
    // (the label keeps what it shows).
    std::array<std::optional<QString>, 7> label5;
    bool teklifEtiketi = true;      // Label6(6) "Teklif : "
    std::optional<bool> gomeButonu; // Arbutton1 "Yere Göm": shown (4, 5), hidden (12)
    bool tavlaPaneli = false;       // Frame8 shown (12)
    bool esimEli = false;           // Flatbutton1(8) "Eşimin Eli": Batak with partners
};

// Nothing for table 0 or a table without a record.
std::optional<KartMasaAyari> kartMasaAyari(int masa, QStringView kayit);

} // namespace cards
