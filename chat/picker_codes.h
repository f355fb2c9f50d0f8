#pragma once

// The emoticon picker's reading of a choice: the number a page title names and the
// code that goes into a chat input.

#include <QString>
#include <QStringView>
#include <optional>

namespace ifadesecici
{

// The emoticon number a title names: nothing when the title's value is 0 (every title
// that does not begin with a number) or when it is no whole number from 1 to 999
// (a number followed by letters, a negative number, four digits or more).
std::optional<int> basliktakiSayi(QStringView title);

// The code of number n: its decimal text padded with zeros to three characters,
// without the slash ("7" gives "007").
QString kod(int n);

} // namespace ifadesecici
