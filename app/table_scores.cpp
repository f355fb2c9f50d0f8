// The table management: the score lists of both windows ("GAPUAN") and the players'
// points ("MAPUAN", "ZAPUAN") in the hall's user list and the tables' member lists.
#include "app/table_windows.h"

#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/online_users.h"
#include "tables/points_update.h"
#include "tables/scoreboard.h"
#include "tables/table_hooks.h"
#include "tables/table_kinds.h"
#include "widgets/game_pictures.h"

#include <QFrame>
#include <QLabel>
#include <QTreeWidget>
#include <limits>

namespace Module1
{
namespace
{

// The first user-list row whose text is `nick` exactly, or null.
QTreeWidgetItem* kullaniciSatiri(const QString& nick)
{
    Form1* lobby = lobbyWindow();
    if (!lobby || !lobby->ListView2) return nullptr;
    const QTreeWidget* list = lobby->ListView2;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == nick) return list->topLevelItem(i);
    return nullptr;
}

// A member row's points from the user list: the first user whose nick is the row's
// text, or who is the owner that the row's "@" marks.
QString uyeninPuani(const QString& satir)
{
    Form1* lobby = lobbyWindow();
    if (!lobby || !lobby->ListView2) return {};
    const QTreeWidget* list = lobby->ListView2;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(0) == satir || u'@' + row->text(0) == satir)
            return tables::uyePuani(row->text(1));
    }
    return {};
}

void puanSatiriIsle(const QString& body, bool tas)
{
    const tables::PuanSatiri s = tables::puanSatiri(body);
    MasaPenceresi& w = tas ? static_cast<MasaPenceresi&>(tasmasalari().al(s.masa).form())
                           : static_cast<MasaPenceresi&>(kartmasalari().al(s.masa).form());
    if (tables::elSatiri(s.etiket, tas)) {
        if (const auto el = tables::sonrakiEl(s.etiket, w.Label5[1]->text()))
            w.Label5[2]->setText(*el);
        w.puanCercevesi->show();
        w.puanCercevesi->raise();
    }
    auto* row = new QTreeWidgetItem(w.ListView2);
    row->setText(0, s.etiket);
    for (int k = 0; k < 4; ++k)
        row->setText(k + 1, s.hucreler[size_t(k)]);

    std::vector<std::array<QString, 4>> satirlar;
    satirlar.reserve(size_t(w.ListView2->topLevelItemCount()));
    for (int i = 0; i < w.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = w.ListView2->topLevelItem(i);
        satirlar.push_back({r->text(1), r->text(2), r->text(3), r->text(4)});
    }
    if (const auto y = tables::puanYazilari(w.Label5[0]->text(), tables::toplamlar(satirlar))) {
        for (size_t k = 0; k < 4; ++k)
            w.Label10[k]->setText(y->toplam[k]);
        if (!tas)
            for (size_t k = 0; k < 4; ++k)
                static_cast<Form24&>(w).Label11[k]->setText(y->koltuk[k]);
    }
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = w.ListView1->topLevelItem(i);
        r->setText(1, uyeninPuani(r->text(0)));
    }
}

} // namespace

void puantablosu(const QString& body)
{
    // The table number decides the window before anything else is read.
    const qsizetype blank = body.indexOf(u' ');
    const int16_t masa = numbers::whole16(blank < 0 ? QString() : body.left(blank));
    if (tables::tasMasasi(masa)) {
        taspuantablosu(body);
        return;
    }
    puanSatiriIsle(body, false);
}

void taspuantablosu(const QString& body)
{
    puanSatiriIsle(body, true);
}

void oyuncupuani(const QString& body, int kind)
{
    const auto p = tables::puanBildirimi(body);
    if (!p) return;
    ConnectionState& s = state();
    Form1* lobby = lobbyWindow();

    guarded([&] {
        QTreeWidgetItem* row = kullaniciSatiri(p->nick);
        if (!row) return;
        if (p->nick.compare(s.benimnick, Qt::CaseInsensitive) == 0) {
            if (const auto artis = tables::krediArtisi(row->text(1), p->puan)) {
                const int64_t yeni = int64_t(s.oyunkredisi) + *artis;
                s.oyunkredisi =
                    int32_t(std::min<int64_t>(yeni, std::numeric_limits<int32_t>::max()));
            }
            guarded([] { tables::hooks().kredihesap(); });
        }
        row->setText(1, p->puan);
    });

    // The points fixer of a staff user: a reset below 1500, for a player who is online.
    guarded([&] {
        if (!lobby || !lobby::karsilamaBotu().puanDuzeltici) return;
        int32_t id = 0;
        guarded([&] { id = numbers::lead32(lobby->onlineuserozellik2(p->nick, 7)); });
        if (tables::sifirlamaGerekir(p->puan, id)) gonder(lobby::zerola(id, p->nick));
    });

    if (kind != 2 || p->masa == 0) return;
    guarded([&] {
        int ikon = 0;
        if (lobby) guarded([&] { ikon = numbers::lead32(lobby->onlineuserozellik2(p->nick, 1)); });
        const int simge = tables::puanIkonu(ikon, p->puan);
        const bool tas = tables::tasMasasi(p->masa);
        // The table's object is there from now on; a window never built has no rows.
        if (tas)
            tasmasalari().al(p->masa);
        else
            kartmasalari().al(p->masa);
        MasaPenceresi* w = yukluPencere(p->masa, tas);
        if (!w) return;
        for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = w->ListView1->topLevelItem(i);
            if (r->text(0) == p->nick || r->text(0) == u'@' + p->nick) {
                r->setText(1, p->puan);
                const QPixmap resim = resimler::uyeIkonu(simge);
                if (!resim.isNull()) {
                    r->setIcon(0, resim);
                    r->setData(0, Qt::UserRole, simge);
                }
                return;
            }
        }
    });
}

} // namespace Module1
