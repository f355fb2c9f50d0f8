#pragma once

// The online-user table: one record per user in the hall (`oyuncukaydi`, 200 at
// most), the user line that describes an arriving user (`kullanicisatiri`), the rank
// code that gives a user's icon and level, and the rules of the getter and the
// setter. The lobby window mirrors it into its user list; everybody else reads it by
// nick.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

namespace lobby {

// ---- Rank code ------------------------------------------------------------------

struct Rutbe {
    int16_t ikon = 0;
    int16_t seviye = 0;
};

// The icon and the level of a three-digit rank code. A code the table does not know
// keeps its own value as the icon and level 0.
Rutbe rutbekodu(int code);
bool rutbeBilinen(int code);
// The badge drawn beside a user's avatar, from the user's icon; 13 draws none (also
// for icons that no rank code gives).
int16_t rozet(int ikon);
// The level's title, or from the hall role for any other level.
QString unvan(int seviye, QStringView yetkisalon);
// Staff ("Op") in the headcount: a level below 9, or no level at all.
bool yoneticiSeviyesi(QStringView seviyeText);

// ---- The user line ----------------------------------------------------------------

inline constexpr int satirTokenSayisi = 14;

// The tokens of a "JOIN" or ":105" body: split at blanks, empty pieces dropped.
QStringList kullaniciTokenlari(QStringView body);

// Token 0 of a user line: the rank code and the nick. Throws StepFailure when the
// code does not read or no nick follows it.
struct SatirBasi {
    int kod = 0;
    QString nick;
};
SatirBasi satirBasi(QStringView token0);

// The key under which the table finds a nick whatever its letter case; the windows
// kept per peer use the same.
QString nickAnahtari(QStringView nick);

// A nick, or a nick's key, as the lobby's indexes keep it. Its hash is a short
// multiply-and-xor over the characters, seeded by the program's hash seed: nicks
// are short, these indexes are looked up for every seat of every table, and the
// general string hash costs several times as much for so few characters.
struct NickText {
    QString text;
    friend bool operator==(const NickText& a, const NickText& b) { return a.text == b.text; }
};
size_t qHash(const NickText& nick, size_t seed) noexcept;

// The key of nickAnahtari, written into a buffer of its own that each call reuses: a
// lookup by nick then allocates nothing. The key it returns holds until the next
// call.
class NickKey
{
public:
    const NickText& of(QStringView nick);

private:
    NickText buffer_;
};

// ---- The record -------------------------------------------------------------------

// Counters and the id are kept 32-bit: a long-standing player's counters and the
// service's ids outgrow 16 bits, and a user must not be lost over it.
struct oyuncukaydi {
    int32_t kazandigi = 0;
    int32_t kaybettigi = 0;
    int32_t yarimbiraktigi = 0;
    int16_t seviye = 0;
    int32_t kullaniciid = 0;
    int16_t gozardi = 0;
    int16_t ikon = 0;
    QString nick; // empty: a free record
    int32_t renk = 0;
    int16_t davetkapali = 0;
    int16_t gold = 0;
    QString yetkisalon;
    int16_t ozelkapali = 0;
    int16_t ozelizin = 0;
    int16_t ozelacik = 0;
    int16_t sirano = 0;
    int16_t avatar = 0;
    int32_t ekistatistik = 0;
};

// Attribute 1..16 of a record as decimal text; empty text outside 1..16.
QString ozellik(const oyuncukaydi& k, int sec);

// The members a user line fills after its head, numbered as the lobby's per-token
// step numbers them (3..12: tokens 3, 4, 5, 7 to 13).
enum SatirAlani : int {
    Kazandigi = 3,
    Yarimbiraktigi = 4,
    Kaybettigi = 5,
    Kullaniciid = 6,
    Davetkapali = 7,
    Gold = 8,
    Yetkisalon = 9,
    Ozelkapali = 10,
    Avatar = 11,
    Ekistatistik = 12,
};
// The per-token step number of user-line token 1..13 (token 6, the colour, has none:
// it goes through the setter).
int satirAlani(int token);

// What the private-message windows do when a user with an open window leaves, and
// their list of nicks (`ozelnickler`); the chat code installs these. Unset: nothing.
struct OzelPencereKancalari {
    std::function<void(const QString& nick)> ozeloyundanayrilma;
    // Empties every `ozelnickler` entry equal to the nick ignoring letter case.
    std::function<void(const QString& nick)> ozelnickSil;
    // Empties all `ozelnickler` entries.
    std::function<void()> ozelnickleriTemizle;
};
OzelPencereKancalari& ozelPencereKancalari();

// The setter's argument: a nick, one blank and a decimal value. Mode 1 cuts the
// rank code off the nick. Throws StepFailure for a missing blank or a value that
// does not read or fit (32-bit colour for modes 0 and 1, 16-bit for 2 to 6).
struct AyarCagrisi {
    QString nick;
    int32_t deger = 0;
};
AyarCagrisi ayarCagrisi(QStringView kimisil, int is1);

class OnlineUsers {
public:
    static constexpr int kapasite = 200;
    static constexpr int halkaBoyu = 2001;

    OnlineUsers();

    // Record 0..200; record 0 never holds a user.
    const oyuncukaydi& kayit(int index) const;

    // Index of the first record with the nick, letter case ignored; 0 for none.
    int onlineuserozellik(QStringView nick) const;
    // Index of the first record with the nick exactly; 0 for none.
    int bul(QStringView nick) const;
    // onlineuserozellik for a nick already folded with nickAnahtari.
    int onlineuserozellikAnahtarla(const NickText& key) const;
    // Attribute `sec` of the first record with the nick, letter case ignored; "0"
    // for a nick nobody holds, empty text outside 1..16.
    QString onlineuserozellik2(QStringView nick, int sec) const;

    // Records an arriving user in the lowest free record; the nick also goes into
    // the arrivals ring. Returns the record's index, 0 when all 200 are taken.
    int kaydet(const QString& nick, const Rutbe& rutbe);
    // Stores token `alan` (3..12) of a user line into the first record with the
    // nick exactly; nothing without such a record. Throws StepFailure when the
    // token does not read as a number of the member's width.
    void sakla(const QString& nick, int alan, QStringView token) { sakla(bul(nick), alan, token); }
    // The same into record `index` (0: none); returns the number read (0 for the
    // hall role, which is text).
    int32_t sakla(int index, int alan, QStringView token);
    // The colour (the setter's modes 0 and 1) of record `index`; 0 is none.
    void renkAyarla(int index, int32_t renk);
    // The setter's store: modes 0 and 1 the colour, 2 `davetkapali`, 3 `gozardi`,
    // 4 `ozelizin`, 5 `ozelkapali` (a change resets `ozelizin`), 6 `ozelacik`.
    // The first record with the nick exactly; nothing without one.
    void ayarla(const QString& nick, int is1, int32_t deger);
    // Stores a new avatar number into the first record, letter case ignored.
    void avatarAyarla(QStringView nick, int16_t avatar);

    // onlineuserdelete: tells an open private window, empties the record, empties
    // the nick's `ozelnickler` entries.
    void sil(const QString& nick);
    // tumoyuncularitemizle: every record, then all `ozelnickler` entries.
    void temizle();

    // The serial number for the next record; a new connection sets it to 1.
    int16_t siranosayaci = 1;

    // The last 2000 arrivals, repeats included; one entry is always empty.
    const std::array<QString, halkaBoyu>& girennickler() const { return girennickler_; }

private:
    const NickText& anahtar(QStringView nick) const { return anahtar_.of(nick); }
    int ilk(QStringView nick, bool harfDuyarli) const;
    void bosalt(int index);

    std::array<oyuncukaydi, kapasite + 1> kayitlar_;
    // Folded nick -> indexes of the records that hold it, ascending.
    QHash<NickText, QVector<int>> dizin_;
    std::array<QString, halkaBoyu> girennickler_;
    int halkaYeri_ = 0;
    int ilkBos_ = 1; // no record below it is free
    mutable NickKey anahtar_;
};

// ---- Headcount ----------------------------------------------------------------------

enum class SohbetKapisi { Kapat, Ac, Degismez };

struct Sayim {
    QString etiket; // "N Oyuncu-M Op"
    SohbetKapisi kapi = SohbetKapisi::Degismez;
    bool yoneticiVar = false;
};
Sayim salonSayimi(int satir, int yonetici, bool salonsohbetacik, bool yoneticibayragi);
// What the count does to the hall chat input, without the label.
SohbetKapisi sohbetKapisi(int yonetici, bool salonsohbetacik, bool yoneticibayragi);

inline const QString kapaliSohbetMetni = QStringLiteral("Salon konuşmaya kapalıdır...");

// ---- The welcome bot and the points corrector ------------------------------------

// The bot window's switches as arrivals read them.
struct KarsilamaBotu {
    bool karsilama = false;                               // Check1
    QString metin = QStringLiteral("NICK hoş geldiniz"); // Text2
    bool puanDuzeltici = false;                           // Check2
};
// Installed by the bot window; unset, both switches read off.
std::function<KarsilamaBotu()>& karsilamaBotuKancasi();
KarsilamaBotu karsilamaBotu();

// The greeting for a nick: every "NICK" (capitals only) replaced.
QString karsilamaMetni(QStringView sablon, const QString& nick);
// A hall chat line: "SECNMSG " and the styled text, as the hall chat input builds
// it. No field carries a separator or a terminator of its own.
QString salonSatiri(const QString& yazitipi, const QString& boyut, int32_t renk,
                    const QString& metin);
// The points corrector: points below 1500 are reset. Points that do not read as a
// number are left alone.
inline constexpr int puanSiniri = 1500;
bool puanDusuk(QStringView puan);
// "ZEROLA " + id + " " + nick.
QString zerola(int32_t id, const QString& nick);

} // namespace lobby
