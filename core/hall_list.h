#pragma once

// The hall list that the service publishes on its web host: the hall table it fills,
// the parser of one hall line, the two text forms, the three source addresses and the
// rules of handling an arrived page.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <cstdint>
#include <optional>

namespace halllist {

inline constexpr int enBuyukSalon = 200; // hall numbers 0..200

// The hall table, indexed by hall number. An empty name means no hall.
struct HallTable {
    std::array<QString, enBuyukSalon + 1> salonadlari;
    std::array<QString, enBuyukSalon + 1> salondoluluk; // "users/capacity" as listed
    std::array<int32_t, enBuyukSalon + 1> salonportlari{};
    std::array<QString, enBuyukSalon + 1> salonsunuculari;

    bool exists(int n) const { return n >= 0 && n <= enBuyukSalon && !salonadlari[n].isEmpty(); }
    // Empties every entry.
    void clear();
};

// Form6.liste: one hall line "N-Name{}USERS/CAP{}PORT{}HOST" into the table. Each
// field stands alone: one that cannot be cut out or read keeps its old value. A
// number that does not read is hall 0; one outside 0..200 stores nothing. Trailing
// carriage returns and blanks of the port and host are dropped.
void liste(HallTable& table, const QString& line);

// The hall lines of a page text: with line breaks (0xFA counts as one) every line but
// the first; without, every 0xFF record but the first, the text after the last 0xFF
// dropped.
QStringList halls(const QString& text);

// Form7.tektekayit without the window: empties the whole table, then parses each hall.
void rebuild(HallTable& table, const QString& text);

// The number of users: the leading digits of the user text before its first "/",
// 0 when it starts with none.
int userCount(const QString& doluluk);

// Form6.randomsalonsec: the first hall, in number order 0..99, that exists and has
// fewer than 30 users.
std::optional<int> firstFreeHall(const HallTable& table);

// The address of source 1, 2 or 3: the web host's "/salonlar/salonlar2.txt", the
// transaction host's base path with "/salonlar.txt?t=" and a time stamp, or the web
// host's "/salonlar.txt?t=" with it. Invalid for any other source.
QUrl sourceUrl(int source, const QString& websunucusu, const QString& islemsunucusu,
               const QString& stamp);

// The state of the fetch.
struct FetchState {
    int16_t listekaynagi = 1; // 1..3, 4 once every source failed
    bool listebekleniyor = false;
    bool yenilemebasladi = false;
};

// What the login window does with one arrived page, in this order.
struct PageOutcome {
    bool ignored = false;      // no request was pending
    bool rebuildFirst = false; // rebuild the table from the text
    bool requestNext = false;  // then request the next source (listekaynagi already moved)
    bool rebuildAfter = false; // then rebuild from the same text (again)
    bool startRefresh = false; // make sure the page-refresh timer runs
};
PageOutcome onPage(FetchState& state, const QString& text);

} // namespace halllist
