// The dispatcher's staff replies: the authority codes and the menu replies, the
// S-Admin echo, the system ban list, the hall details and the managers' lines.
#include "core/ui/hall_actions.h"

#include "chat/ui/managers_window.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "core/ui/lobby_window.h"
#include "core/ui/login_window.h"
#include "lobby/ui/staff_list_window.h"
#include "moderation/staff_replies.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace
{

// A staff menu of the lobby, or an item of "S-Admin", by objectName.
QAction* menuOgesi(Form1& f, const QString& name)
{
    for (QMenu* m : {f.adminkomutlari, f.Denetmenmenu, f.webmastermenu})
        if (m && m->objectName() == name) return m->menuAction();
    return f.Denetmenmenu ? f.Denetmenmenu->findChild<QAction*>(name) : nullptr;
}

// Applies what one staff reply changes: the two flags, then its menus and items in
// order, each on its own. Replies only ever show; nothing here hides a menu again.
void yanitiUygula(Form1& f, const yetki::Etki& e)
{
    Module1::ConnectionState& s = Module1::state();
    if (e.yetkidurumu) s.yetkidurumu = *e.yetkidurumu;
    if (e.yonetici) s.yoneticibayragi = 1;
    for (const QString& name : e.gorunenler)
        guarded([&] {
            QAction* a = menuOgesi(f, name);
            if (!a) throw StepFailure("no such staff menu");
            a->setVisible(true);
        });
}

} // namespace

void HallActions::yetkibelirle(int code)
{
    yanitiUygula(f, yetki::yetkikodu(code));
}

void HallActions::yetkiMenuleri(int reply)
{
    yanitiUygula(f, yetki::yetkiMenusu(reply));
}

void HallActions::sadminYankisi()
{
    // Sent to the user's own id and nick only: the server echoes the last private text
    // back to him.
    const QString nick = loginWindow()->Text1[0]->text();
    gonder(
        yetki::sadminYankisi(f.onlineuserozellik2(nick, 7), nick, Module1::state().sonozelmesaj));
}

void HallActions::sistemBanlariPenceresi()
{
    Form17* w = Form17::instance();
    guarded([&] { w->setWindowTitle(QStringLiteral("Sistem Banları")); });
    guarded([&] { w->Command3[0]->show(); });
}

void HallActions::salonDetayi(const Body& text)
{
    yetki::SalonDetayi& d = yetki::salonDetayi();
    guarded([&] {
        if (!text) throw StepFailure("no body");
        d.detay(*text);
    });
    guarded([&] { d.goster(); });
}

bool HallActions::yonetimMesaji(int label, const Body& line)
{
    Form18* w = label == 1 ? Module1::salonyonetim() : Module1::ustyonetim();
    return w && w->satirIlet(label, line);
}
