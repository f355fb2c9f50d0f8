#pragma once

// The server's staff replies as the lobby applies them: what an authority code and
// each of the menu replies ":996" to ":999" change, the S-Admin echo of ":990", and
// the door through which ":813" reaches the hall detail window.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

namespace yetki
{

// What one reply changes: the staff context menus' switch (yetkidurumu), the staff
// flag (yoneticibayragi, only ever set), and the menus and items it makes visible,
// in order, by objectName: the lobby's submenus "adminkomutlari", "Denetmenmenu" and
// "webmastermenu", and the items of "S-Admin".
struct Etki {
    std::optional<int16_t> yetkidurumu;
    bool yonetici = false;
    QStringList gorunenler;
};

// Form1.yetkibelirle: ":993" 0, ":994" 4, ":995" 3, ":990" 5, and the codes 1 and 2.
Etki yetkikodu(int code);
// The menu items of the replies ":996", ":997", ":998" and ":999".
Etki yetkiMenusu(int reply);

// ":990" with S-Admin rights: the last private text, as a private message in Arial 8
// black addressed to the user's own id and nick.
QString sadminYankisi(const QString& id, const QString& nick, const QString& sonozelmesaj);

// The hall detail window (Form22) as ":813" reaches it: its text written in, then the
// window shown. The window's own code sets both; until then they do nothing.
struct SalonDetayi {
    std::function<void(const QString& text)> detay = [](const QString&) {};
    std::function<void()> goster = [] {};
};
SalonDetayi& salonDetayi();

} // namespace yetki
