#pragma once

// The tables' settings records (masaayari) by table number 0..5000, and the game
// types (oyunturu) they name.

#include <QString>
#include <QStringView>
#include <vector>

namespace lobby
{

// masaayarlari: each table's latest record exactly as received plus one ",".
// Never emptied while the program runs: a table keeps its last record across
// connections until the server sends another one for its number.
class TableRecords
{
public:
    static constexpr int maxTable = 5000;

    TableRecords() : records_(maxTable + 1) {}

    // Stores the record; a number outside 0..5000 stores nothing (returns false).
    bool masaayar(int table, const QString& record);
    // The stored text; empty when none was stored or the number is out of range.
    QString masaayaral(int table) const { return kayit(table); }
    const QString& kayit(int table) const;

private:
    std::vector<QString> records_;
};

// The program's one store.
TableRecords& tableRecords();

// Field n (1-based) of a comma-separated text: the text before the first comma for
// n = 1, between the (n - 1)-th and the n-th comma otherwise. A field that has no
// comma after it reads empty, as does any n below 1.
QString recordField(QStringView text, int n);
// The same field as a view into the text (null when there is none); with `sonVirgul`
// the text's end counts as one more comma.
QStringView alanGorunumu(QStringView text, int n, bool sonVirgul = false);

// Field n of a table's record as Module4::masaayaralani reads it, as a view into the
// store: it holds until the table's record is replaced.
QStringView kayitAlani(int table, int n);

// Val(): the leading reading of a field as a whole number, 0 when it is no number
// or lies outside the 32-bit range.
int fieldNumber(QStringView field);

// The tile-table window serves game types 8, 9, 10, 11 and 13; every other value,
// "0" of a table without a record included, goes to the card-table window.
bool isTileGame(int oyunturu);

// The game's name in an invitation: "Pelvat" .. "Tavla" for types 1..12, empty for
// dominoes and any other value.
QString davetOyunAdi(int oyunturu);

} // namespace lobby

namespace Module4
{

// Field n (1..11) of a table's record as text; "0" when the table has no record, empty
// for a number outside 0..5000 or a field that is not there.
// Never fails towards the caller.
QString masaayaralani(int table, int n);

} // namespace Module4
