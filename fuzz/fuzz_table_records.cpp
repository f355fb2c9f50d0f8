// Table records and seat bodies: "OPEN"/"MOPEN", "ADDGAME", "XART", the top lists,
// and the settings record's fields.
//
// Properties: only the step failure escapes; each body taken apart and joined again
// gives the body; a record's fields joined by commas give the record up to its last
// comma; a table number outside 0..5000 stores nothing, and a stored record reads
// back as stored.
#include "fuzz_support.h"

#include "lobby/table_list_rules.h"
#include "lobby/table_records.h"
#include <QList>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString body = fuzz::text(data, size);

    if (const auto open = lobby::masaAcCoz(body)) {
        QString again = open->masaNo.toString() + u' ' + open->kayit.toString();
        if (!open->koltuklar.isEmpty() || body.size() > again.size())
            again += u' ' + open->koltuklar.toString();
        FUZZ_CHECK(again == body);
        lobby::ayarOzeti(open->kayit);
    } else {
        FUZZ_CHECK(!body.contains(u' '));
    }

    const lobby::KoltukBildirimi seats = lobby::koltukCoz(body);
    QString again = seats.masaNo.toString();
    for (const auto& token : seats.jetonlar)
        if (token) again += u' ' + token->toString();
    FUZZ_CHECK(again == body);
    if (seats.tam()) FUZZ_CHECK(seats.koltukdizisi() == body.mid(seats.masaNo.size() + 1));
    for (const auto& token : seats.jetonlar)
        if (token) {
            lobby::bosKoltuk(*token);
            lobby::koltukIkonu(*token, int(size % 60));
        }

    if (const auto left = lobby::ayrilmaCoz(body))
        FUZZ_CHECK(left->masaNo.toString() + u' ' + left->nick.toString() + u' ' +
                       left->kalan.toString() ==
                   body);
    if (const auto top = lobby::enlerCoz(body)) FUZZ_CHECK(top->ikon >= 7 && top->ikon <= 16);

    // The record's fields: as many as it has commas.
    const qsizetype commas = body.count(u',');
    QStringList fields;
    for (int n = 1; n <= commas; ++n)
        fields.append(lobby::recordField(body, n));
    FUZZ_CHECK(lobby::recordField(body, int(commas) + 1).isEmpty());
    if (commas > 0) FUZZ_CHECK(fields.join(u',') + u',' == body.left(body.lastIndexOf(u',') + 1));
    for (const QString& f : fields)
        lobby::fieldNumber(f);

    lobby::TableRecords records;
    const int table = size > 0 ? int(data[0]) * 40 - 200 : 0; // -200..10000
    const bool stored = records.masaayar(table, body);
    FUZZ_CHECK(stored == (table >= 0 && table <= lobby::TableRecords::maxTable));
    if (stored) FUZZ_CHECK(records.masaayaral(table).startsWith(body));
    lobby::isTileGame(lobby::fieldNumber(lobby::recordField(body, 8)));
    lobby::davetOyunAdi(lobby::fieldNumber(body));
    return 0;
}
