#pragma once

// The ban dialog's rules: the reasons and their hours, the reason text as it goes
// out, the ban command, and the guard that keeps lower staff from banning offline a
// nick they never saw in the hall.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace moderation
{

struct BanSebebi {
    const char16_t* sebep;
    int saat;
};
// The reasons in the order of the dialog's list.
const std::array<BanSebebi, 5>& banSebepleri();

// A reason as the reason box gets it: "ş", "Ş", "ı" and "İ" become "s", "S", "i" and
// "I"; other letters stay.
QString sebepMetni(QStringView sebep);

// The ban command: "OANLA" for kind "1" (offline), "BANLA" for kind "2"; nothing for
// another kind. The nick and the reason lose the terminator and the field separator.
std::optional<QString> banemri(QStringView banturu, const QString& id, QStringView nick,
                               QStringView sebep, bool agir, QStringView saat);

// Form1.offlinebanoyuncu: whether a nick (not empty) joined the hall during this
// run, letter case ignored.
template <typename Ring> bool offlinebanoyuncu(const Ring& girennickler, QStringView nick)
{
    if (nick.isEmpty()) return false;
    for (const QString& n : girennickler)
        if (!n.isEmpty() && QStringView(n).compare(nick, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The guard refuses a ban when the own level is above 6 (hall admins, hall managers,
// players, and an own level that is unknown) and the nick never joined.
bool offlineBanEngeli(QStringView ownSeviye, bool girdi);

// The local notice of a refused offline ban, for the hall chat; the nick is escaped.
QString offlineBanUyarisi(QStringView nick);

} // namespace moderation
