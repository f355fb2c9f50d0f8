/*
 * Keeps the hall's online users and the helpers around them: rank codes become icon and level, a
 * user line's head gives code and nick, and `kaydet` puts the user in the lowest free of 200
 * records. `sakla` then fills the record token by token, and `ayarla` applies the setter's
 * changes. Every nick lookup goes through `dizin_`, a hash from the case-folded nick to the
 * ascending indexes that hold it. `kaydet` adds to it and `bosalt` takes away, so the index and
 * the records stay in step. Removal calls the hooks the private-window code installs, and the
 * headcount, greeting and points helpers build the lines the lobby sends.
 */
#include "lobby/online_users.h"

#include "chat/styled_text.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/wire.h"

#include <algorithm>
#include <cstring>

namespace lobby {

// ---- Rank code ------------------------------------------------------------------

namespace {

// One row of the rank table: a three-digit code and the icon and level it stands for.
struct RutbeSatiri {
    int kod;
    Rutbe rutbe;
};

// Codes come in pairs ending in 60 and 70 (61 and 71) that differ only in the icon.
constexpr RutbeSatiri rutbeTablosu[] = {
    {160, {1, 1}},  {170, {2, 1}},  {260, {3, 2}},  {270, {4, 2}},  {360, {31, 3}},
    {370, {32, 3}}, {460, {5, 5}},  {470, {6, 5}},  {560, {41, 6}}, {570, {42, 6}},
    {660, {7, 7}},  {670, {8, 7}},  {760, {39, 8}}, {770, {40, 8}}, {761, {9, 8}},
    {771, {10, 8}}, {860, {11, 9}}, {870, {12, 9}}, {861, {55, 9}}, {871, {56, 9}},
    {960, {13, 9}}, {970, {14, 9}},
};

// Linear search over the 22 rows; the first row with the code wins, e.g. 761 gives icon 9, level
// 8. Returns null for a code not in the table.
const RutbeSatiri* rutbeBul(int code)
{
    for (const RutbeSatiri& r : rutbeTablosu)
        if (r.kod == code)
            return &r;
    return nullptr;
}

} // namespace

Rutbe rutbekodu(int code)
{
    if (const RutbeSatiri* r = rutbeBul(code))
        return r->rutbe;
    // Unknown code: the code itself, cut to 16 bits, becomes the icon and the level is 0, e.g. 999
    // gives {999, 0}.
    return {int16_t(code), 0};
}

bool rutbeBilinen(int code) { return rutbeBul(code) != nullptr; }

int16_t rozet(int ikon)
{
    // Icons come in pairs that share a badge, e.g. 31 and 32 both give 9. Any other icon falls to
    // 13.
    switch (ikon) {
    case 1: case 2: return 1;
    case 3: case 4: return 2;
    case 5: case 6: return 3;
    case 7: case 8: return 4;
    case 9: case 10: return 5;
    case 41: case 42: return 6;
    case 31: case 32: return 9;
    case 39: case 40: return 10;
    case 55: case 56: return 11;
    case 11: case 12: return 12;
    default: return 13;
    }
}

QString unvan(int seviye, QStringView yetkisalon)
{
    switch (seviye) {
    case 1: return QStringLiteral("Web Master");
    case 2: return QStringLiteral("Site Yetkilisi");
    case 3: return QStringLiteral("Site Koordinatörü");
    case 5: return QStringLiteral("Site Denetmeni");
    case 6: return QStringLiteral("As Admin");
    case 7: return QStringLiteral("Salon Admini");
    case 8: return QStringLiteral("Salon Yöneticisi");
    default: break;
    }
    // Levels without a fixed title use the hall role: its first character picks the role and the
    // rest is the hall's name. For example "3Okey" gives "Okey Yöneticisi". A first character
    // other than 2 to 5 gives empty text.
    if (yetkisalon.isEmpty())
        return {};
    const QChar c = yetkisalon.front();
    const QString rest = yetkisalon.mid(1).toString();
    if (c == u'2' || c == u'3')
        return rest + QStringLiteral(" Yöneticisi");
    if (c == u'4' || c == u'5')
        return rest + QStringLiteral(" Admini");
    return {};
}

bool yoneticiSeviyesi(QStringView seviyeText)
{
    // Blank text and text that does not read as an integer both count as staff. For example "8"
    // counts and "12" does not.
    if (seviyeText.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int seviye = seviyeText.trimmed().toInt(&ok);
    return !ok || seviye < 9;
}

// ---- The user line ----------------------------------------------------------------

QStringList kullaniciTokenlari(QStringView body)
{
    QStringList out;
    for (QStringView piece : body.split(u' ', Qt::SkipEmptyParts))
        out.append(piece.toString());
    return out;
}

SatirBasi satirBasi(QStringView token0)
{
    // At least four characters are needed, three for the code and one or more for the nick. For
    // example "760ali" gives {760, "ali"}.
    if (token0.size() < 4)
        throw StepFailure("user line head without a nick");
    return {numbers::whole16(token0.left(3)), token0.mid(3).toString()};
}

// Tokens 1 to 5 keep their number and tokens 7 to 13 shift down by one, e.g. token 9 gives 8
// (Gold). Token 6 and anything out of range give 0.
int satirAlani(int token)
{
    if (token >= 1 && token <= 5)
        return token;
    if (token >= 7 && token <= 13)
        return token - 1;
    return 0;
}

QString nickAnahtari(QStringView nick) { return nick.toString().toCaseFolded(); }

namespace
{

// The folding of each character below U+0800 (Latin, Turkish, Greek, Cyrillic and
// the like): one to three characters ("İ" folds to "i" and a combining dot). Folding
// is the same for a character wherever it stands, so a nick's key is the folding of
// its characters one after the other.
struct Katlama {
    std::array<char16_t, 3> birimler{};
    int boy = 0; // 0: left to QString's own folding
};
constexpr char16_t katlamaSiniri = 0x800;

const std::array<Katlama, katlamaSiniri>& katlamalar()
{
    // Built once, on the first call; a function-local static is initialised only once even across
    // threads.
    static const auto table = [] {
        std::array<Katlama, katlamaSiniri> t;
        for (char16_t u = 0; u < katlamaSiniri; ++u) {
            const QString f = QString(QChar(u)).toCaseFolded();
            // A folding longer than three units leaves `boy` at 0, so that character defers to
            // QString's own folding.
            if (f.size() > 3) continue;
            t[u].boy = int(f.size());
            std::copy(f.utf16(), f.utf16() + f.size(), t[u].birimler.begin());
        }
        return t;
    }();
    return table;
}

} // namespace

const NickText& NickKey::of(QStringView nick)
{
    const auto& table = katlamalar();
    QString& out = buffer_.text;
    // Three units per character is the most any table entry writes, so the buffer never overflows.
    // It is cut to the real length at the end.
    out.resize(nick.size() * 3);
    QChar* at = out.data();
    for (QChar c : nick) {
        const Katlama* k = c.unicode() < katlamaSiniri ? &table[c.unicode()] : nullptr;
        // One character outside the table sends the whole nick to `nickAnahtari`, which overwrites
        // whatever was written so far.
        if (!k || k->boy == 0) {
            // Beyond the table (and surrogates): QString folds the whole nick.
            out = nickAnahtari(nick);
            return buffer_;
        }
        for (int i = 0; i < k->boy; ++i)
            *at++ = QChar(k->birimler[size_t(i)]);
    }
    out.truncate(at - out.constData());
    return buffer_;
}

// Four UTF-16 units are eight bytes, read as one 64-bit word; memcpy avoids an unaligned read. A
// six-character nick takes one block and two single steps. The length is mixed into the start
// value.
size_t qHash(const NickText& nick, size_t seed) noexcept
{
    // Four characters at a time, then the rest one by one.
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    const auto* p = nick.text.utf16();
    qsizetype n = nick.text.size();
    uint64_t h = seed ^ (uint64_t(n) * k);
    for (; n >= 4; n -= 4, p += 4) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        h = (h ^ w) * k;
        h ^= h >> 29;
    }
    for (; n > 0; --n, ++p)
        h = (h ^ *p) * k;
    // Folds the high half into the low half, so a 32-bit size_t still sees every bit.
    return size_t(h ^ (h >> 32));
}

QString ozellik(const oyuncukaydi& k, int sec)
{
    switch (sec) {
    case 1: return QString::number(k.ikon);
    case 2: return QString::number(k.renk);
    case 3: return QString::number(k.seviye);
    case 4: return QString::number(k.kazandigi);
    case 5: return QString::number(k.yarimbiraktigi);
    case 6: return QString::number(k.kaybettigi);
    case 7: return QString::number(k.kullaniciid);
    case 8: return QString::number(k.ozelkapali);
    case 9: return QString::number(k.davetkapali);
    case 10: return QString::number(k.gozardi);
    case 11: return QString::number(k.gold);
    case 12: return QString::number(k.ozelizin);
    case 13: return QString::number(k.ozelacik);
    case 14: return QString::number(k.sirano);
    case 15: return QString::number(k.avatar);
    case 16: return QString::number(k.ekistatistik);
    default: return {};
    }
}

// One shared set of hooks for the whole program; empty until the chat code assigns them.
OzelPencereKancalari& ozelPencereKancalari()
{
    static OzelPencereKancalari hooks;
    return hooks;
}

AyarCagrisi ayarCagrisi(QStringView kimisil, int is1)
{
    // Splits at the first blank only. For example "760ali 5" in mode 1 gives nick "ali" and value
    // 5.
    const qsizetype blank = kimisil.indexOf(u' ');
    if (blank < 0)
        throw StepFailure("setter without a value");
    AyarCagrisi c;
    c.nick = kimisil.left(blank).toString();
    if (is1 == 1)
        c.nick = c.nick.mid(3);
    const QStringView value = kimisil.mid(blank + 1);
    // Modes 0 and 1 carry a colour and read 32 bits; every other mode reads 16 bits.
    c.deger = (is1 == 0 || is1 == 1) ? numbers::whole32(value) : numbers::whole16(value);
    return c;
}

// ---- The table of records ---------------------------------------------------------

OnlineUsers::OnlineUsers() { dizin_.reserve(kapasite * 2); }

const oyuncukaydi& OnlineUsers::kayit(int index) const
{
    // An index out of 0..200 returns record 0, which stays default because every writer skips
    // index 0. Index 200 is valid because the array has 201 entries.
    if (index < 0 || index > kapasite)
        return kayitlar_[0];
    return kayitlar_[size_t(index)];
}

int OnlineUsers::ilk(QStringView nick, bool harfDuyarli) const
{
    if (nick.isEmpty())
        return 0;
    // The candidates under the folded key are in ascending order. With "Ali" in record 4 and "ali"
    // in record 9, looking up "ali" gives 4 ignoring case and 9 with exact case.
    const auto it = dizin_.constFind(anahtar(nick));
    if (it == dizin_.cend())
        return 0;
    for (int i : *it)
        if (!harfDuyarli || kayitlar_[size_t(i)].nick == nick)
            return i;
    return 0;
}

int OnlineUsers::onlineuserozellik(QStringView nick) const { return ilk(nick, false); }

int OnlineUsers::onlineuserozellikAnahtarla(const NickText& key) const
{
    const auto it = dizin_.constFind(key);
    // The front of the ascending list is the lowest record holding the key.
    return it == dizin_.cend() || it->isEmpty() ? 0 : it->first();
}
int OnlineUsers::bul(QStringView nick) const { return ilk(nick, true); }

QString OnlineUsers::onlineuserozellik2(QStringView nick, int sec) const
{
    if (sec < 1 || sec > 16)
        return {};
    // A nick nobody holds gives index 0, whose all-zero record yields "0".
    return ozellik(kayitlar_[size_t(onlineuserozellik(nick))], sec);
}

int OnlineUsers::kaydet(const QString& nick, const Rutbe& rutbe)
{
    // The ring keeps every arrival, recorded or not: write, then empty the next.
    girennickler_[size_t(halkaYeri_)] = nick;
    // 2001 slots, and the slot after the newest is emptied each time. The empty slot marks where
    // the ring wraps, so 2000 arrivals stay readable.
    halkaYeri_ = (halkaYeri_ + 1) % halkaBoyu;
    girennickler_[size_t(halkaYeri_)].clear();

    if (nick.isEmpty())
        return 0;
    // The lowest free record: none below ilkBos_ is free, so a full table (a busy
    // hall past its 200th user) is not searched again for each arrival.
    int bos = 0;
    // The search starts at `ilkBos_`. When the table is full, `ilkBos_` becomes 201, so later
    // arrivals skip the loop until `bosalt` lowers it.
    for (int i = ilkBos_; i <= kapasite; ++i) {
        if (kayitlar_[size_t(i)].nick.isEmpty()) {
            bos = i;
            break;
        }
    }
    ilkBos_ = bos == 0 ? kapasite + 1 : bos + 1;
    if (bos == 0)
        return 0;
    oyuncukaydi& k = kayitlar_[size_t(bos)];
    k = oyuncukaydi{};
    k.nick = nick;
    k.ikon = rutbe.ikon;
    k.seviye = rutbe.seviye;
    k.ozelacik = 0;
    k.sirano = siranosayaci;
    // Serial numbers run 1 to 4999, then wrap back to 1.
    siranosayaci = int16_t(siranosayaci >= 4999 ? 1 : siranosayaci + 1);

    QVector<int>& v = dizin_[anahtar(nick)];
    // A sorted insert keeps `first()` as the lowest record, which the lookups rely on.
    v.insert(std::lower_bound(v.begin(), v.end(), bos), bos);
    return bos;
}

namespace {

using Uye32 = int32_t oyuncukaydi::*;
using Uye16 = int16_t oyuncukaydi::*;

// Maps a step number to its 32-bit member. The 16-bit map below does the same for its members, and
// a step in neither map ends in the throw.
Uye32 uye32(int alan)
{
    switch (alan) {
    case Kazandigi: return &oyuncukaydi::kazandigi;
    case Yarimbiraktigi: return &oyuncukaydi::yarimbiraktigi;
    case Kaybettigi: return &oyuncukaydi::kaybettigi;
    case Kullaniciid: return &oyuncukaydi::kullaniciid;
    case Ekistatistik: return &oyuncukaydi::ekistatistik;
    default: return nullptr;
    }
}

Uye16 uye16(int alan)
{
    switch (alan) {
    case Davetkapali: return &oyuncukaydi::davetkapali;
    case Gold: return &oyuncukaydi::gold;
    case Ozelkapali: return &oyuncukaydi::ozelkapali;
    case Avatar: return &oyuncukaydi::avatar;
    default: return nullptr;
    }
}

} // namespace

int32_t OnlineUsers::sakla(int index, int alan, QStringView token)
{
    // The token is read first: a token that does not read fails whether or not the
    // user has a record.
    oyuncukaydi* k = index > 0 && index <= kapasite ? &kayitlar_[size_t(index)] : nullptr;
    // The hall role is text: it is stored unparsed and 0 is returned.
    if (alan == Yetkisalon) {
        if (k) k->yetkisalon = token.toString();
        return 0;
    }
    if (Uye32 m = uye32(alan)) {
        const int32_t v = numbers::whole32(token);
        if (k) k->*m = v;
        return v;
    }
    if (Uye16 m = uye16(alan)) {
        const int16_t v = numbers::whole16(token);
        if (k) k->*m = v;
        return v;
    }
    throw StepFailure("no such user-line member");
}

void OnlineUsers::renkAyarla(int index, int32_t renk)
{
    if (index > 0 && index <= kapasite) kayitlar_[size_t(index)].renk = renk;
}

void OnlineUsers::ayarla(const QString& nick, int is1, int32_t deger)
{
    const int i = bul(nick);
    if (i == 0)
        return;
    oyuncukaydi& k = kayitlar_[size_t(i)];
    // Modes 2 to 6 store the value converted to 16 bits.
    const int16_t v16 = int16_t(deger);
    switch (is1) {
    case 0: case 1: k.renk = deger; break;
    case 2: k.davetkapali = v16; break;
    case 3: k.gozardi = v16; break;
    case 4: k.ozelizin = v16; break;
    case 5:
        // A user who opens or closes his private messages withdraws any permission.
        if (k.ozelkapali != v16)
            k.ozelizin = 0;
        k.ozelkapali = v16;
        break;
    case 6: k.ozelacik = v16; break;
    default: break;
    }
}

void OnlineUsers::avatarAyarla(QStringView nick, int16_t avatar)
{
    if (int i = onlineuserozellik(nick))
        kayitlar_[size_t(i)].avatar = avatar;
}

void OnlineUsers::bosalt(int index)
{
    oyuncukaydi& k = kayitlar_[size_t(index)];
    if (!k.nick.isEmpty()) {
        // Drops the index from its key's list, and drops the key once no record holds it, so
        // lookups report no match.
        const auto it = dizin_.find(anahtar(k.nick));
        if (it != dizin_.end()) {
            it->removeOne(index);
            if (it->isEmpty())
                dizin_.erase(it);
        }
    }
    k = oyuncukaydi{};
    // Lowers the start of the free search so the next `kaydet` can reuse this slot.
    ilkBos_ = std::min(ilkBos_, index);
}

void OnlineUsers::sil(const QString& nick)
{
    const OzelPencereKancalari& hooks = ozelPencereKancalari();
    if (int i = bul(nick)) {
        // The hook runs before the record is emptied, so it can still read the user's data.
        if (kayitlar_[size_t(i)].ozelacik == 1 && hooks.ozeloyundanayrilma)
            hooks.ozeloyundanayrilma(nick);
        // The hook may have emptied or moved nothing else; find the record again.
        if (kayitlar_[size_t(i)].nick == nick)
            bosalt(i);
    }
    if (hooks.ozelnickSil)
        hooks.ozelnickSil(nick);
}

void OnlineUsers::temizle()
{
    const OzelPencereKancalari& hooks = ozelPencereKancalari();
    for (int i = 1; i <= kapasite; ++i) {
        oyuncukaydi& k = kayitlar_[size_t(i)];
        if (k.nick.isEmpty())
            continue;
        if (k.ozelacik == 1 && hooks.ozeloyundanayrilma) {
            // A copy, because the hook receives a reference and the record it points into is
            // emptied right after.
            const QString nick = k.nick;
            hooks.ozeloyundanayrilma(nick);
        }
        bosalt(i);
    }
    // `bosalt` has already removed each key; this clears anything left in the index.
    dizin_.clear();
    if (hooks.ozelnickleriTemizle)
        hooks.ozelnickleriTemizle();
}

// ---- Headcount ----------------------------------------------------------------------

Sayim salonSayimi(int satir, int yonetici, bool salonsohbetacik, bool yoneticibayragi)
{
    Sayim s;
    s.etiket = QString::number(satir) + QStringLiteral(" Oyuncu-") + QString::number(yonetici)
             + QStringLiteral(" Op");
    s.yoneticiVar = yonetici > 0;
    s.kapi = sohbetKapisi(yonetici, salonsohbetacik, yoneticibayragi);
    return s;
}

SohbetKapisi sohbetKapisi(int yonetici, bool salonsohbetacik, bool yoneticibayragi)
{
    // No staff closes the chat input. Otherwise it opens when the hall chat is open or the flag is
    // set, e.g. 2 staff with both false gives Degismez.
    if (yonetici <= 0) return SohbetKapisi::Kapat;
    return salonsohbetacik || yoneticibayragi ? SohbetKapisi::Ac : SohbetKapisi::Degismez;
}

// ---- The welcome bot and the points corrector ------------------------------------

std::function<KarsilamaBotu()>& karsilamaBotuKancasi()
{
    static std::function<KarsilamaBotu()> hook;
    return hook;
}

KarsilamaBotu karsilamaBotu()
{
    const auto& hook = karsilamaBotuKancasi();
    // With no hook installed, the defaults come back, with both switches off.
    return hook ? hook() : KarsilamaBotu{};
}

QString karsilamaMetni(QStringView sablon, const QString& nick)
{
    QString s = sablon.toString();
    // The match is case-sensitive, so "nick" stays as written. The default text with "ali" gives
    // "ali hoş geldiniz".
    s.replace(QStringLiteral("NICK"), nick, Qt::CaseSensitive);
    return s;
}

QString salonSatiri(const QString& yazitipi, const QString& boyut, int32_t renk,
                    const QString& metin)
{
    return QStringLiteral("SECNMSG ") + chat::bicimlimetin(yazitipi, boyut, renk, metin);
}

bool puanDusuk(QStringView puan)
{
    try {
        // "1499" gives true; text that does not read, such as "abc", gives false, so those points
        // are not reset.
        return numbers::whole32(puan) < puanSiniri;
    } catch (const StepFailure&) {
        return false;
    }
}

QString zerola(int32_t id, const QString& nick)
{
    // The nick's terminator is stripped first, e.g. id 42 and nick "ali" give "ZEROLA 42 ali".
    return QStringLiteral("ZEROLA ") + QString::number(id) + u' ' + wire::withoutTerminator(nick);
}

} // namespace lobby
