#pragma once

// A player's new points ("MAPUAN", "ZAPUAN"): the body, the credit that the user's
// own rise earns, when the points fixer asks for a reset, and the member-list icon of
// the player's kind and points bracket.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tables
{

// The body: the table number (0 when it does not read as a whole 16-bit number), the
// nick and the points text; nothing without two blanks.
struct PuanBildirimi {
    int16_t masa = 0;
    QString nick;
    QString puan;
};
std::optional<PuanBildirimi> puanBildirimi(QStringView body);

// The credit one update adds for the user's own points: the rise from the old to the
// new points when both read as whole numbers and the rise fits 16 bits; else none.
std::optional<int16_t> krediArtisi(QStringView eskiPuan, QStringView yeniPuan);

// The points fixer asks for a reset ("ZEROLA") of points that read as a whole number
// below 1500, and only for a player who is online (a known, non-zero id); the request
// itself is lobby::zerola.
bool sifirlamaGerekir(QStringView puan, int32_t kullaniciid);

// The member-list icon: the base of the player's list icon (1 for the odd rank
// icons, 2 for the even ones, the icon itself otherwise) plus 2, 4 or 6 by the
// points above 3000, 4499 and 5999.
int puanIkonu(int ikon, QStringView puan);

} // namespace tables
