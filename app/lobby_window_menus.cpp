// Form1's pop-up menus. None of them ever stands in a menu bar: the start-up hides
// them all, the authority replies later show the staff items that the user's level
// allows, and each is only ever popped up. What the staff items do belongs to the
// moderation code, which finds them by objectName.
#include "app/lobby_window.h"

#include "core/step_failure.h"

#include <QAction>
#include <QMenu>

namespace {

QMenu* popup(QWidget* owner, const char* name, const QString& title)
{
    auto* m = new QMenu(title, owner);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

QAction* item(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

} // namespace

void Form1::createMenus()
{
    menu = popup(this, "menu", QStringLiteral("manu"));
    // The staff popup and everything under it (lobby_window_staff.cpp).
    createStaffMenus();
    if (adminkomutlari)
        item(adminkomutlari, "zozozorad_salonadi", QStringLiteral("Salon Adı Değiştir"));

    OpenClose = popup(this, "OpenClose", QStringLiteral("OpenClose"));
    MenuGoster = item(OpenClose, "MenuGoster", QStringLiteral("Aç"));
    MenuKapat = item(OpenClose, "MenuKapat", QStringLiteral("Kapat"));
    OpenClose->setDefaultAction(MenuGoster); // drawn bold
    connect(MenuGoster, &QAction::triggered, this, [this] { guarded([&] { MenuGoster_Click(); }); });
    connect(MenuKapat, &QAction::triggered, this, [this] { guarded([&] { MenuKapat_Click(); }); });

    Mesajbolumu = popup(this, "Mesajbolumu", QStringLiteral("Mesajbolumu"));
    radyos = popup(this, "radyos", QStringLiteral("Radyolar"));
    desenlerim = popup(this, "desenlerim", QStringLiteral("Desenler"));
    for (int i = 0; i < 17; ++i)
        desenler1[size_t(i)] = item(desenlerim, QStringLiteral("desenler1_%1").arg(i),
                                    QStringLiteral("Desen%1").arg(i + 1));
}
