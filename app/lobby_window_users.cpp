// Form1's online-user table and user list; the work is UserList's.
#include "app/lobby_window.h"

#include "core/step_failure.h"
#include "lobby/ui/user_list.h"

#include <QTreeWidget>

// Creates the user list once, over the ListView2 tree and the Label2 label; every other member
// here checks kullanicilar first, so before this call each of them falls back to an empty, zero or
// false answer.
void Form1::setupUsers()
{
    if (!kullanicilar) kullanicilar = new UserList(ListView2, Label2, this);
}

void Form1::tumoyuncularitemizle()
{
    if (kullanicilar)
        kullanicilar->kayitlar.temizle();
}

QString Form1::onlineuserozellik2(const QString& nick, int attribute)
{
    // With no list yet, attributes 1 to 16 read as "0" and any other attribute number as an empty
    // string.
    if (!kullanicilar)
        return attribute >= 1 && attribute <= 16 ? QStringLiteral("0") : QString();
    return kullanicilar->kayitlar.onlineuserozellik2(nick, attribute);
}

int Form1::onlineuserozellik(const QString& nick)
{
    return kullanicilar ? kullanicilar->kayitlar.onlineuserozellik(nick) : 0;
}

QString Form1::tablodakiNick(const QString& nick)
{
    // A nonzero index from onlineuserozellik means the nick has a row, and the nick as stored in
    // that row is returned; otherwise the argument comes back unchanged.
    if (kullanicilar)
        if (const int i = kullanicilar->kayitlar.onlineuserozellik(nick))
            return kullanicilar->kayitlar.kayit(i).nick;
    return nick;
}

// A call that does not read changes nothing and reports nothing: the private
// windows call this from their own handlers.
void Form1::onlineusercolor(const QString& kimisil, int is1)
{
    if (kullanicilar)
        guarded([&] { kullanicilar->onlineusercolor(kimisil, is1); });
}

void Form1::onlineuserdelete(const QString& kimisil)
{
    if (kullanicilar)
        kullanicilar->kayitlar.sil(kimisil);
}

QString Form1::yetkiderecesi(const QString& nick)
{
    return kullanicilar ? kullanicilar->yetkiderecesi(nick) : QString();
}

QString Form1::puaninedir(const QString& nick)
{
    return kullanicilar ? kullanicilar->puaninedir(nick) : QString();
}

bool Form1::salontoplamoyuncu()
{
    return kullanicilar && kullanicilar->salontoplamoyuncu();
}

void Form1::avatargoldayar(const QString& s1)
{
    if (kullanicilar)
        guarded([&] { kullanicilar->avatargoldayar(s1); });
}

QTreeWidgetItem* Form1::kullaniciSatiri(const QString& nick)
{
    return kullanicilar ? kullanicilar->satir(nick, true) : nullptr;
}

void Form1::siranosayaciSifirla()
{
    // Puts the list's siranosayaci back to 1; with no list the call does nothing.
    if (kullanicilar)
        kullanicilar->kayitlar.siranosayaci = 1;
}

const std::array<QString, 2001>& Form1::girennickler()
{
    // An empty array kept for the life of the program, so callers get a valid reference of 2001
    // empty strings even before the user list exists.
    static const std::array<QString, 2001> bos;
    return kullanicilar ? kullanicilar->kayitlar.girennickler() : bos;
}
