// The private windows' rules: header, buttons, sending, bodies, lines and addresses.
#include "chat/private_messages.h"

#include "chat/styled_text.h"
#include "chat/web_address.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "core/wire.h"

#include <QUrlQuery>
#include <algorithm>

namespace ozel
{

QString baslik(const QString& nick, bool bosluklu)
{
    return QStringLiteral("[Nick : ") + nick +
           (bosluklu ? QStringLiteral("] ") : QStringLiteral("]"));
}

// ---- Statistics ------------------------------------------------------------------------

namespace
{

// The rating title by the won percentage p and the total t; the bands do not overlap
// and leave 65, 90 and anything up to 50 without a title.
std::optional<QString> unvan(int64_t p, int64_t t, Taraf taraf)
{
    // Only the two top bands differ by side: Gelen gets "~Üstad~" and "~Eli Öpülür~", Liste the
    // other two captions.
    const bool gelen = taraf == Taraf::Gelen;
    // Each band needs more games than the one below, and the comparison is strict: p 60 with t 31
    // gives "~İyi Oyuncu~", while p 60 with t 30 gives no title.
    if (p >= 51 && p <= 64 && t > 30) return QStringLiteral("~İyi Oyuncu~");
    if (p >= 66 && p <= 89 && t > 40) return QStringLiteral("~Çok İyi Oyuncu~");
    if (p >= 91 && p <= 99 && t > 50)
        return gelen ? QStringLiteral("~Üstad~") : QStringLiteral("~Süper Oyuncu~");
    if (p == 100 && t > 60)
        return gelen ? QStringLiteral("~Eli Öpülür~") : QStringLiteral("~Mükemmel Oyuncu~");
    return std::nullopt;
}

} // namespace

QString Istatistik::kazandiSatiri() const
{
    return QStringLiteral("Kazandığı : %") + QString::number(kazandi);
}
QString Istatistik::kaybettiSatiri() const
{
    return QStringLiteral("Kaybettiği : %") + QString::number(kaybetti);
}
QString Istatistik::yarimSatiri() const
{
    return QStringLiteral("Yarım Bıraktığı : %") + QString::number(yarim);
}

Istatistik istatistik(int64_t kazandigi, int64_t yarimbiraktigi, int64_t kaybettigi, Taraf taraf)
{
    Istatistik s;
    // With no games the total becomes 1, so the divisions below never divide by zero; all three
    // percentages are then 0 and no band matches.
    s.toplam = kazandigi + yarimbiraktigi + kaybettigi;
    if (s.toplam == 0) s.toplam = 1;
    // Integer division drops the fraction: 2 won and 1 lost of 3 give 66 and 33, so the three
    // percentages can add up to less than 100.
    s.kazandi = kazandigi * 100 / s.toplam;
    s.kaybetti = kaybettigi * 100 / s.toplam;
    s.yarim = yarimbiraktigi * 100 / s.toplam;
    // The title reads the adjusted total, so an empty record is judged with t 1.
    s.unvan = unvan(s.kazandi, s.toplam, taraf);
    return s;
}

// ---- Buttons -----------------------------------------------------------------------------

Dugmeler dugmeKurali(bool ozelAcik, int gozardi)
{
    // A `gozardi` of 0 picks the first caption and 1 the second; any other value leaves the
    // enabled button's caption as it is.
    auto baslikSec = [gozardi](const QString& sifir, const QString& bir) -> std::optional<QString> {
        if (gozardi == 0) return sifir;
        if (gozardi == 1) return bir;
        return std::nullopt;
    };
    Dugmeler d;
    // Exactly one of the two buttons is enabled: ignore while the user's private messages are
    // open, allow while they are closed; the disabled one keeps its caption.
    if (ozelAcik) {
        d.gozardi = {true, baslikSec(gozardiEt, gozardiEtme)};
        d.izin = {false, std::nullopt};
    } else {
        d.gozardi = {false, std::nullopt};
        d.izin = {true, baslikSec(izinVer, izinVerme)};
    }
    return d;
}

Dugmeler etkinlesmeKurali(bool ozelAcik)
{
    Dugmeler d;
    // Activation writes a caption only on the button it disables: "İzin Ver" on allow while open,
    // "Gözardı Et" on ignore while closed.
    if (ozelAcik) {
        d.gozardi = {true, std::nullopt};
        d.izin = {false, izinVer};
    } else {
        d.gozardi = {false, gozardiEt};
        d.izin = {true, std::nullopt};
    }
    return d;
}

// The caption the button shows picks the row, and the new caption is its opposite. Setting sends
// ":335 " with `gozardi` 1; lifting sends ":336 " with 0.
std::optional<EngelAdimi> engelAdimi(int dugme, QStringView baslik)
{
    if (dugme == 0 && baslik == gozardiEt)
        return EngelAdimi{
            QStringLiteral("[Engellendiniz] Bu oyuncu sizden gelen mesajları görmeyecek"),
            gozardiEtme, QStringLiteral(":335 "), 1};
    if (dugme == 0 && baslik == gozardiEtme)
        return EngelAdimi{
            QStringLiteral("[Engelleme kaldırıldı] Bu oyuncuya özel mesaj gönderebilirsiniz."),
            gozardiEt, QStringLiteral(":336 "), 0};
    if (dugme == 1 && baslik == izinVer)
        return EngelAdimi{QStringLiteral("[İzin verildi] Bu oyuncunun özel mesajları kapalı ancak "
                                         "siz mesaj yazabilirsiniz"),
                          izinVerme, QStringLiteral(":335 "), 1};
    if (dugme == 1 && baslik == izinVerme)
        return EngelAdimi{
            QStringLiteral("[İzin kaldırıldı] Bu oyuncuya özel mesaj gönderemezsiniz."), izinVer,
            QStringLiteral(":336 "), 0};
    // A button index with the other button's caption, or any caption not listed, also ends here.
    return std::nullopt;
}

// ---- Sending -------------------------------------------------------------------------------

QString gonderilecek(const QString& yazilan, bool gold)
{
    // Smiley codes are made first and CR removed after, so a typed CRLF leaves only the LF; the
    // gold filter then runs on the coded text.
    QString t = chat::ifadeleriKodla(yazilan);
    t.remove(u'\r');
    return chat::goldFiltre(t, gold);
}

Gonderim gonderimKurali(QStringView metin, bool b1, bool ozelAcik, QStringView izinBasligi,
                        int ozelkapali, int ozelizin, bool yetkili)
{
    Gonderim g;
    // The check runs on the text as given; such a text sets only `hicbiri`, every other flag stays
    // false.
    if (metin.isEmpty() || metin.startsWith(u'\n') || metin.endsWith(u'\n')) {
        g.hicbiri = true;
        return g;
    }
    // The blue notice goes first when the user's own private messages are closed and the allow
    // button still reads "İzin Ver".
    g.maviNot = !ozelAcik && izinBasligi == izinVer;
    // The echo does not depend on whether the message goes out.
    g.yanki = !b1;
    // For (1,0) the closed line shows and only staff send; (0,1) drops the message without a word;
    // every other pair, (0,0) and (1,1) included, sends.
    if (ozelkapali == 1 && ozelizin == 0) {
        // Closed to the user: only staff get through.
        g.kapaliSatiri = true;
        g.gonder = yetkili;
    } else if (ozelkapali == 0 && ozelizin == 1) {
        // The peer ignores the user: the user is not told.
        g.gonder = false;
    } else {
        g.gonder = true;
    }
    return g;
}

QString privmsg(const QString& id, const QString& nick, const QString& font, const QString& size,
                int32_t renk, const QString& metin)
{
    // The id only loses its terminator; the nick also loses separators and blanks, since a blank
    // ends each field of the line: "ali veli" goes out as "aliveli".
    QString temizNick = wire::withoutTerminator(nick);
    temizNick.remove(wire::alanayraci);
    temizNick.remove(u' ');
    return QStringLiteral("PRIVMSG ") + wire::withoutTerminator(id) + u' ' + temizNick + u' ' +
           chat::bicimlimetin(font, size, renk, metin);
}

// ---- Incoming bodies ----------------------------------------------------------------------

std::optional<Gelen> gelenAyir(QStringView body, int kind)
{
    Gelen g;
    // The first blank ends the nick; -1 when there is none.
    const qsizetype p1 = body.indexOf(u' ');
    if (p1 < 0) {
        // A buzz needs nothing behind the nick.
        if (kind != 2) return std::nullopt;
        // For a buzz the whole trimmed body is the nick and `kalan` stays empty.
        g.nick = body.trimmed().toString();
    } else {
        g.nick = body.left(p1).toString();
        g.kalan = body.mid(p1 + 1).toString();
    }
    // A body that begins with a blank gives an empty nick and fails.
    if (g.nick.isEmpty()) return std::nullopt;
    // For example "ali " fails for kinds 1, 3 and 4 but passes for kind 2.
    if ((kind == 1 || kind == 3 || kind == 4) && g.kalan.isEmpty()) return std::nullopt;
    // Other kinds keep only the nick and `kalan`; colour 0 and an empty text.
    if (kind != 1 && kind != 3) return g;

    // Only kinds 1 and 3 reach this, and both had a blank, so the search starts behind the nick.
    // The separators end font, size and colour: "ali tahoma·2·255·selam", with · the separator,
    // gives colour 255 and text "selam".
    const qsizetype p2 = body.indexOf(wire::alanayraci, p1 + 1);
    const qsizetype p3 = p2 < 0 ? -1 : body.indexOf(wire::alanayraci, p2 + 1);
    const qsizetype p4 = p3 < 0 ? -1 : body.indexOf(wire::alanayraci, p3 + 1);
    if (p4 >= 0) {
        // A colour that does not read leaves the line black.
        guarded([&] { g.renk = numbers::whole32(body.mid(p3 + 1, p4 - p3 - 1)); });
        g.metin = body.mid(p4 + 1).toString();
    } else {
        // Without its fields the whole body, nick included, is the text.
        g.metin = body.toString();
    }
    return g;
}

// ---- Lines -----------------------------------------------------------------------------------

namespace
{

QString nickBasi(const QString& host, int ikon, const QString& nick)
{
    return QStringLiteral("<strong><img src=\"") + Module1::hostRoot(host) +
           QStringLiteral("/nicons/") + QString::number(ikon) +
           QStringLiteral(".gif\"><font size=2 face=tahoma color=") + chat::nickrengi(nick) + u'>' +
           chat::htmlKacis(nick) + QStringLiteral(": </font></strong>");
}

// The text broken for the private pane; a text the breaker cannot take stays whole.
QString kir(const QString& text, qsizetype nickBoyu)
{
    // Starting from the text itself means a breaker that throws leaves the line unbroken.
    QString out = text;
    // The first line leaves room for the nick and four more characters.
    guarded([&] { out = chat::mesajayarla(text, int(nickBoyu) + 4, chat::ozelGenisligi); });
    return out;
}

// The face is written as given; the callers differ in its case.
QString renkli(const QString& face, int32_t renk, const QString& text)
{
    return QStringLiteral("<font size=2 face=") + face + QStringLiteral(" color=") +
           chat::htmlrengi(renk) + u'>' + text + QStringLiteral("<br></font>");
}

// A bold "Sistem : " line in the user's own colour, without a trailing line break.
QString sistemSatiri(int32_t kendiRenk, const QString& text)
{
    return QStringLiteral("<strong><font size=2 face=tahoma color=") + chat::htmlrengi(kendiRenk) +
           QStringLiteral(">Sistem : ") + text + QStringLiteral("</font></strong>");
}

} // namespace

QString gelenSatiri(const Gelen& g, int ikon, const QString& host)
{
    // Escaping comes before the emoticon pictures, so their tags stay intact. The nick's length is
    // measured escaped: "a&b" counts as 7.
    const QString text = chat::ifadeleriCiz(chat::htmlKacis(g.metin), host, true);
    const QString kirik = kir(text, chat::htmlKacis(g.nick).size());
    // Only a flag of "0" or "1" is taken off, with the blanks around the text; any other
    // last character leaves the broken text as the breaker gave it, trailing blank and all.
    const QString kirpik = chat::bosluklariKirp(kirik);
    // The flag is looked for in the trimmed text, but without one the untrimmed broken text is
    // shown.
    const bool bayrakli = kirpik.endsWith(u'0') || kirpik.endsWith(u'1');
    return nickBasi(host, ikon, g.nick) +
           renkli(QStringLiteral("tahoma"), g.renk, bayrakli ? chat::kalinUygula(kirpik) : kirik);
}

std::optional<QString> kendiSatiri(QStringView gelenmesaj, int kendiIkon, int kendiGold,
                                   const QString& host)
{
    chat::SohbetSatiri s;
    // A line the splitter cannot read shows nothing.
    if (!guarded([&] { s = chat::sohbetSatiriniAyir(gelenmesaj); })) return std::nullopt;
    int32_t renk = 0;
    // A colour that does not read leaves the line black.
    guarded([&] { renk = numbers::whole32(s.colour); });
    // The own gold mark rides at the text's end through the breaker, as the bold flag.
    const QString text =
        chat::ifadeleriCiz(chat::htmlKacis(s.text), host, true) + (kendiGold > 0 ? u'1' : u'0');
    // Unlike the peer's line, the room is counted on the unescaped nick.
    const QString kirik = chat::bosluklariKirp(kir(text, s.nick.size()));
    return nickBasi(host, kendiIkon, s.nick) +
           renkli(QStringLiteral("Tahoma"), renk, chat::kalinUygula(kirik));
}

QString satirMetni(const QString& nick, const QString& font, const QString& size, int32_t renk,
                   const QString& metin)
{
    // The same layout gelenAyir splits: a blank after the nick, then separators after font, size
    // and the decimal colour.
    return nick + u' ' + font + wire::alanayraci + size + wire::alanayraci + QString::number(renk) +
           wire::alanayraci + metin;
}

QString ayrilmaSatiri(const QString& nick, int32_t kendiRenk)
{
    // Only the nick is escaped; the rest is fixed text.
    return sistemSatiri(kendiRenk,
                        chat::htmlKacis(nick) + QStringLiteral(" Oyuncusu Sistemden Ayrıldı..."));
}

QString kapatmaSatiri(int32_t kendiRenk)
{
    // The text starts with a blank, so two blanks follow "Sistem : ".
    return sistemSatiri(kendiRenk,
                        QStringLiteral(" Konuşma pencereniz sistem tarafından kapatıldı."));
}

QString engelSatiri(const QString& nick, int32_t kendiRenk)
{
    // This line sets the font by a style attribute, where the other system lines use face.
    return QStringLiteral("<strong><font size=\"2\" style=\"font-family: Tahoma\" color=") +
           chat::htmlrengi(kendiRenk) + QStringLiteral(">Sistem : ") + chat::htmlKacis(nick) +
           QStringLiteral(" Oyuncusu Mesajlarınızı Engellemiştir...</font></strong>");
}

QString kapaliSatiri(int32_t kendiRenk)
{
    // Not bold and ended with a line break, unlike the "Sistem : " lines.
    return QStringLiteral("<font size=2 face=tahoma color=") + chat::htmlrengi(kendiRenk) +
           QStringLiteral(">: Özel mesajlar kapalı<br></font>");
}

QString maviNot()
{
    return QStringLiteral("<font size=2 face=tahoma color=blue><strong>Özel mesajlarınız kapalı "
                          "olduğundan oyuncu size cevap yazamayacak</strong><br></font>");
}

QString bosSayfa()
{
    return QStringLiteral("<br>").repeated(11);
}

QString temizSayfa()
{
    return QStringLiteral("<br>").repeated(9);
}

// ---- Complaints --------------------------------------------------------------------------------

QString sikayetMetni(QStringView govde)
{
    // The cut ignores case and keeps empty pieces, so "<BR>" cuts too and two breaks in a row give
    // an empty piece.
    const QList<QStringView> parcalar =
        govde.split(QStringLiteral("<br>"), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    // `u` is the last piece's index; a pane "a<br>b<br>" gives "a", "b" and "", so `u` is 2.
    const qsizetype u = parcalar.size() - 1;
    QString out;
    // Starting at `u` - 10 takes at most eleven pieces; the example gives "a<br>b<br><br>", one
    // break more than the pane held.
    for (qsizetype i = std::max<qsizetype>(0, u - 10); i <= u; ++i)
        out += parcalar[i].toString() + QStringLiteral("<br>");
    return out;
}

// ---- Pictures and pages ------------------------------------------------------------------------

IkonResimleri ikonResimleri(int ikon)
{
    struct Satir {
        int ikon;
        int rutbe;
    };
    // The odd number of each pair; the even one shares its rank picture.
    static constexpr Satir rutbeler[] = {{1, 1},  {3, 2},   {5, 3},  {7, 4},  {9, 5}, {41, 6},
                                         {31, 9}, {39, 10}, {11, 0}, {13, 0}, {55, 0}};
    // An even icon shares the odd icon below it: 4 reads row 3.
    const int tek = ikon % 2 ? ikon : ikon - 1;
    for (const Satir& s : rutbeler)
        if (s.ikon == tek) return {s.rutbe, ikon % 2 ? 7 : 8};
    // An icon in no row gets neither picture.
    return {};
}

QUrl resimSayfasi(const QString& host, const QString& kimlik, const QString& saat)
{
    QUrl url = webadres::webHostAdresi(host, QStringLiteral("/uyeler/uyeresim.php"));
    // Both values are percent-encoded and the query set in strict mode, so an "&" in the id
    // arrives as "%26" and cannot start another field.
    url.setQuery(QStringLiteral("user=") + QString::fromLatin1(QUrl::toPercentEncoding(kimlik)) +
                     QStringLiteral("&t=") + QString::fromLatin1(QUrl::toPercentEncoding(saat)),
                 QUrl::StrictMode);
    return url;
}

QUrl profilSayfasi(const QString& host, const QString& kimlik)
{
    // The service names the page with its question mark already encoded.
    return webadres::webHostAdresi(host, QStringLiteral("/uyeler/profil.php%3Fuser=") +
                                             QString::fromLatin1(QUrl::toPercentEncoding(kimlik)));
}

// ---- The scrolling caption ---------------------------------------------------------------------

QString kayanBaslik(const QString& capt)
{
    // The blanks let the caption enter from the right before its text scrolls.
    return QString(10, u' ') + capt;
}

QString kaydir(const QString& shown, const QString& kayanbaslik)
{
    // An empty caption restarts the scroll from the full text.
    if (shown.isEmpty()) return kayanbaslik;
    // The shown text's length minus one, taken from the right: 13 shown characters leave the last
    // 12, and one shown character leaves nothing, so the next tick restarts.
    return kayanbaslik.right(std::max<qsizetype>(shown.size() - 1, 0));
}

} // namespace ozel
