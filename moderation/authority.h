#pragma once

// The user's authority as the server tells it, and the staff menus it opens: the
// tree of the staff menus (names, captions, separators), which elements the start-up
// hides, which authority code or reply shows them again, and which items a staff
// member can reach. The lobby builds its menus from this tree and shows exactly what
// this state says; nothing here ever hides an element again.

#include <QString>
#include <QStringView>
#include <bitset>
#include <cstdint>
#include <vector>

namespace Module1
{
struct ConnectionState;
}

namespace moderation
{

// One element of the staff menus, in the order the menus show them.
struct MenuOgesi {
    const char* ad;       // objectName of the item or submenu
    const char16_t* yazi; // its caption
    const char* ust;      // objectName of the menu holding it
    bool altMenu;         // a submenu rather than an item
    bool ayracOnce;       // a separator line stands before it
};

// The whole tree below the staff popup "ymanu", each menu's elements in order.
const std::vector<MenuOgesi>& menuAgaci();
// The element of that name, or null.
const MenuOgesi* menuOgesi(QStringView ad);

// The elements the start-up hides, which only the authority shows again.
enum class Gizli : uint8_t {
    Admin,         // "adminkomutlari"
    SAdmin,        // "Denetmenmenu"
    WebMenu,       // "webmastermenu"
    AsiliNick,     // "asilinickisistemdenkurtar"
    NickAskiya,    // "sistembanned"
    SistemBanlari, // "openhalfgames"
    SalonSuresi,   // "seviyecezasiver"
    AdminAta,      // "offlineadminata"
    AdminIptal,    // "adminiptal"
    SalonDetay,    // "golduyedencikar"
    YetkiAl,       // "offlineadminsil"
    SalonKapat,    // "showallsistembans"
    SalonDevir,    // "showallban"
    Sayi
};
const char* gizliAdi(Gizli g);

// The authority codes the replies pass on: ":993" 0, ":995" 3, ":994" 4, ":990" 5.
// Codes 1 and 2 open the menus of the higher levels at once.
struct YetkiMenuleri {
    std::bitset<size_t(Gizli::Sayi)> gosterilen;

    // Form1.yetkibelirle: the popup flag, the staff flag and the submenus of a code.
    void yetkibelirle(int kod, Module1::ConnectionState& s);
    // The S-Admin and Web Menu elements that ":996" to ":999" show; another number
    // shows nothing.
    void yanit(int yanitNo);

    // Whether an element is shown in its menu (elements never hidden count as shown).
    bool gorunur(QStringView ad) const;
    // Whether a staff member can reach it: the popup is offered (`yetkidurumu` 1) and
    // it and every menu above it are shown.
    bool erisilebilir(QStringView ad, const Module1::ConnectionState& s) const;
};

// The one state of the running program.
YetkiMenuleri& yetkiMenuleri();

// A user's authority level as the online-user record gives it (attribute 3); 9, an
// ordinary player, for a level that is unknown ("0", no such user, no number), so
// that a guard built on it fails closed.
int16_t seviyeOku(QStringView seviye);

} // namespace moderation
