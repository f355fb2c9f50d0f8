#pragma once

// The online users as the windows of the other subsystems read and mark them: the
// records by nick, the rank titles and points the user list shows, the headcount, and
// the user list and the system-time list whose rows they read. The lobby window is
// the one user table; kullaniciTablosu() is null while there is none.

#include <QString>
#include <array>

class QTreeWidget;

namespace lobby
{

class KullaniciTablosu
{
public:
    // Index 1..200 of a user's record by nick (letter case ignored), 0 for none.
    virtual int onlineuserozellik(const QString& nick) = 0;
    // A user's attribute 1..16 by nick, as text.
    virtual QString onlineuserozellik2(const QString& nick, int attribute) = 0;
    // The nick as the user's record spells it; the nick itself when nobody holds it.
    virtual QString tablodakiNick(const QString& nick) = 0;
    // The rank title and the points of a nick's first row in the user list.
    virtual QString yetkiderecesi(const QString& nick) = 0;
    virtual QString puaninedir(const QString& nick) = 0;
    // The setter of the short user messages and the private windows, modes 0..6.
    virtual void onlineusercolor(const QString& kimisil, int is1) = 0;
    // Recounts users and staff; true when staff are online.
    virtual bool salontoplamoyuncu() = 0;
    // The last 2000 arrivals of the run (one entry always empty).
    virtual const std::array<QString, 2001>& girennickler() = 0;
    // The user list (ListView2) and the top list by system time (ListView3).
    virtual QTreeWidget* kullaniciListesi() = 0;
    virtual QTreeWidget* sistemSuresiListesi() = 0;

protected:
    ~KullaniciTablosu() = default;
};

// The user table of the running program; null while there is no lobby window.
KullaniciTablosu*& kullaniciTablosu();

} // namespace lobby
