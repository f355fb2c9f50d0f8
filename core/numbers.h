#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The two number readings of message bodies.
//
// The whole reading takes the text as a whole: blanks around the number are allowed,
// anything else that is not part of the number fails. The leading reading takes the
// number at the start of the text, skipping blanks, tabs and line feeds wherever they
// stand, and gives 0 when there is no number at all. Both round to a whole number,
// halves to the even neighbour, and fail (StepFailure) outside the target type.
namespace numbers {

int16_t whole16(QStringView text);
int32_t whole32(QStringView text);
int16_t lead16(QStringView text);
int32_t lead32(QStringView text);

// The unrounded leading value.
double leadingValue(QStringView text);

// The leading reading written back as decimal text: "12" for "12 abc", "1.5" for
// "1.5". Fails (StepFailure) outside the 32-bit range.
QString leadText(QStringView text);

// True when `text` is a whole reading of a number in 0..500 (a table number).
bool isTableNumber(QStringView text);

// Whether a table number has a place among the tables (0..500).
constexpr bool tableInRange(int table) { return table >= 0 && table <= 500; }

// Checks a table number taken from the wire; throws StepFailure outside 0..500.
int checkedTable(int table);

} // namespace numbers
