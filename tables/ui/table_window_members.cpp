// MasaPenceresi: the member list of both windows: rows added, renamed and removed,
// their points, colours and icons, the private window on a double-click and the staff
// menu on a right click.
#include "tables/ui/table_window.h"

#include "cards/button_column.h"
#include "chat/chat_hooks.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "tables/game_flow_rules.h"
#include "tables/table_hooks.h"
#include "widgets/game_pictures.h"
#include "widgets/html_pane.h"
#include "widgets/prompts.h"
#include "widgets/win_colour.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

enum UyeSutunu { NickSutunu = 0, PuanSutunu = 1, SiraSutunu = 2 };

QString isaretsiz(const QString& nick)
{
    return nick.startsWith(u'@') ? nick.mid(1) : nick;
}

// The points of the last user-list row whose text is the nick exactly; 0 when none.
int lobiPuani(const QString& nick)
{
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    if (!kullanicilar || !kullanicilar->kullaniciListesi()) return 0;
    const QTreeWidget* list = kullanicilar->kullaniciListesi();
    // Walks from the bottom up and returns at the first hit, so of several rows with the same nick
    // the last one decides.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(0) == nick) {
            int puan = 0;
            // puan starts at 0 and keeps that value unless the parse inside guarded completes, so
            // unreadable points count as 0.
            guarded([&] { puan = numbers::whole32(row->text(1)); });
            return puan;
        }
    }
    return 0;
}

} // namespace

// islem 2 removes a row and islem 1 adds or renames one; any other value does nothing. Empty,
// blank and "Davetli" nicks are skipped before either action.
void MasaPenceresi::oyunculistkontrol(const QString& nick, int islem, int ikon)
{
    if (nick.isEmpty() || nick == u" " || nick == u"Davetli") return;
    const QString bare = isaretsiz(nick);
    if (islem == 2) {
        // Removal matches the nick exactly as given, mark included, and removes only the first
        // matching row.
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
            if (ListView1->topLevelItem(i)->text(NickSutunu) == nick) {
                delete ListView1->takeTopLevelItem(i);
                return;
            }
        return;
    }
    if (islem != 1) return;
    // The points are looked up by the unmarked nick, so "@Ali" and "Ali" get the same value.
    const int puan = lobiPuani(bare);
    // A listed nick is renamed (the owner's mark comes or goes) and keeps the rest.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ListView1->topLevelItem(i);
        // Matching either form turns "Ali" into "@Ali" or back again, and the row's icon, points
        // and colour stay as they were.
        if (row->text(NickSutunu) == nick || row->text(NickSutunu) == bare) {
            row->setText(NickSutunu, nick);
            return;
        }
    }
    const int simge = tables::satirIkonu(ikon, puan);
    // Sorting stays off while the new row is filled in, so the view does not reorder a half-built
    // item; it is switched back on and re-sorted by the order key below.
    ListView1->setSortingEnabled(false);
    auto* row = new QTreeWidgetItem(ListView1);
    row->setText(NickSutunu, nick);
    // The icon number is also stored under Qt::UserRole on the nick cell, next to the picture made
    // from it.
    row->setData(NickSutunu, Qt::UserRole, simge);
    row->setIcon(NickSutunu, resimler::uyeIkonu(simge));
    row->setText(PuanSutunu, QString::number(puan));
    row->setText(SiraSutunu, QString::number(tables::siraAnahtari(simge)));
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu()) {
        int32_t renk = 0;
        // The colour comes from the user's property 2; if it cannot be read, renk stays 0 and both
        // cells get winColour(0).
        guarded([&] { renk = numbers::lead32(kullanicilar->onlineuserozellik2(bare, 2)); });
        row->setForeground(NickSutunu, winColour(renk));
        row->setForeground(PuanSutunu, winColour(renk));
    }
    ListView1->setSortingEnabled(true);
    ListView1->sortByColumn(SiraSutunu, Qt::AscendingOrder);
}

void MasaPenceresi::uyeleriCikar(const QString& nick)
{
    // Removes every row for the nick, plain or marked. It walks backwards so that taking a row
    // never shifts the rows still to be checked.
    for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i) {
        const QString text = ListView1->topLevelItem(i)->text(NickSutunu);
        if (text == nick || text == u'@' + nick) delete ListView1->takeTopLevelItem(i);
    }
}

void MasaPenceresi::ListView1_DblClick()
{
    const QTreeWidgetItem* row = ListView1->currentItem();
    if (!row) return;
    // With a card window open and the chat settings visible, the request is refused with a notice
    // and no private window opens.
    if (kart_ && chathooks::hooks().ayarlarGorunur()) {
        prompts().bilgi(this, programTitle,
                        QStringLiteral("Aynı anda iki kişiye özel mesaj istegi gönderemezsiniz"));
        return;
    }
    chathooks::hooks().ozelPencereAc(isaretsiz(row->text(NickSutunu)));
}

void MasaPenceresi::ListView1_MouseDown(Qt::MouseButton button, const QPoint& global)
{
    const QTreeWidgetItem* row = ListView1->currentItem();
    if (!row) return;
    // Only users whose yetkidurumu is 1 go on. For them any button sets the staff target, but only
    // the right button opens the staff menu.
    if (Module1::state().yetkidurumu != 1) return;
    chathooks::hooks().islemnickim(isaretsiz(row->text(NickSutunu)));
    if (button == Qt::RightButton) tables::hooks().yoneticiMenusu(global);
}

void MasaPenceresi::toplantiDuzeniniKur(const cards::ToplantiDuzeni& duzen)
{
    // Picture3's top and height are used as given, while the other three values are divided by 15
    // before use.
    Picture3->setGeometry(Picture3->x(), duzen.picture3Ust, Picture3->width(),
                          duzen.picture3Yukseklik);
    chatweb->resize(chatweb->width(), duzen.chatwebYukseklik / 15);
    Text2->move(Text2->x(), duzen.text2Ust / 15);
    ifadeDugmesi->move(ifadeDugmesi->x(), duzen.command5Ust / 15);
}

void MasaPenceresi::masadanAt(const std::function<bool(int ikon, bool yoneticiVar)>& izinli)
{
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    if (!kullanicilar) return;
    int ikon = 0;
    guarded([&] {
        ikon = numbers::lead32(kullanicilar->onlineuserozellik2(Module1::state().benimnick, 1));
    });
    // The permission check runs before the selected row is read, so a refusal is shown even when
    // no member is selected.
    if (!izinli(ikon, kullanicilar->salontoplamoyuncu())) {
        prompts().bilgi(this, programTitle, QString::fromUtf16(cards::atmaReddi));
        return;
    }
    const QTreeWidgetItem* satir = ListView1->currentItem();
    if (!satir) return;
    // The kick message is built from the row's column-0 text, the table number and each nick's
    // property 7, and it is sent only when masadanAtMesaji returns one.
    if (const auto mesaj =
            cards::masadanAtMesaji(satir->text(0), masaNo(), [&](const QString& nick) {
                return kullanicilar->onlineuserozellik2(nick, 7);
            }))
        Module1::gonder(*mesaj);
}
