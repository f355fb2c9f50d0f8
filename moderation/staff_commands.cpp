// The direct staff commands and the staff list window's commands.
#include "moderation/staff_commands.h"

#include "core/numbers.h"
#include "core/wire.h"

namespace moderation
{
namespace
{

// Line break used inside the question texts below; the kick question puts two of them before its
// closing request.
const QString crlf = QStringLiteral("\r\n");

// The lobby's own background and the table colour as designed.
constexpr int32_t lobiZemini = 15780518;
constexpr int32_t masaZemini = 11432539;

// The items that send at once about the target: keyword and whether the nick follows
// the id.
struct Aninda {
    const char* menu;
    const char16_t* anahtar;
    bool nickle;
};
// Items that ask nothing and send one message about the operated nick. dogrudanSoru and
// dogrudanKomut both find an item here by its objectName. With nickle false only keyword and id go
// out, so "cafegold" sends ":489" and the id.
constexpr Aninda anindaKomutlar[] = {
    {"sustur", u"VOICE+", true},         {"ipogren", u"IPOGRE", true},
    {"ipdetay", u"IPOGRU", true},        {"bansayisi", u":816", true},
    {"cafegold", u":489", false},        {"puanisifirla", u"ZEROLA", true},
    {"yoneticiseviyesi", u":820", true},
};

// Items that send one fixed message.
struct Sabit {
    const char* menu;
    const char16_t* mesaj;
};
// Items that ask nothing and send their text unchanged, with no target and no id lookup.
constexpr Sabit sabitKomutlar[] = {
    {"genelsohbetackapat", u"CSALON 0 -"},
    {"genelsohbetsil", u"SCLEAR 0 -"},
    {"tekiloyuncu", u":141"},
    {"salonbonusu", u":142"},
};

// The colour items: keyword of the hall command.
struct RenkKomutu {
    const char* menu;
    const char16_t* anahtar;
};
// Each of these asks with the colour dialog and sends its keyword through salonkomutu. A picked
// colour 255, for example, gives ":112 0 255".
constexpr RenkKomutu renkKomutlari[] = {
    {"masarengi", u":112"},
    {"salonzeminrengi", u":106"},
    {"salonyazirengi", u":107"},
};

// A result of one message and no notice.
Sonuc mesaj(const QString& m)
{
    return Sonuc{{m}, {}, {}};
}
// A result with a notice and no message, so the caller shows the text and sends nothing.
Sonuc uyari(const QString& baslik, const QString& metin)
{
    return Sonuc{{}, baslik, metin};
}

} // namespace

// Every typed text passes through wire::withoutTerminator before it joins a message.
QString yazilan(QStringView text)
{
    return wire::withoutTerminator(text);
}

// Keyword and id go in as given; only nick and value pass through yazilan. For example ("KICK",
// "42", "ali", "spam") gives "KICK 42 ali spam", and without a value the message ends at the nick.
QString kullanicikomutu(QStringView anahtar, const QString& id, QStringView nick,
                        const std::optional<QString>& deger)
{
    QString m = anahtar.toString() + u' ' + id + u' ' + yazilan(nick);
    if (deger) m += u' ' + yazilan(*deger);
    return m;
}

// The keyword, then a literal " 0 ", then the cleaned value: (":108", "5") gives ":108 0 5".
QString salonkomutu(QStringView anahtar, QStringView deger)
{
    return anahtar.toString() + QStringLiteral(" 0 ") + yazilan(deger);
}

// Returns Yok (an empty Soru) for items that send at once, and nullopt only for a menu name found
// in none of the lists. The caller can therefore tell "send now" apart from "not a direct item".
std::optional<Soru> dogrudanSoru(QStringView menu, const QString& islemnick)
{
    // The items that ask before they send; the kick question names its target.
    static const std::pair<const char*, Soru> sorular[] = {
        {"yoneticiliktenayril",
         {Soru::EvetHayir,
          {},
          QStringLiteral("Dikkat:") + crlf +
              QStringLiteral(" Yöneticiliğiniz alınacak. Onaylıyor musunuz ?"),
          {},
          true}},
        {"butunmasalaramesaj",
         {Soru::Girdi,
          QStringLiteral("Bütün masalara mesaj"),
          QStringLiteral("Mesajınızı yazın"),
          {},
          false}},
        {"masadevam",
         {Soru::Girdi,
          QStringLiteral("Sadece yarım oyunu devam ettirebilirsiniz. Lütfen masa numarasını girin"),
          QStringLiteral("Yarım oyunu devam ettir"),
          {},
          false}},
        {"zemindeseni",
         {Soru::Girdi, QStringLiteral("Zemin Desenini Değiştir"),
          QStringLiteral("0-17 arası bir sayı giriniz"), QStringLiteral("0"), false}},
        {"orjinalrenk",
         {Soru::EvetHayir,
          QStringLiteral("Confirm"),
          QStringLiteral("Dikkat: Orjinal renklere dönmek istiyor musunuz?"),
          {},
          false}},
        {"asilinickisistemdenkurtar",
         {Soru::Girdi,
          QStringLiteral("Asılı Nicki Sistemden Kurtar"),
          QStringLiteral("Asılı olan nicki giriniz"),
          {},
          false}},
        {"showallsistembans",
         {Soru::Girdi,
          QStringLiteral("Uyarı"),
          QStringLiteral("Dikkat! Salon kapatılacaktır. ") + crlf +
              QStringLiteral("Salon kaç saat ceza alacak ?"),
          {},
          false}},
    };
    // Checked before the static table because only this question's text changes with the target
    // nick.
    if (menu == u"sistemdenat")
        return Soru{Soru::Girdi, QStringLiteral("Sistemden at"),
                    QStringLiteral("Dikkat! ") + islemnick +
                        QStringLiteral(" sistemden atılacaktır.") + crlf + crlf +
                        QStringLiteral("Sistemden atma sebebini belirtiniz."),
                    QStringLiteral("Sebep yazınız"), false};
    for (const auto& [ad, soru] : sorular)
        if (menu == QLatin1String(ad)) return soru;
    // All three colour items share the same empty colour question; only the keyword they send
    // differs.
    for (const RenkKomutu& k : renkKomutlari)
        if (menu == QLatin1String(k.menu)) return Soru{Soru::Renk, {}, {}, {}, false};
    // The rest send without asking.
    for (const Aninda& k : anindaKomutlar)
        if (menu == QLatin1String(k.menu)) return Soru{};
    for (const Sabit& k : sabitKomutlar)
        if (menu == QLatin1String(k.menu)) return Soru{};
    if (menu == u"nickgizle" || menu == u"showallban") return Soru{};
    return std::nullopt;
}

// Searches in the same order as dogrudanSoru: immediate, fixed, colour, then the single items. A
// nullopt answer means the box, the No button or the colour dialog was cancelled.
Sonuc dogrudanKomut(QStringView menu, const std::optional<QString>& cevap, const QString& islemnick,
                    const IdBul& idBul)
{
    for (const Aninda& k : anindaKomutlar)
        if (menu == QLatin1String(k.menu)) {
            // The id is looked up when the message is built, so it reflects the hall as it stands
            // at that moment.
            const QString id = idBul(islemnick);
            return mesaj(k.nickle ? kullanicikomutu(k.anahtar, id, islemnick)
                                  : QString::fromUtf16(k.anahtar) + u' ' + id);
        }
    for (const Sabit& k : sabitKomutlar)
        if (menu == QLatin1String(k.menu)) return mesaj(QString::fromUtf16(k.mesaj));
    for (const RenkKomutu& k : renkKomutlari)
        if (menu == QLatin1String(k.menu)) {
            // Any colour the dialog gives goes out, black too; a cancelled dialog
            // sends nothing.
            if (!cevap) return {};
            // The answer text is read with numbers::whole32 and written back as decimal before it
            // is sent.
            return mesaj(salonkomutu(k.anahtar, QString::number(numbers::whole32(*cevap))));
        }

    if (menu == u"sistemdenat") {
        // The question's default text counts as no reason, so a box left untouched gives the same
        // notice as an empty one. A cancelled box also gives the notice rather than silence.
        if (!cevap || cevap->isEmpty() || *cevap == QStringLiteral("Sebep yazınız"))
            return uyari(QStringLiteral("Dikkat"), QStringLiteral("Lütfen bir sebep belirtiniz."));
        return mesaj(kullanicikomutu(u"KICK", idBul(islemnick), islemnick, *cevap));
    }
    // Any answer present means Yes. No arrives as nullopt and sends nothing.
    if (menu == u"yoneticiliktenayril") return cevap ? mesaj(QStringLiteral(":817 0 0")) : Sonuc{};
    if (menu == u"butunmasalaramesaj") {
        // A message of only spaces is dropped silently, with no notice.
        if (!cevap || cevap->trimmed().isEmpty()) return {};
        return mesaj(QStringLiteral(":103 ") + yazilan(*cevap));
    }
    if (menu == u"masadevam") {
        // The number is only checked here, through numbers::leadingValue. The cleaned typed text
        // goes out, not the parsed value.
        if (!cevap || numbers::leadingValue(*cevap) <= 0)
            return uyari(QStringLiteral("Uyarı"), QStringLiteral("Lütfen masa numarasını giriniz"));
        return mesaj(QStringLiteral(":611 ") + yazilan(*cevap));
    }
    if (menu == u"zemindeseni") return cevap ? mesaj(salonkomutu(u":108", *cevap)) : Sonuc{};
    if (menu == u"orjinalrenk") {
        if (!cevap) return {};
        // Three messages in this order: background, text colour "0", then table colour.
        return Sonuc{{salonkomutu(u":106", QString::number(lobiZemini)), salonkomutu(u":107", u"0"),
                      salonkomutu(u":112", QString::number(masaZemini))},
                     {},
                     {}};
    }
    // The id is looked up for the nick typed into the box, not for the operated nick.
    if (menu == u"asilinickisistemdenkurtar")
        return cevap ? mesaj(kullanicikomutu(u":815", idBul(*cevap), *cevap)) : Sonuc{};
    if (menu == u"showallsistembans") return cevap ? mesaj(salonkomutu(u":821", *cevap)) : Sonuc{};
    if (menu == u"nickgizle")
        return mesaj(QStringLiteral(":851 ") + idBul(QStringLiteral("-")) + QStringLiteral(" 0"));
    return {}; // "Salon Devir" and anything else send nothing
}

QString yoneticiIptal(const QString& satir, const IdBul& idBul)
{
    // The row text is used as it stands, without trimming, for both the id lookup and the message.
    return kullanicikomutu(u"RMVOPER", idBul(satir), satir);
}

QString banKaldir(QStringView tur, const QString& satir, const IdBul& idBul)
{
    const QString nick = satir.trimmed();
    // Any kind other than "1" falls through to removal by nick.
    if (tur == u"1") return QStringLiteral(":206 ") + yazilan(nick);
    return kullanicikomutu(u"RMVBAN", idBul(nick), nick);
}

std::optional<QString> listeDugmesi(int dugmeturu, int index, const QString& satir,
                                    const QString& ikinciSutun)
{
    // Mode 1 uses only its first button, and that button sends no row data. Mode 2 sends the row
    // (and for index 0 the second column too). Every other mode and index pair gives nullopt.
    if (dugmeturu == 1 && index == 0) return QStringLiteral(":605");
    if (dugmeturu == 2 && index == 0)
        return QStringLiteral(":735 ") + yazilan(satir) + u' ' + yazilan(ikinciSutun);
    if (dugmeturu == 2 && index == 1) return QStringLiteral(":737 ") + yazilan(satir);
    return std::nullopt;
}

} // namespace moderation
