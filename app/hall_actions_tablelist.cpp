/*
 * Fills the lobby's lists from server messages: table updates pass to the lobby's table list view,
 * an invitation opens the invitation window unless one is already showing, staff lists fill Form17
 * row by row, top-player rows go to ListView4 or ListView3, and active players are added to the
 * invitation window.
 */
#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/server_lists.h"
#include "lobby/table_list_rules.h"
#include "lobby/table_records.h"
#include "lobby/ui/invitation_window.h"
#include "lobby/ui/table_list_view.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/staff_list_window.h"
#include "widgets/image_list.h"

#include <QLabel>
#include <QTreeWidget>
#include <map>

// The table list, invitations and the lists the server sends.

void HallActions::masadanayrildi(const QString& body)
{
    f.masaListesi->masadanayrildi(body);
}
void HallActions::masaac(const QString& body, int mode)
{
    f.masaListesi->masaac(body, mode);
}
void HallActions::izleyicisayisi(const QString& body)
{
    f.masaListesi->izleyicisayisi(body);
}
void HallActions::masaoyunculari(const QString& body, int mode)
{
    f.masaListesi->masaoyunculari(body, mode);
}

void HallActions::davetgeldi(const QString& body)
{
    // The body reads "nick table": "ali 12" gives nick "ali" and masa "12"; a body without a blank
    // is dropped.
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0 || Form11::gosteriliyor()) return;
    const QString nick = body.left(blank);
    const QString masa = body.mid(blank + 1);
    // If masa does not read as a number the guarded step fails and table stays -1, which still
    // reaches the look-ups below.
    int table = -1;
    guarded([&] { table = numbers::lead16(masa); });
    const QString metin =
        lobby::davetMetni(nick, Module4::masaayaralani(table, 1), f.masaayaral(table));
    Form11::instance()->davetGoster(metin, masa);
}

void HallActions::yonetimlistesi(const QString& body, int kind)
{
    Form17* w = Form17::instance();
    // Label2 holds "1" for the kind-4 list and "0" for every other kind.
    w->Label2->setText(kind == 4 ? QStringLiteral("1") : QStringLiteral("0"));
    // The window's set-up for each kind of list; kind 0 keeps what the window has.
    static const std::map<int, void (Form17::*)()> loaders = {{1, &Form17::oplist},
                                                              {3, &Form17::bnlist},
                                                              {4, &Form17::sbnlist},
                                                              {5, &Form17::onaylist},
                                                              {6, &Form17::onaymesaj}};
    if (const auto loader = loaders.find(kind); loader != loaders.end()) (w->*loader->second)();
    const lobby::StaffList list = lobby::listeKayitlari(body, kind);
    // Each record becomes an "add" row from field 0 and five "sub" rows from fields 1 to 5.
    for (const lobby::ListeKaydi& rec : list.kayitlar) {
        w->view2add(rec[0], QStringLiteral("add"), 0);
        for (int k = 1; k <= 5; ++k)
            w->view2add(rec[size_t(k)], QStringLiteral("sub"), k);
    }
    // The window is shown only once the list is marked complete, so a partial list fills it
    // hidden.
    if (list.tam) w->show();
}

void HallActions::enlerlistesi(const QString& body, int kind)
{
    const auto row = lobby::enlerCoz(body);
    if (!row) return;
    QTreeWidget* list = kind == 1 ? f.ListView4 : kind == 2 ? f.ListView3 : nullptr;
    if (!list) return;
    // Minutes online that do not read as a whole 32-bit number add no row.
    const QString value = kind == 1 ? row->deger : lobby::sureMetni(numbers::whole32(row->deger));
    auto* item = new QTreeWidgetItem(QStringList{row->nick, value});
    item->setIcon(0, imageList2().icon(row->ikon));
    list->addTopLevelItem(item);
}

void HallActions::aktifoyuncular(const QString& body)
{
    // The body reads a nick, a blank, then the rest; without a blank nothing is added.
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) return;
    Form15* w = Form15::davetPenceresi();
    w->aktifOyuncuEkle(body.left(blank), body.mid(blank + 1));
    w->davetCercevesiniGoster();
}
