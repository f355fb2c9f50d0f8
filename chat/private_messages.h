#pragma once

// The rules of the private-message windows, apart from any window: the header's
// statistics and titles, the ignore and allow buttons, the sending rules, the
// incoming body, the HTML of every line a private pane shows, the complaint's cut of
// the pane, the peer's small pictures and the peer's web pages.

#include <QString>
#include <QStringView>
#include <QUrl>
#include <cstdint>
#include <optional>

namespace ozel
{

// ---- Texts ---------------------------------------------------------------------------

inline const QString kapandiMetni = QStringLiteral("Konuşma penceresi kapandı...");
inline const QString gozardiEt = QStringLiteral("Gözardı Et");
inline const QString gozardiEtme = QStringLiteral("Gözardı Etme");
inline const QString izinVer = QStringLiteral("İzin Ver");
inline const QString izinVerme = QStringLiteral("İzin Verme");
inline const QString titresimMetni = QStringLiteral("Size Titreşim Gönderdi..");
inline const QString ikiKisiMetni =
    QStringLiteral("Aynı anda iki kişiye özel mesaj istegi gönderemezsiniz");
inline const QString kayitEtiketi = QStringLiteral(" Özel ");
inline const QString kayitNotu = QStringLiteral("Masaüstüne, özel mesajlaşma kaydı alındı !");
// Our own notice while the managers' complaint window is not part of the program.
inline const QString sikayetYokMetni = QStringLiteral("Şikayet penceresi şu anda kullanılamıyor.");

// ---- The header ----------------------------------------------------------------------

// "[Nick : " + nick + "]"; the top-list opener and incoming lines add one blank.
QString baslik(const QString& nick, bool bosluklu);

// Which column of the rating table: the user-list opener's or an incoming line's.
enum class Taraf { Liste, Gelen };

// The statistics rows of a peer with these counts. The total counts 64-bit, so no
// count the user table holds can overflow it; a total of 0 reads as 1.
struct Istatistik {
    int64_t toplam = 1;
    int64_t kazandi = 0; // percentages, the fraction dropped
    int64_t kaybetti = 0;
    int64_t yarim = 0;
    std::optional<QString> unvan; // the rating title; none leaves the label alone

    QString kazandiSatiri() const;  // "Kazandığı : %" + percentage
    QString kaybettiSatiri() const; // "Kaybettiği : %" + ...
    QString yarimSatiri() const;    // "Yarım Bıraktığı : %" + ...
};
Istatistik istatistik(int64_t kazandigi, int64_t yarimbiraktigi, int64_t kaybettigi, Taraf taraf);

// ---- The ignore and allow buttons ------------------------------------------------------

// One button's state: enabled, and the caption to write (none keeps the caption).
struct Dugme {
    bool etkin = false;
    std::optional<QString> baslik;
};
struct Dugmeler {
    Dugme gozardi; // Command6(0)
    Dugme izin;    // Command6(1)
};
// What the openers and every incoming chat line set, by the user's own "Özel Mesajlar
// Açık" and the peer's `gozardi`.
Dugmeler dugmeKurali(bool ozelAcik, int gozardi);
// What every activation of the window sets, by "Özel Mesajlar Açık" alone.
Dugmeler etkinlesmeKurali(bool ozelAcik);

// One click of the ignore (0) or allow (1) button in its present caption.
struct EngelAdimi {
    QString notMetni;   // the private line sent to the peer
    QString yeniBaslik; // the button's caption afterwards
    QString komut;      // ":335 " or ":336 ", the id follows
    int gozardi = 0;    // the peer's new `gozardi`
};
// None for a caption that has no row (the click does nothing).
std::optional<EngelAdimi> engelAdimi(int dugme, QStringView baslik);

// ---- Sending ---------------------------------------------------------------------------

// The typed text made ready to send: the smiley table, carriage returns removed, and
// the gold-only codes removed for a user without gold.
QString gonderilecek(const QString& yazilan, bool gold);

// What one send does, in order: the blue notice, the echo, the closed line, the send.
struct Gonderim {
    bool hicbiri = false;      // nothing at all: an empty text or one with a line break at an end
    bool maviNot = false;      // "Özel mesajlarınız kapalı..." before anything else
    bool yanki = false;        // the text as an own line
    bool kapaliSatiri = false; // ": Özel mesajlar kapalı"
    bool gonder = false;       // the "PRIVMSG" goes out and the input empties
};
// `b1` marks a notice of the window's own (never echoed); `izinBasligi` is the allow
// button's present caption; `yetkili` that the user has the staff menus.
Gonderim gonderimKurali(QStringView metin, bool b1, bool ozelAcik, QStringView izinBasligi,
                        int ozelkapali, int ozelizin, bool yetkili);

// "PRIVMSG " + id + " " + nick + " " + the styled text. Neither the nick nor any field
// can carry a terminator or a separator of its own.
QString privmsg(const QString& id, const QString& nick, const QString& font, const QString& size,
                int32_t renk, const QString& metin);

// ---- Incoming bodies ---------------------------------------------------------------------

// An incoming body: the sender's nick up to the first blank (the whole body when there
// is none), and behind it what the kind carries.
struct Gelen {
    QString nick;
    QString kalan; // everything behind the nick's blank
    int32_t renk = 0;
    QString metin; // the text behind the third separator (kalan when there is none)
};
// None for a body without a nick; kinds 1, 3 and 4 also need something behind it.
std::optional<Gelen> gelenAyir(QStringView body, int kind);

// ---- The pane's lines ----------------------------------------------------------------------

// The head and text of a peer's chat line (kind 1): his rank icon and nick, then the
// text escaped, with emoticons (at most five animated), broken for the private pane
// and bold-flagged (only "0" and "1" trim the text; any other last character leaves
// it as broken).
QString gelenSatiri(const Gelen& g, int ikon, const QString& host);

// Form10.ozelmesaj: a line of the user's own side from "nick bicimlimetin", with the
// user's own icon and gold mark (bold for any gold). None when the line does not read.
std::optional<QString> kendiSatiri(QStringView gelenmesaj, int kendiIkon, int kendiGold,
                                   const QString& host);
// "nick font 0xFF size 0xFF colour 0xFF text", what the echo and the buzz line render.
QString satirMetni(const QString& nick, const QString& font, const QString& size, int32_t renk,
                   const QString& metin);

// The system lines, in the user's own nick colour.
QString ayrilmaSatiri(const QString& nick, int32_t kendiRenk);
QString kapatmaSatiri(int32_t kendiRenk);
QString engelSatiri(const QString& nick, int32_t kendiRenk);
QString kapaliSatiri(int32_t kendiRenk);
QString maviNot();

// The conversation pane after it loaded its empty page (eleven line breaks), and after
// the clear button (nine).
QString bosSayfa();
QString temizSayfa();

// ---- Complaints ------------------------------------------------------------------------------

// The end of a conversation for a complaint: the pane's HTML cut at every line break,
// the last eleven pieces, each followed by "<br>".
QString sikayetMetni(QStringView govde);

// ---- Pictures and pages -----------------------------------------------------------------------

// The peer's rank picture (0 for none) and kind picture (0 for none) in the window's
// own list, by his list icon number.
struct IkonResimleri {
    int rutbe = 0;
    int tur = 0;
};
IkonResimleri ikonResimleri(int ikon);

// The peer's picture page, with the time of day so no cached copy shows.
QUrl resimSayfasi(const QString& host, const QString& kimlik, const QString& saat);
// The peer's profile page.
QUrl profilSayfasi(const QString& host, const QString& kimlik);

// ---- The scrolling caption ----------------------------------------------------------------------

// Form10.captions: ten blanks and the caption.
QString kayanBaslik(const QString& capt);
// One tick: the caption without its first character, or the whole text again.
QString kaydir(const QString& shown, const QString& kayanbaslik);

} // namespace ozel
