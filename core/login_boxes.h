#pragma once

// What the login window's boxes hold as the user typed them: the nick (Text1(0)) and
// the password (Text1(1)). The windows that sign requests with them, or tell the
// user's own line apart, read them here; the frame installs the readings, and until
// it does both are empty.

#include <QString>
#include <functional>

namespace Module1
{

struct GirisKutulari {
    std::function<QString()> nick = [] { return QString(); };
    std::function<QString()> sifre = [] { return QString(); };
};

GirisKutulari& girisKutulari();

} // namespace Module1
