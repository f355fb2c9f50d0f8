/*
 * Holds the state of the new-table dialog: the game options, the check boxes, the hand or points
 * list and the table name. oyunSec resets the boxes and the list for a game, and turnuvaSec,
 * tekElSec and elSec adjust the list afterwards. salonayar tests the choice against the hall's
 * settings, istek builds the request only when that test passes, ayarlar2 loads a table's record
 * over the dialog, and kilitle disables it.
 */
#include "lobby/new_table_rules.h"

#include "core/wire.h"
#include "lobby/table_records.h"

namespace lobby
{
namespace
{

// Indexed by option, so this order must match secilenOyun's mapping and the hall settings' game
// items (6 + chosen).
const char16_t* const kCaptions[YeniMasa::optionCount] = {
    u"Pelvat (Hoşkin)",  u"Pelvat (300-200)",   u"Batak",
    u"Pelvat (Gömmeli)", u"Batak (Gömmeli)",    u"King",
    u"King (Kanlı)",     u"101 Oyunu",          u"Okey",
    u"51 Oyunu",         u"KDVli Okey (Banko)", u"Tavla",
    u"Domino",           u"101 Oyunu (Çanak)",  u"Okey (Çanak)"};

QString bit(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

const QString YeniMasa::baslik = QStringLiteral("Yeni Masa Aç");

// An index out of range gives an empty text.
QString YeniMasa::secenekAdi(int index)
{
    if (index < 0 || index >= optionCount) return {};
    return QString::fromUtf16(kCaptions[index]);
}

YeniMasa::YeniMasa()
{
    optionEnabled.fill(true);
    optionVisible.fill(true);
    optionVisible[9] = false; // "51 Oyunu" exists but is not offered
    check3.checked = true;
    check4.checked = true;
    check6.visible = false;
    check7.visible = false;
    comboEntries = {QStringLiteral("5 EL"), QStringLiteral("7 EL"), QStringLiteral("9 EL"),
                    QStringLiteral("11 EL")};
    // Choosing option 7 runs the full reset, so the hand list set above is filled again and the
    // tournament box is shown.
    oyunSec(7);
}

void YeniMasa::oyunSec(int index)
{
    if (index < 0 || index >= optionCount) return;
    option = index;

    // Tournaments are for the tile games only.
    if (index == 11 || index < 7) {
        check8.visible = false;
        turnuvaSec(false);
    } else {
        check8.visible = true;
    }

    // Every game's boxes are reset first; check1 stays hidden unless a branch below shows it.
    check1.visible = false;
    check2.enabled = true;
    check1.enabled = true;
    check1.checked = true;
    check6.visible = false;
    comboEnabled = true;
    // Unchecks check7 and enables the list again.
    tekElSec(false);

    if (index == 1 || index == 3 || index == 4) {
        check2.enabled = false;
        check2.checked = false;
    } else {
        check2.enabled = true;
    }

    if (index == 14 || index == 10 || index == 8) {
        label1_0 = QStringLiteral("Renkli");
        check1.visible = true;
    } else if (index == 13 || index == 9 || index == 7) {
        label1_0 = QStringLiteral("Cezali");
        check1.visible = true;
    }

    label1_9 = (index == 14 || index == 11 || index == 8) ? QStringLiteral("Puan")
                                                          : QStringLiteral("El Sayısı");

    // The text shows the first entry while the index stays -1; elDegeri counts -1 as position 0
    // until elSec is called.
    auto fill = [&](QStringList entries) {
        comboEntries = std::move(entries);
        comboText = comboEntries.first();
        comboIndex = -1;
    };
    if (index == 11) {
        check2.enabled = false;
        check2.checked = false;
        check1.enabled = false;
        check1.checked = false;
        fill({QStringLiteral("3 Puan"), QStringLiteral("5 Puan"), QStringLiteral("7 Puan"),
              QStringLiteral("9 Puan")});
    } else if (index == 14 || index == 8) {
        fill({QStringLiteral("6 Puan"), QStringLiteral("10 Puan"), QStringLiteral("20 Puan"),
              QStringLiteral("30 Puan")});
        // Options 8 and 14 return before the name is set, so a typed name survives switching to
        // them.
        return; // Okey keeps the table name
    } else {
        fill({QStringLiteral("5 EL"), QStringLiteral("7 EL"), QStringLiteral("9 EL"),
              QStringLiteral("11 EL")});
    }
    // For example, option 13 names the table "101 Oyunu (Çanak)".
    name = secenekAdi(index);
}

void YeniMasa::turnuvaSec(bool checked)
{
    check8.checked = checked;
    if (checked) {
        comboEnabled = false;
        // The tournament forces position 3 in whatever list is current ("11 EL", "9 Puan" or "30
        // Puan") and locks the list.
        elSec(3);
    } else {
        comboEnabled = true;
    }
}

void YeniMasa::tekElSec(bool checked)
{
    check7.checked = checked;
    comboEnabled = !checked;
}

void YeniMasa::elSec(int position)
{
    // Out of range: the index becomes -1 and the shown text is left unchanged.
    if (position < 0 || position >= comboEntries.size()) {
        comboIndex = -1;
        return;
    }
    comboIndex = position;
    comboText = comboEntries[position];
}

int YeniMasa::secilenOyun() const
{
    // Options 13 and 14 are the "Çanak" variants of 7 and 8; any other value gives 0.
    if (option >= 0 && option <= 12) return option;
    if (option == 13) return 7;
    if (option == 14) return 8;
    return 0;
}

int YeniMasa::elDegeri(bool okeyPuani) const
{
    const int chosen = secilenOyun();
    if (okeyPuani && chosen == 8) {
        static constexpr int points[] = {6, 10, 20, 30};
        // With index -1 this gives 6 points.
        return points[comboIndex < 0 ? 0 : comboIndex];
    }
    // Index 2 gives 9 hands; Tavla subtracts 2, so its "3 Puan" to "9 Puan" entries give 3, 5, 7
    // and 9.
    int hands = 5 + 2 * (comboIndex < 0 ? 0 : comboIndex);
    if (chosen == 11) hands -= 2;
    return hands;
}

bool YeniMasa::salonayar(const QString& salonayarlari)
{
    // An empty text (no ":114" yet) holds no items at all.
    const QStringList items = salonayarlari.isEmpty() ? QStringList() : salonayarlari.split(u',');
    // A missing item counts as forbidden, so an empty settings text always refuses, either for the
    // solo game or for the partner game.
    const auto forbidden = [&](int i) { return i >= items.size() || items[i] == u"0"; };
    const int chosen = secilenOyun();
    const int hands = elDegeri(false);

    QString refusal;
    // Item 0 allows the solo game and item 1 the partner game; items 2..5 allow 5, 7, 9 and 11
    // hands; items from 6 on allow each game. For example, "1,1,1,0" refuses a 7-hand table.
    if (forbidden(0) && !check2.checked) {
        refusal = QStringLiteral("Bu salonda eşsiz oyunu oynanmamaktadır.");
    } else if (forbidden(1) && check2.checked) {
        refusal = QStringLiteral("Bu salonda eşli oyunu oynanmamaktadır.");
    } else {
        for (int i = 0; i < 4 && refusal.isEmpty(); ++i)
            if (forbidden(2 + i) && hands == 5 + 2 * i)
                refusal =
                    QStringLiteral("Bu salonda %1 ellik oyunu oynanmamaktadır.").arg(5 + 2 * i);
        if (refusal.isEmpty() && forbidden(6 + chosen))
            refusal = QStringLiteral("Bu salonda ") + secenekAdi(chosen) +
                      QStringLiteral(" oyunu oynanmamaktadır.");
    }
    if (refusal.isEmpty()) return true;
    // On success the caption is not cleared.
    caption = refusal;
    return false;
}

std::optional<QString> YeniMasa::istek(const QString& anahtar, const QString& salonayarlari)
{
    if (!salonayar(salonayarlari)) return std::nullopt;
    const int chosen = secilenOyun();
    // check6 is set only for the two "Çanak" options.
    check6.checked = option == 13 || option == 14;

    // A comma would shift every later field; the terminator and the chat field
    // separator would cut or split the message on the server's side.
    name.remove(u',');
    name = wire::withoutTerminator(name);
    name.remove(wire::alanayraci);
    // A name that holds only commas, for example, ends up empty and becomes "Yeni Masa".
    if (name.trimmed().isEmpty()) name = QStringLiteral("Yeni Masa");

    // types[chosen] is chosen + 1, with chosen always in 0..12.
    static constexpr int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const QStringList fields = {name,
                                QString::number(elDegeri()),
                                bit(check4.checked),
                                bit(check3.checked),
                                bit(check2.checked),
                                bit(check5.checked),
                                QString::number(types[chosen]),
                                bit(check1.checked),
                                bit(check6.checked),
                                bit(check8.checked)};
    // The key, then ten fields joined by commas.
    return anahtar + fields.join(u',');
}

void YeniMasa::ayarlar2(const QString& kayit)
{
    // A trailing comma is added so that has() can count one comma per field: field n is present
    // when the record holds at least n commas, and field 1 always counts as present.
    const QString record = kayit.endsWith(u',') ? kayit : kayit + u',';
    const auto field = [&](int n) { return recordField(record, n); };
    const auto has = [&](int n) { return n == 1 || record.count(u',') >= n; };

    // Field 8 enables one group of games; type 13 or any other value enables none of 0..12, and
    // options 13 and 14 are never touched.
    const int type = fieldNumber(field(8));
    for (int i = 0; i <= 12; ++i)
        optionEnabled[size_t(i)] = false;
    if (type >= 1 && type <= 7)
        for (int i = 0; i <= 6; ++i)
            optionEnabled[size_t(i)] = true;
    else if (type >= 8 && type <= 11)
        for (int i = 7; i <= 10; ++i)
            optionEnabled[size_t(i)] = true;
    else if (type == 12)
        optionEnabled[11] = true;
    if (kayit.isEmpty()) return; // no record: nothing to show but the disabled options

    // oyunSec runs before the fields are read, so its resets and its table name do not overwrite
    // the record's values.
    if (has(8) && type >= 1 && type <= 13) oyunSec(type - 1);

    if (has(1)) name = field(1);
    if (has(3)) check4.checked = fieldNumber(field(3)) != 0;
    if (has(4)) check3.checked = fieldNumber(field(4)) != 0;
    if (has(5)) check2.checked = fieldNumber(field(5)) != 0;
    if (has(6)) check5.checked = fieldNumber(field(6)) != 0;
    if (has(2)) {
        // Field 2 "7" matches "7 EL"; lists of points never match, so they keep their first entry.
        const int at = comboEntries.indexOf(field(2) + QStringLiteral(" EL"));
        if (at >= 0) elSec(at);
    }
    // Read last, so the tournament's forced position 3 overrides the hand count from field 2.
    if (has(11)) turnuvaSec(fieldNumber(field(11)) != 0);
}

void YeniMasa::kilitle()
{
    // Only options 0..11 are disabled, and boxes 6 to 8 are left as they are.
    for (int i = 0; i <= 11; ++i)
        optionEnabled[size_t(i)] = false;
    for (Kutu* box : {&check1, &check2, &check3, &check4, &check5})
        box->enabled = false;
    comboEnabled = false;
    nameEnabled = false;
    tamamEnabled = false;
}

} // namespace lobby
