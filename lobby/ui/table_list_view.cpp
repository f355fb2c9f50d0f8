// The lobby's table list: rows by table number and the table messages' handlers.
#include "lobby/ui/table_list_view.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/lobby_hooks.h"
#include "lobby/table_list_rules.h"
#include "lobby/table_records.h"
#include "lobby/ui/list_cells.h"
#include "lobby/ui/user_list.h"
#include "tables/table_kinds.h"
#include "tables/table_state.h"
#include "widgets/image_list.h"
#include "widgets/win_colour.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <optional>

using namespace lobby;
using lobby::ui::hucreMetni;
using lobby::ui::hucreYaz;

namespace
{

// A seated nick as the user table and the user list know it, looked up once: its
// record (all zeros for a nick not online, so its icon and colour read 0) and its
// first row in the user list.
struct Oturan {
    int ikon = 0;
    int32_t renk = 0;
    bool gold = false;
    QTreeWidgetItem* satir = nullptr;
};

Oturan oturan(MasaListesi::Lobi& f, const QString& nick)
{
    UserList* kullanicilar = f.kullaniciKayitlari();
    if (!kullanicilar) return {};
    const UserList::Oturan o = kullanicilar->oturan(nick);
    return {o.kayit.ikon, o.kayit.renk, o.kayit.gold > 0, o.satir};
}

} // namespace

MasaListesi::MasaListesi(QTreeWidget& liste, Lobi& lobi, QObject* sahip)
    : QObject(sahip), f_(lobi), list_(&liste)
{
    // The index follows every removal, also the interface reset's clear().
    QAbstractItemModel* model = list_->model();
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid()) return;
                for (int r = first; r <= last; ++r)
                    unindex(list_->topLevelItem(r));
            });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        rows_.clear();
        bosSatirlar_.clear();
    });
}

void MasaListesi::unindex(QTreeWidgetItem* row)
{
    if (!row) return;
    bosSatirlar_.remove(row);
    const QString key = row->text(NoSutunu);
    auto it = rows_.find(key);
    if (it == rows_.end()) return;
    it->removeOne(row);
    if (it->isEmpty()) rows_.erase(it);
}

QTreeWidgetItem* MasaListesi::ilkSatir(const QString& masaNo) const
{
    auto it = rows_.constFind(masaNo);
    return it == rows_.constEnd() || it->isEmpty() ? nullptr : it->first();
}

bool MasaListesi::koltuklarBos(const QTreeWidgetItem* row, bool (*bos)(QStringView))
{
    for (int c = 0; c < 4; ++c)
        if (!bos(row->text(IlkKoltukSutunu + c))) return false;
    return true;
}

int MasaListesi::bosSatirlariSil()
{
    // Only rows whose seats were last written all free can be: no list scan.
    const QList<QTreeWidgetItem*> rows = bosSatirlar_.values();
    for (QTreeWidgetItem* row : rows)
        delete row; // leaves the index and the set through the removal hook
    return int(rows.size());
}

int MasaListesi::satirlariSil(bool (*bos)(QStringView))
{
    int removed = 0;
    for (int r = list_->topLevelItemCount() - 1; r >= 0; --r) {
        QTreeWidgetItem* row = list_->topLevelItem(r);
        if (koltuklarBos(row, bos)) {
            delete row;
            ++removed;
        }
    }
    return removed;
}

void MasaListesi::masaac(const QString& body, int mode)
{
    const auto m = masaAcCoz(body);
    if (!m || numbers::leadingValue(m->masaNo) == 0) return;
    const QString kayit = m->kayit + u',';
    guarded([&] { lobby::tableRecords().masaayar(numbers::lead16(m->masaNo), kayit); });

    const QString isim = recordField(kayit, 1);
    const QString ozet = ayarOzeti(m->kayit);

    if (mode == 0) {
        const QString bos = recordField(kayit, 6) == u"0" ? QString() : QStringLiteral("Davet");
        auto* row = new QTreeWidgetItem(
            QStringList{isim, ozet, m->masaNo, bos, bos, bos, bos, QStringLiteral("0")});
        for (int c = 0; c < 4; ++c)
            row->setIcon(IlkKoltukSutunu + c, imageList2().icon(bosKoltukIkonu));
        const KoltukBildirimi b = koltukCoz(m->koltuklar);
        if (b.masaNo != m->masaNo || ilkSatir(m->masaNo)) {
            // The seat report fills another row: this one goes in as it is.
            ekle(row);
            masaoyunculari(m->koltuklar, 0);
            return;
        }
        // The new row is the one its seat report fills: it is filled before it goes
        // into the list, at the end, so the list changes once.
        koltukdizisiSakla(b);
        const int p = list_->topLevelItemCount() - ustSatir(list_);
        const bool tamam = koltuklariYaz(b, row, p);
        ekle(row);
        if (tamam) bitir(row, b.masaNo);
        return;
    }

    if (QTreeWidgetItem* row = ilkSatir(m->masaNo)) {
        hucreMetni(row, IsimSutunu, isim);
        const auto renk =
            satirRenkleri[QRandomGenerator::global()->bounded(int(satirRenkleri.size()))];
        hucreYaz(row, IsimSutunu, Qt::ForegroundRole, QBrush(winColour(renk)));
        hucreMetni(row, AyarSutunu, ozet);
    }
    masaoyunculari(m->koltuklar, 0);
    guarded([&] { lobby::hooks().masaAyariDegisti(m->masaNo, 0); });
}

void MasaListesi::ekle(QTreeWidgetItem* row)
{
    list_->addTopLevelItem(row);
    rows_[row->text(NoSutunu)].append(row);
    isaretle(row);
}

void MasaListesi::isaretle(QTreeWidgetItem* row)
{
    if (koltuklarBos(row, &bosKoltuk))
        bosSatirlar_.insert(row);
    else
        bosSatirlar_.remove(row);
}

void MasaListesi::koltukdizisiSakla(const KoltukBildirimi& b)
{
    guarded([&] {
        if (!b.tam()) throw StepFailure("seat tokens missing");
        // A table beyond the last place is listed but has no seats kept (and is
        // common enough in a big hall not to be worth an exception each).
        const int table = numbers::lead16(b.masaNo);
        if (numbers::tableInRange(table))
            Module1::tableState().koltukdizisi[size_t(table)] = b.koltukdizisi();
    });
}

void MasaListesi::masaoyunculari(const QString& body, int)
{
    const KoltukBildirimi b = koltukCoz(body);
    koltukdizisiSakla(b);
    QTreeWidgetItem* row = ilkSatir(b.masaNo);
    if (!row) return;
    // The row's button row: its place among the 19 rows under the grid, else -1.
    int p = -1;
    for (int i = 0, top = ustSatir(list_); i < 19 && p < 0; ++i)
        if (list_->topLevelItem(top + i) == row) p = i;
    if (koltuklariYaz(b, row, p)) bitir(row, b.masaNo);
}

bool MasaListesi::koltuklariYaz(const KoltukBildirimi& b, QTreeWidgetItem* row, int p)
{
    int table = -1;
    guarded([&] { table = numbers::lead16(b.masaNo); });
    const bool davetli = Module4::masaayaralani(table, 6) != u"0";

    // Without an owner among the seats, the owner reads as a nick not online.
    Oturan owner;
    for (int seat = 1; seat <= 4; ++seat) {
        const std::optional<QString>& token = b.jetonlar[size_t(seat - 1)];
        if (!token) continue; // the body had too few blanks
        QString text;
        int icon = bosKoltukIkonu;
        Oturan user;
        if (*token != u"-") {
            text = token->startsWith(u'@') ? token->mid(1) : *token;
            // Through the nick indexes: a full hall has thousands of rows.
            user = oturan(f_, text);
            if (token->startsWith(u'@')) owner = user;
            icon = koltukIkonu(text, user.ikon);
            if (user.satir) hucreMetni(user.satir, 2, b.masaNo);
        }
        if (*token == u"@") { // a bare owner mark ends the update here
            isaretle(row);
            return false;
        }
        if (*token == u"-") text = davetli ? QStringLiteral("Davetli") : QString();

        const int column = IlkKoltukSutunu + seat - 1;
        hucreMetni(row, column, text);
        hucreYaz(row, column, Qt::DecorationRole, imageList2().icon(icon));
        if (*token != u"-") hucreYaz(row, column, Qt::ForegroundRole, QBrush(winColour(user.renk)));
        guarded([&] { butonGuncelle(p, seat, text); });
    }

    hucreYaz(row, IsimSutunu, Qt::DecorationRole,
             imageList2().icon(
                 satirIkonu(fieldNumber(Module4::masaayaralani(table, 8)), owner.gold)));
    hucreYaz(row, IsimSutunu, Qt::ForegroundRole, QBrush(winColour(owner.renk)));
    QFont font = row->font(IsimSutunu);
    font.setBold(owner.gold);
    hucreYaz(row, IsimSutunu, Qt::FontRole, font);
    isaretle(row);
    return true;
}

void MasaListesi::bitir(QTreeWidgetItem* row, const QString& masaNo)
{
    if (bosSatirlar_.contains(row)) {
        delete row;
        f_.butonlariYenile();
    }
    guarded([&] { lobby::hooks().masaAyariDegisti(masaNo, 0); });
}

void MasaListesi::masadanayrildi(const QString& body)
{
    const auto a = ayrilmaCoz(body);
    if (!a) return;
    if (UserList* kullanicilar = f_.kullaniciKayitlari())
        for (QTreeWidgetItem* user : kullanicilar->satirlar(a->nick))
            hucreMetni(user, 2, QStringLiteral("-"));

    guarded([&] {
        const int16_t table = numbers::lead16(a->masaNo);
        if (!Module1::tableState().acik(table)) return;
        lobby::hooks().oyuncuListesindenCikar(table, tables::tasMasasi(table), a->nick);
    });

    if (bosSatirlariSil() > 0) f_.butonlariYenile();
    // Enabling a running timer does not start its wait again: in a busy hall players
    // leave more often than every 500 ms, and the removal must still come.
    f_.davetlileriSil();
    masaoyunculari(a->kalan, 1);
}

void MasaListesi::izleyicisayisi(const QString& body)
{
    const QStringList parts = body.split(u' ');
    if (parts.size() < 2) return;
    for (QTreeWidgetItem* row : satirlar(parts[0]))
        hucreMetni(row, IzleSutunu, parts[1]);
}

int lobby::ustSatir(const QTreeWidget* list)
{
    return list->verticalScrollBar()->value();
}

void MasaListesi::butonGuncelle(int p, int seat, const QString& text)
{
    if (p < 0 || p > 18) return;
    f_.koltukDugmesi(5 * p + 4, true);
    f_.koltukDugmesi(5 * p + seat - 1, text.isEmpty());
}
