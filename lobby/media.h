#pragma once

// The rules behind the lobby's radio, the special menu's songs and credits and the
// song player: the pages' addresses, the volume bar's reading, the balance texts,
// the conversion checks and the song list's choices. No window here.

#include "core/connection_state.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

namespace medya
{

// ---- Radio --------------------------------------------------------------------------

// An address the server sets that the client opens as its job (the radio stream,
// the request line): only http and https.
bool acilabilirAdres(const QString& address);

// The radio page "/rd2.php" of the service's own host for a stream and the hall:
// "radyo" and "salon", or only "salon" for an empty stream. The stream is any text the
// page takes ("1.2.3.4:8000", "host:port/path", a full address); it is only a value of
// the query, percent-encoded, so it never changes which page is loaded.
QUrl radyoSayfasi(const QString& host, const QString& yayin, const QString& salon);

// The volume bar: a press y twips below its top edge gives 100 − y/8 (truncated),
// never less than 0.1; more than 100 (a pointer 8 twips or more above the bar) is
// refused.
std::optional<double> sesSeviyesi(double y);
// The value as the page's "Ses" box takes it: a decimal point whatever the locale.
QString sesMetni(double value);

// ---- Credits --------------------------------------------------------------------------

// ":490": game credits, waiting credits and minutes, separated by single blanks. The
// values are stored one by one; a body without its second blank stores the first and
// fails (StepFailure), as does a value that does not read.
void krediBilgisi(Module1::ConnectionState& s, const QString& body);

// "d Gün , h Saat , m Dakika" for a time in minutes.
QString kalmaSuresi(int32_t dakika);

// "Kazanılacak Puan : " and the box's credits / 10; nothing for a box that does not
// read as a number (the label keeps its text).
std::optional<QString> kazanilacakPuan(const QString& kutu);

// "Puana Çevir": the box's new text and either the message to send or the refusal.
struct KrediCevirme {
    QString kutu;
    QString gonderilecek; // empty when refused
    QString ret;          // empty when sent
};
// `gosterilen` is the balance shown beside the box; `anahtar` ":734" or ":732".
KrediCevirme krediCevir(const QString& kutu, const QString& gosterilen, const QString& anahtar);

inline const QString sadeceGold = QStringLiteral("Sadece Gold Uyeler Kullanabilir");
inline const QString enAzBirKredi = QStringLiteral("Puana Çevirmek İçin En Az 1 Kredi Girin");

// ---- Songs ----------------------------------------------------------------------------

inline const QString sanatciOnEki = QStringLiteral("Sanatçı : ");
inline const QString parcaOnEki = QStringLiteral("Parça : ");

// The song list page's address after a choice: the artist's and the song's labels
// ("&op=2": an artist, the song label empty; "&op=3": a song of the artist shown in
// `sanatciEtiketi`; any other page empties both).
struct ListeEtiketleri {
    QString sanatci;
    QString parca;
};
ListeEtiketleri listeSecimi(const QUrl& address, const QString& sanatciEtiketi);

// The player page "/judgebox.php" playing a song: "radyo=" artist "/" song ".mp3",
// artist and song each percent-encoded apart, so neither can reach outside its part.
QUrl sarkiAdresi(const QString& host, const QString& sanatci, const QString& parca);

// A field of a song request (":733") as it travels: "%20" for every blank.
QString istekAlani(QString text);
// The same field read back: blanks again.
QString istekMetni(QString field);

// The TV page of the TV and radio window.
QUrl tvSayfasi(const QString& host);

// The public whois page of the address registry for an IP address ("IPBILGI").
QUrl adresSorgusu(const QString& ip);

// ---- Web windows ----------------------------------------------------------------------

// The browser of the TV and radio window for the window's size (twips): 100 less
// each way; nothing for a size the browser refuses.
std::optional<QSize> tvTarayicisi(QSize pencere);
// The browser of the web-page window: 500 less high, 200 less wide.
std::optional<QSize> webTarayicisi(QSize pencere);

} // namespace medya
