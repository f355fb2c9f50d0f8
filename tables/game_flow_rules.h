#pragma once

// The rules behind the table windows' shared game flow: the body of the flow
// messages, the member-list icons, the notice lines of a new game, a resumed game
// and changed settings, the score labels of a new game, the seating of the four
// names of a table, the welcome text of both windows, and when a partner's request
// for the own hand is answered.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace tables
{

// The body of ":440" .. ":926": trimmed, the table number before the first blank as
// a whole 16-bit number, the rest after it. No blank after trimming, or a first word
// that is not a whole 16-bit number, fails (StepFailure).
struct OyunIslemi {
    int16_t masa = 0;
    QString kalan;
};
OyunIslemi oyunIslemi(QStringView body);

// The icon group of a list icon: the odd rank icons give 1, the even ones 2, any
// other value stays.
int ikonGrubu(int ikon);
// The icon a watcher joining the member list gets (":581"): 9 for the odd group, 10
// for the even one, any other value plus 8.
int izleyiciIkonu(int ikon);
// The icon a new member-list row takes: one of 8 or less is raised by the points
// (by 2 for 3001 to 4499, 4 for 4500 to 5999, 6 from 6000); watchers' stay.
int satirIkonu(int ikon, int puan);
// The member list's hidden sort key: the icon, with 9 in place of 10.
int siraAnahtari(int ikon);

// The notice lines handed to the table notice writer ("ZALERT" bodies). The three
// settings values come from the window's labels, which hold other players' text (the
// table's name, the hands to play): they are escaped.
QString yeniOyunNotu(int16_t masa, const QString& a, const QString& b, const QString& c);
QString devamNotu(int16_t masa);
QString ayarNotu(int16_t masa, const QString& a, const QString& b, const QString& c);

// The totals and the seat score labels of a new game by the partnership label:
// "Herkes Kendine" gives "0" and "Puan: 0", "Eşli" "0/0" and "Puan: 0/0"; any other
// text changes nothing.
struct YeniOyunPuanlari {
    QString toplam;
    QString koltuk;
};
std::optional<YeniOyunPuanlari> yeniOyunPuanlari(QStringView ortaklik);

// One entry of a table's seat string is a player unless it is one of the stand-ins.
bool yerTutucu(QStringView ad);

// The seating of a table (oyunoyuncukontrol): the seat drawn at the bottom (the own
// seat when the own nick is seated, else 1), then for each place 0..3 (bottom,
// right, top, left) the name shown (a single blank for a stand-in) and the name the
// member list receives (with the owner's "@"; empty for a stand-in). A seat string
// with fewer than four entries seats the places it reaches (`yerler`); an empty one
// seats nothing.
struct KoltukPlani {
    int altKoltuk = 1;
    int yerler = 0;
    std::array<QString, 4> ad;
    std::array<QString, 4> listeAdi;
    std::array<int, 4> koltuk{}; // the absolute seat at each place
};
KoltukPlani koltukPlani(QStringView koltukdizisi, const QString& benimNick);

// The welcome text (girismesaji), the notice body after the table number's blank:
// "1" then the HTML. The card window quotes game, partnership and hands; the tile
// window option, game and hands. Escaped as the notices are.
QString kartGirisMesaji(const QString& oyun, const QString& ortaklik, const QString& eller,
                        int yil);
QString tasGirisMesaji(const QString& secenek, const QString& oyun, const QString& eller, int yil);

// Whether a partner's request for the own hand (":794") is answered: only at the
// user's own table, seated as a player, at a partners' table (settings field 5 "1")
// with a hand running. Anything else answers nothing.
bool eliGonder(int16_t masa, int16_t benimmasam, bool seyirci, QStringView esliAlani,
               bool oyundevam);

} // namespace tables
