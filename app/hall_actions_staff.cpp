// The dispatcher's staff replies: the authority codes and the menu replies, the
// S-Admin echo, the system ban list, the hall details and the managers' lines.
#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "app/login_window.h"
#include "chat/ui/managers_window.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "moderation/staff_replies.h"
#include "moderation/ui/hall_detail_window.h"
#include "moderation/ui/staff_list_window.h"

#include <QLineEdit>
#include <QPushButton>

// The authority and the menus it shows are the lobby's staff side
// (lobby_window_staff.cpp), built on the one authority state.
void HallActions::yetkibelirle(int code)
{
    f.yetkibelirle(code);
}

void HallActions::yetkiMenuleri(int reply)
{
    f.yetkiYaniti(reply);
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
    Form22* w = Form22::instance();
    guarded([&] {
        if (!text) throw StepFailure("no body");
        w->detay(*text);
    });
    guarded([&] {
        w->show();
        w->raise();
    });
}

bool HallActions::yonetimMesaji(int label, const Body& line)
{
    Form18* w = label == 1 ? Module1::salonyonetim() : Module1::ustyonetim();
    return w && w->satirIlet(label, line);
}
