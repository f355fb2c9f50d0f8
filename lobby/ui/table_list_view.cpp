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
#include <algorithm>
#include <array>
#include <optional>

using namespace lobby;
using lobby::ui::hucreIkonu;
using lobby::ui::hucreMetni;
using lobby::ui::hucreMetniOku;
using lobby::ui::hucreRengi;
using lobby::ui::hucreYaz;
using lobby::ui::LobbyRow;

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

Oturan oturan(MasaListesi::Lobi& f, QStringView nick)
{
    UserList* kullanicilar = f.kullaniciKayitlari();
    if (!kullanicilar) return {};
    const UserList::Oturan o = kullanicilar->oturan(nick);
    return {o.kayit.ikon, o.kayit.renk, o.kayit.gold > 0, o.satir};
}

} // namespace

// What a seat report writes into a row, worked out before the row is touched: each
// seat's cell, and the owner who gives the row its icon, colour and bold mark.
struct MasaListesi::KoltukYazimi {
    struct Hucre {
        bool yazilir = false; // the report reached this seat
        QString metin;
        int ikon = bosKoltukIkonu;
        std::optional<int32_t> renk; // a seated nick's; a free seat keeps its colour
    };
    std::array<Hucre, 4> hucreler;
    bool tamam = true; // false: a bare owner mark ended the report there
    Oturan sahip;      // without an owner among the seats, a nick not online
    int oyunturu = 0;
};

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
        rows_.temizle();
        bosSatirlar_.clear();
    });
}

std::optional<int> MasaListesi::Dizin::sayi(QStringView masaNo)
{
    if (masaNo.isEmpty() || masaNo.size() > 9 || (masaNo.size() > 1 && masaNo[0] == u'0'))
        return std::nullopt;
    int value = 0;
    for (QChar c : masaNo) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

const MasaListesi::Dizin::Satirlar* MasaListesi::Dizin::bul(QStringView masaNo) const
{
    if (const auto n = sayi(masaNo)) {
        const auto it = sayilar_.constFind(*n);
        return it == sayilar_.constEnd() ? nullptr : &*it;
    }
    const auto it = metinler_.constFind(masaNo.toString());
    return it == metinler_.constEnd() ? nullptr : &*it;
}

void MasaListesi::Dizin::ekle(QStringView masaNo, QTreeWidgetItem* row)
{
    if (const auto n = sayi(masaNo))
        sayilar_[*n].append(row);
    else
        metinler_[masaNo.toString()].append(row);
}

void MasaListesi::Dizin::cikar(QStringView masaNo, QTreeWidgetItem* row)
{
    const auto take = [row](auto& hash, const auto& key) {
        const auto it = hash.find(key);
        if (it == hash.end()) return;
        const auto at = std::find(it->begin(), it->end(), row);
        if (at != it->end()) it->erase(at);
        if (it->isEmpty()) hash.erase(it);
    };
    if (const auto n = sayi(masaNo))
        take(sayilar_, *n);
    else
        take(metinler_, masaNo.toString());
}

void MasaListesi::Dizin::temizle()
{
    const qsizetype room = sayilar_.size();
    sayilar_.clear();
    sayilar_.reserve(room);
    metinler_.clear();
}

void MasaListesi::unindex(QTreeWidgetItem* row)
{
    if (!row) return;
    bosSatirlar_.remove(row);
    rows_.cikar(hucreMetniOku(row, NoSutunu), row);
}

QTreeWidgetItem* MasaListesi::ilkSatir(QStringView masaNo) const
{
    const Dizin::Satirlar* rows = rows_.bul(masaNo);
    return rows && !rows->isEmpty() ? rows->first() : nullptr;
}

bool MasaListesi::koltuklarBos(const QTreeWidgetItem* row, bool (*bos)(QStringView))
{
    for (int c = 0; c < 4; ++c)
        if (!bos(hucreMetniOku(row, IlkKoltukSutunu + c))) return false;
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
    QString kayit;
    kayit.reserve(m->kayit.size() + 1);
    kayit += m->kayit;
    kayit += u',';
    guarded([&] { lobby::tableRecords().masaayar(numbers::lead16(m->masaNo), kayit); });

    const QString masaNo = m->masaNo.toString();
    const QString isim = alanGorunumu(kayit, 1).toString();
    const QString ozet = ayarOzeti(m->kayit);

    if (mode == 0) {
        const QString bos = alanGorunumu(kayit, 6) == u"0" ? QString() : QStringLiteral("Davet");
        const KoltukBildirimi b = koltukCoz(m->koltuklar);
        if (b.masaNo != m->masaNo || ilkSatir(masaNo)) {
            // The seat report fills another row: this one goes in as it is.
            KoltukYazimi bosYazim;
            bosYazim.tamam = false;
            ekle(yeniSatir(isim, ozet, masaNo, bos, bosYazim), masaNo);
            masaoyunculari(m->koltuklar);
            return;
        }
        // The new row is the one its seat report fills: it is built whole, seats
        // included, and goes into the list at the end, so the list changes once.
        koltukdizisiSakla(b);
        const KoltukYazimi y = koltuklariOku(b, masaNo);
        const int p = list_->topLevelItemCount() - ustSatir(list_);
        for (int seat = 1; seat <= 4; ++seat)
            if (y.hucreler[size_t(seat - 1)].yazilir)
                guarded([&] { butonGuncelle(p, seat, y.hucreler[size_t(seat - 1)].metin); });
        QTreeWidgetItem* row = yeniSatir(isim, ozet, masaNo, bos, y);
        ekle(row, masaNo);
        if (y.tamam) bitir(row, masaNo);
        return;
    }

    if (QTreeWidgetItem* row = ilkSatir(masaNo)) {
        hucreMetni(row, IsimSutunu, isim);
        const auto renk =
            satirRenkleri[QRandomGenerator::global()->bounded(int(satirRenkleri.size()))];
        hucreRengi(row, IsimSutunu, winColour(renk));
        hucreMetni(row, AyarSutunu, ozet);
    }
    masaoyunculari(m->koltuklar);
    guarded([&] { lobby::hooks().masaAyariDegisti(masaNo, 0); });
}

LobbyRow* MasaListesi::yeniSatir(const QString& isim, const QString& ozet, const QString& masaNo,
                                 const QString& bos, const KoltukYazimi& y)
{
    auto* row = new LobbyRow(IzleSutunu + 1);
    row->setCellText(IsimSutunu, isim);
    row->setCellText(AyarSutunu, ozet);
    row->setCellText(NoSutunu, masaNo);
    for (int c = 0; c < 4; ++c) {
        const KoltukYazimi::Hucre& h = y.hucreler[size_t(c)];
        row->setCellText(IlkKoltukSutunu + c, h.yazilir ? h.metin : bos);
        row->setCellIcon(IlkKoltukSutunu + c, imageList2().icon(h.ikon));
        if (h.renk) row->setColour(IlkKoltukSutunu + c, winColour(*h.renk));
    }
    row->setCellText(IzleSutunu, QStringLiteral("0"));
    if (y.tamam) sahibiYaz(row, y);
    return row;
}

void MasaListesi::ekle(QTreeWidgetItem* row, const QString& masaNo)
{
    list_->addTopLevelItem(row);
    rows_.ekle(masaNo, row);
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
    masaoyunculari(body);
}

void MasaListesi::masaoyunculari(QStringView body)
{
    const KoltukBildirimi b = koltukCoz(body);
    koltukdizisiSakla(b);
    QTreeWidgetItem* row = ilkSatir(b.masaNo);
    if (!row) return;
    // The row's button row: its place among the 19 rows under the grid, else -1.
    int p = -1;
    for (int i = 0, top = ustSatir(list_); i < 19 && p < 0; ++i)
        if (list_->topLevelItem(top + i) == row) p = i;
    const QString masaNo = hucreMetniOku(row, NoSutunu);
    const KoltukYazimi y = koltuklariOku(b, masaNo);
    for (int seat = 1; seat <= 4; ++seat) {
        const KoltukYazimi::Hucre& h = y.hucreler[size_t(seat - 1)];
        if (!h.yazilir) continue;
        const int column = IlkKoltukSutunu + seat - 1;
        hucreMetni(row, column, h.metin);
        hucreIkonu(row, column, imageList2().icon(h.ikon));
        if (h.renk) hucreRengi(row, column, winColour(*h.renk));
        guarded([&] { butonGuncelle(p, seat, h.metin); });
    }
    if (y.tamam) sahibiYaz(row, y);
    isaretle(row);
    if (y.tamam) bitir(row, masaNo);
}

MasaListesi::KoltukYazimi MasaListesi::koltuklariOku(const KoltukBildirimi& b,
                                                     const QString& masaNo)
{
    KoltukYazimi y;
    int table = -1;
    guarded([&] { table = numbers::lead16(b.masaNo); });
    const bool davetli = kayitAlani(table, 6) != u"0";
    y.oyunturu = fieldNumber(kayitAlani(table, 8));

    for (size_t seat = 0; seat < 4; ++seat) {
        const std::optional<QStringView>& token = b.jetonlar[seat];
        if (!token) continue; // the body had too few blanks
        KoltukYazimi::Hucre& h = y.hucreler[seat];
        if (*token == u"-") {
            h.yazilir = true;
            if (davetli) h.metin = QStringLiteral("Davetli");
            continue;
        }
        const bool owner = token->startsWith(u'@');
        const QStringView nick = owner ? token->mid(1) : *token;
        // Through the nick indexes: a full hall has thousands of rows.
        const Oturan user = oturan(f_, nick);
        if (owner) y.sahip = user;
        if (user.satir) hucreMetni(user.satir, 2, masaNo);
        if (*token == u"@") { // a bare owner mark ends the update here
            y.tamam = false;
            return y;
        }
        h.yazilir = true;
        // The seated user's own row holds the nick already: its text is shared.
        h.metin = user.satir ? hucreMetniOku(user.satir, 0) : nick.toString();
        h.ikon = koltukIkonu(nick, user.ikon);
        h.renk = user.renk;
    }
    return y;
}

void MasaListesi::sahibiYaz(QTreeWidgetItem* row, const KoltukYazimi& y)
{
    hucreIkonu(row, IsimSutunu, imageList2().icon(satirIkonu(y.oyunturu, y.sahip.gold)));
    hucreRengi(row, IsimSutunu, winColour(y.sahip.renk));
    // The row's font made bold or not. A row without a font of its own takes a font
    // that sets its weight alone (the list draws the rest with its own), made once.
    static const QFont kalin = [] {
        QFont f;
        f.setBold(true);
        return f;
    }();
    static const QFont ince = [] {
        QFont f;
        f.setBold(false);
        return f;
    }();
    const QVariant current = row->data(IsimSutunu, Qt::FontRole);
    QFont font = current.isValid() ? current.value<QFont>() : y.sahip.gold ? kalin : ince;
    font.setBold(y.sahip.gold);
    hucreYaz(row, IsimSutunu, Qt::FontRole, font);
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
        lobby::hooks().oyuncuListesindenCikar(table, tables::tasMasasi(table), a->nick.toString());
    });

    if (bosSatirlariSil() > 0) f_.butonlariYenile();
    // Enabling a running timer does not start its wait again: in a busy hall players
    // leave more often than every 500 ms, and the removal must still come.
    f_.davetlileriSil();
    masaoyunculari(a->kalan);
}

void MasaListesi::izleyicisayisi(const QString& body)
{
    // The table number and the count: the first two of the body's blank-separated
    // parts.
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) return;
    const qsizetype next = body.indexOf(u' ', blank + 1);
    const Dizin::Satirlar* rows = rows_.bul(QStringView(body).left(blank));
    if (!rows) return;
    const QString sayi = body.mid(blank + 1, next < 0 ? -1 : next - blank - 1);
    for (QTreeWidgetItem* row : *rows)
        hucreMetni(row, IzleSutunu, sayi);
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
