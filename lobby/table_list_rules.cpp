/*
 * Splits the server's table-list message bodies into views and maps records, seats, game types and
 * user icons to the texts and icon numbers the list shows. The parsers split only on blanks and
 * return views into the body they were given, so that body must outlive their results. An OPEN
 * body's seat part and an XART body's rest are both ADDGAME bodies, which koltukCoz takes apart.
 * ayarOzeti reads a stored record through alanGorunumu with its trailing comma counted, and no
 * function keeps state between calls.
 */
#include "lobby/table_list_rules.h"

#include "lobby/table_records.h"

namespace lobby
{

std::optional<MasaAcBildirimi> masaAcCoz(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) return std::nullopt;
    MasaAcBildirimi b;
    b.masaNo = body.left(blank);
    const QStringView rest = body.mid(blank + 1);
    // The name may hold blanks; the first blank after the name's comma ends the record.
    const qsizetype comma = rest.indexOf(u',');
    const qsizetype end = comma < 0 ? -1 : rest.indexOf(u' ', comma);
    // With no comma after the table number, the whole rest is the record and the seats stay empty;
    // the rest "Salon 1,7,x ali veli" gives the record "Salon 1,7,x" and the seats "ali veli".
    if (end < 0) {
        b.kayit = rest;
    } else {
        b.kayit = rest.left(end);
        b.koltuklar = rest.mid(end + 1);
    }
    return b;
}

QString KoltukBildirimi::koltukdizisi() const
{
    // The tokens stand in the body one after the other, a blank between each two.
    if (tam()) {
        // The four views must come from one body, as koltukCoz makes them, so that one span from
        // the first token's start to the fourth's end covers them with the body's own separators.
        const char16_t* first = jetonlar[0]->utf16();
        const char16_t* end = jetonlar[3]->utf16() + jetonlar[3]->size();
        return QStringView(first, end).toString();
    }
    // A missing token adds nothing, but its blank still stands: the tokens a, b and two empty ones
    // give "a b  " with two trailing blanks.
    QString s;
    for (size_t i = 0; i < jetonlar.size(); ++i) {
        if (i) s += u' ';
        if (jetonlar[i]) s += *jetonlar[i];
    }
    return s;
}

KoltukBildirimi koltukCoz(QStringView body)
{
    KoltukBildirimi b;
    qsizetype blank = body.indexOf(u' ');
    b.masaNo = blank < 0 ? body : body.left(blank);
    // Seats 1..3 end at the next blank, and seat 4 takes all that is left, blanks included: "7 ali
    // (Tavla) Davet veli x" gives "7", then ali, (Tavla), Davet and "veli x". With no blank, only
    // the table number is set.
    for (int seat = 0; seat < 4 && blank >= 0; ++seat) {
        const qsizetype start = blank + 1;
        const qsizetype next = seat < 3 ? body.indexOf(u' ', start) : -1;
        b.jetonlar[size_t(seat)] = next < 0 ? body.mid(start) : body.mid(start, next - start);
        blank = next;
    }
    return b;
}

std::optional<AyrilmaBildirimi> ayrilmaCoz(QStringView body)
{
    const qsizetype first = body.indexOf(u' ');
    // "7 ali 1 2 3 4" gives table "7", nick "ali" and the rest "1 2 3 4".
    const qsizetype second = first < 0 ? -1 : body.indexOf(u' ', first + 1);
    if (second < 0) return std::nullopt;
    return AyrilmaBildirimi{body.left(first), body.mid(first + 1, second - first - 1),
                            body.mid(second + 1)};
}

QString ayarOzeti(QStringView kayit)
{
    // The record as the store keeps it, with a comma after its last field.
    const auto field = [&](int n) { return alanGorunumu(kayit, n, true); };
    const QStringView hands = field(2);
    const bool esli = fieldNumber(field(5)) != 0;
    const int type = fieldNumber(field(8));
    QString s;
    s.reserve(hands.size() + 16);
    // Types 8, 10 and 11 lead with a comma and end with "EL,". Any field 9 other than 1 reads as
    // Cezasız, so hands "3", field 9 "0" and field 5 "0" give ",Cezasız,3 EL,".
    if (type == 8 || type == 10 || type == 11) {
        s += u',';
        s += fieldNumber(field(9)) == 1 ? u"Cezalı" : u"Cezasız";
        s += u',';
        s += hands;
        s += u" EL,";
    } else {
        s += hands;
        s += u" EL";
    }
    if (esli) s += u",Eşli";
    return s;
}

bool bosKoltuk(QStringView hucre)
{
    // The match is exact and case-sensitive, unlike the placeholder check in koltukIkonu.
    return hucre.isEmpty() || hucre == u"Davet" || hucre == u"Davetli" || hucre == u"(Gömü)" ||
           hucre == u"(Tavla)";
}

int koltukIkonu(QStringView nick, int kullaniciIkonu)
{
    // Placeholders match in any letter case, and only after a leading '('. Any other nick that
    // starts with '(' falls through to the user's icon.
    if (nick.startsWith(u'(')) {
        if (nick.compare(u"(Gömü)", Qt::CaseInsensitive) == 0) return 17;
        if (nick.compare(u"(Tavla)", Qt::CaseInsensitive) == 0) return 16;
    }
    // Each listed group of user icons folds into one seat icon: the first group to 33, the second
    // to 34, 11 and 13 to 35, 12 and 14 to 36. Offline (0) gives 13, and any other number is used
    // as it is.
    switch (kullaniciIkonu) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
    case 31:
    case 39:
    case 41:
    case 55:
        return 33;
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 32:
    case 40:
    case 42:
    case 56:
        return 34;
    case 11:
    case 13:
        return 35;
    case 12:
    case 14:
        return 36;
    case 0:
        return 13;
    default:
        return kullaniciIkonu;
    }
}

int satirIkonu(int oyunturu, bool gold)
{
    static constexpr int plain[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 37, 38, 57};
    static constexpr int golden[] = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 58};
    if (oyunturu < 1 || oyunturu > 13) return 0;
    // Game type n takes entry n - 1, so type 11 gives 53 with gold and 37 without.
    return (gold ? golden : plain)[oyunturu - 1];
}

std::optional<EnlerSatiri> enlerCoz(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) return std::nullopt;
    EnlerSatiri row;
    const QStringView token = body.left(blank);
    int digit = 0;
    // Only the first character is read as the digit. A non-digit there gives icon 7 and is still
    // dropped from the nick, so "3ali 120" gives icon 10, nick "ali" and value "120".
    if (!token.isEmpty() && token[0] >= u'0' && token[0] <= u'9') digit = token[0].unicode() - u'0';
    row.ikon = digit + 7;
    row.nick = token.mid(1).toString();
    row.deger = body.mid(blank + 1).toString();
    return row;
}

QString sureMetni(int32_t dakika)
{
    // 3000 minutes give 2 days (2880), and the 120 left give 2 hours and 0 minutes: "2 Gün,2 S,0
    // Dk". Integer division truncates towards zero, so a negative count gives negative or zero
    // parts.
    const int32_t gun = dakika / 1440;
    const int32_t saat = (dakika - gun * 1440) / 60;
    const int32_t dk = dakika - gun * 1440 - saat * 60;
    return QStringLiteral("%1 Gün,%2 S,%3 Dk").arg(gun).arg(saat).arg(dk);
}

} // namespace lobby
