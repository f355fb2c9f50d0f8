#include "lobby/ui/user_list.h"

#include "chat/styled_text.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/lobby_hooks.h"
#include "lobby/ui/list_cells.h"
#include "lobby/ui/settings_window.h"
#include "widgets/image_list.h"
#include "widgets/rank_pictures.h"
#include "widgets/win_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringTokenizer>
#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <utility>

UserList::UserList(QTreeWidget* satirlar, QLabel* sayac, QObject* sahip)
    : QObject(sahip), liste_(satirlar), sayac_(sayac)
{
    QTreeWidget* l = liste();
    if (!l)
        return;
    satirlar_.reserve(512);
    // The index follows every insertion and removal, ours or another's (the
    // interface reset empties the list as a whole).
    const auto eachRow = [this](void (UserList::*step)(QTreeWidgetItem*)) {
        return [this, step](const QModelIndex& parent, int first, int last) {
            if (parent.isValid())
                return;
            for (int r = first; r <= last; ++r)
                (this->*step)(liste()->topLevelItem(r));
        };
    };
    connect(l->model(), &QAbstractItemModel::rowsInserted, this, eachRow(&UserList::dizineEkle));
    connect(l->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            eachRow(&UserList::dizindenCikar));
    connect(l->model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { dizinSifirla(); });
}

QTreeWidget* UserList::liste() const
{
    return liste_;
}

QString UserList::girisNicki() const
{
    return Module1::girisKutulari().nick();
}

int UserList::ikonYeri(const QTreeWidgetItem* row)
{
    return row ? row->data(0, ikonRolu).toInt() : 0;
}

// ---- Rows ---------------------------------------------------------------------------

QTreeWidgetItem* UserList::satir(QStringView nick, bool harfDuyarli) const
{
    return ilkSatir(anahtar_.of(nick), nick, harfDuyarli);
}

QVector<QTreeWidgetItem*> UserList::satirlar(QStringView nick) const
{
    QVector<QTreeWidgetItem*> out;
    const auto it = satirlar_.constFind(anahtar_.of(nick));
    if (it != satirlar_.cend())
        for (QTreeWidgetItem* row : *it)
            if (lobby::ui::hucreMetniOku(row, 0) == nick) out.append(row);
    return out;
}

UserList::Oturan UserList::oturan(QStringView nick) const
{
    const lobby::NickText& key = anahtar_.of(nick);
    return {kayitlar.kayit(nick.isEmpty() ? 0 : kayitlar.onlineuserozellikAnahtarla(key)),
            ilkSatir(key, nick, true)};
}

QTreeWidgetItem* UserList::ilkSatir(const lobby::NickText& key, QStringView nick,
                                    bool harfDuyarli) const
{
    const auto it = satirlar_.constFind(key);
    if (it == satirlar_.cend())
        return nullptr;
    QTreeWidgetItem* ilk = nullptr;
    int ilkYer = 0;
    for (QTreeWidgetItem* row : *it) {
        if (harfDuyarli && lobby::ui::hucreMetniOku(row, 0) != nick) continue;
        if (it->size() == 1)
            return row;
        const int yer = liste()->indexOfTopLevelItem(row);
        if (!ilk || yer < ilkYer) {
            ilk = row;
            ilkYer = yer;
        }
    }
    return ilk;
}

lobby::ui::LobbyRow* UserList::satirEkle(const QString& nick, int ikonYeri, int seviye)
{
    if (!liste())
        return nullptr;
    // The row is built whole, its line's later tokens included, while it is not in
    // the list yet; the rows of one message go in together when it ends
    // (satirlariEkle).
    auto* row = new lobby::ui::LobbyRow(liste()->columnCount());
    row->setCellText(0, nick);
    // The levels are few: their texts are made once and shared by the rows.
    static const auto seviyeler = [] {
        std::array<QString, 10> t;
        for (int i = 0; i < 10; ++i)
            t[size_t(i)] = QString::number(i);
        return t;
    }();
    row->setCellText(3, seviye >= 0 && seviye < 10 ? seviyeler[size_t(seviye)]
                                                   : QString::number(seviye));
    satirIkonu(row, ikonYeri);
    return row;
}

int UserList::yeri(const QString& seviye) const
{
    // The list is kept in the order of its hidden level column, ascending as text;
    // a new row goes after the rows of its own level, so arrivals keep their order.
    QTreeWidget* l = liste();
    int lo = 0, hi = l->topLevelItemCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (lobby::ui::hucreMetniOku(l->topLevelItem(mid), 3) <= seviye)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void UserList::satiriBitir(Satir& s)
{
    QTreeWidgetItem* row = std::exchange(s.row, nullptr);
    if (!row)
        return;
    const QString seviye = lobby::ui::hucreMetniOku(row, 3);
    bekleyenler_.push_back({seviye, row});
    bekleyenNickler_.insert({s.nick});
    if (lobby::yoneticiSeviyesi(seviye)) ++bekleyenYonetici_;
    // The hall chat input as the row's arrival leaves it; the label is written once
    // the message's rows are in.
    const Module1::ConnectionState& st = Module1::state();
    const lobby::SohbetKapisi kapi = lobby::sohbetKapisi(
        yonetici_ + bekleyenYonetici_, st.salonsohbetacik, st.yoneticibayragi != 0);
    if (kapi != lobby::SohbetKapisi::Degismez)
        guarded([&] { sohbetKapisi(kapi == lobby::SohbetKapisi::Ac); });
}

void UserList::satirlariEkle()
{
    if (bekleyenler_.empty()) return;
    std::vector<Bekleyen> rows = std::move(bekleyenler_);
    bekleyenler_.clear();
    bekleyenNickler_.clear();
    bekleyenYonetici_ = 0;
    // Row by row, each would go after the rows of its level; level by level, in the
    // order they came, they end up in the same places with one insertion a level.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Bekleyen& a, const Bekleyen& b) { return a.seviye < b.seviye; });
    QList<QTreeWidgetItem*> group;
    for (auto first = rows.begin(); first != rows.end();) {
        group.clear();
        auto last = first;
        for (; last != rows.end() && last->seviye == first->seviye; ++last)
            group.append(last->row);
        // Indexed by the insertion's signal.
        liste()->insertTopLevelItems(yeri(first->seviye), group);
        first = last;
    }
}

void UserList::satirIkonu(QTreeWidgetItem* row, int yer)
{
    if (!row)
        return;
    lobby::ui::hucreIkonu(row, 0, imageList2().icon(yer));
    lobby::ui::hucreYaz(row, 0, ikonRolu, yer);
}

void UserList::satirRengi(QTreeWidgetItem* row, int32_t renk)
{
    if (!row)
        return;
    const QColor colour = winColour(renk);
    for (int c = 0; c < 3; ++c)
        lobby::ui::hucreRengi(row, c, colour);
}

void UserList::dizineEkle(QTreeWidgetItem* row)
{
    if (!row)
        return;
    satirlar_[anahtar_.of(lobby::ui::hucreMetniOku(row, 0))].append(row);
    if (lobby::yoneticiSeviyesi(lobby::ui::hucreMetniOku(row, 3))) ++yonetici_;
}

void UserList::dizindenCikar(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const auto it = satirlar_.find(anahtar_.of(lobby::ui::hucreMetniOku(row, 0)));
    const auto at = it == satirlar_.end() ? nullptr : std::find(it->begin(), it->end(), row);
    if (at && at != it->end()) {
        it->erase(at);
        if (it->isEmpty())
            satirlar_.erase(it);
        if (lobby::yoneticiSeviyesi(lobby::ui::hucreMetniOku(row, 3))) --yonetici_;
    }
}

void UserList::dizinSifirla()
{
    // The room stays for the next hall's users.
    const qsizetype room = satirlar_.size();
    satirlar_.clear();
    satirlar_.reserve(std::max<qsizetype>(room, 512));
    yonetici_ = 0;
}

// ---- Arrivals -----------------------------------------------------------------------

void UserList::kullanicilariekle(const QString& body)
{
    // What stays the same for every line of the message: the login nick and the bot
    // window's switches.
    giris_ = girisNicki();
    bot_ = lobby::karsilamaBotu();
    Satir s;
    int token = 0;
    for (QStringView piece : qTokenize(body, u' ', Qt::SkipEmptyParts)) {
        if (token == 0) {
            satiriBitir(s);
            s = Satir{};
            s.bozuk = !guarded([&] { satirBasi(piece, s); });
        } else if (!s.bozuk) {
            // A token that does not read ends its own line; the next line still
            // starts at its own head.
            s.bozuk = !guarded([&] { satirAlani(token, piece, s); });
        }
        token = (token + 1) % lobby::satirTokenSayisi;
    }
    satiriBitir(s); // the last line's row
    satirlariEkle();
    guarded([&] { salontoplamoyuncu(); });
}

void UserList::satirBasi(QStringView token, Satir& s)
{
    const lobby::SatirBasi bas = lobby::satirBasi(token);
    const lobby::Rutbe rutbe = lobby::rutbekodu(bas.kod);
    s.nick = bas.nick;
    kayitlar.kaydet(s.nick, rutbe);
    // The record the line's tokens go to: the first with the nick exactly.
    s.kayit = kayitlar.bul(s.nick);
    // The user's own line: letter case is ignored for the staff flag only.
    s.kendisi = s.nick == giris_;
    if (QString::compare(s.nick, giris_, Qt::CaseInsensitive) == 0)
        Module1::state().yoneticibayragi = rutbe.seviye < 9 ? 1 : 0;
    guarded([&] { karsilamabotu(bot_, s.nick); });
    // A code that no rank has shows no picture: its number may belong to a table's.
    s.row = satirEkle(s.nick, lobby::rutbeBilinen(bas.kod) ? rutbe.ikon : 0, rutbe.seviye);
}

void UserList::satirAlani(int token, QStringView text, Satir& s)
{
    switch (token) {
    case 1:
        if (s.row)
            s.row->setCellText(2, numbers::leadingValue(text) > 0 ? text.toString()
                                                                  : QStringLiteral("-"));
        return;
    case 2:
        if (s.row) s.row->setCellText(1, text.toString());
        s.puanDusuk = bot_.puanDuzeltici && lobby::puanDusuk(text);
        return;
    case 6:
        satirRenginiYaz(numbers::whole32(text), s);
        return;
    default:
        break;
    }

    const int alan = lobby::satirAlani(token);
    const int32_t value = kayitlar.sakla(s.kayit, alan, text);
    const bool kendisi = s.kendisi;
    switch (alan) {
    case lobby::Kullaniciid:
        if (s.puanDusuk) Module1::gonder(lobby::zerola(value, s.nick));
        break;
    case lobby::Davetkapali:
        s.davetkapali = int16_t(value);
        break;
    case lobby::Gold:
        if (kendisi && value == 0) form2().yaziRengiSiyah();
        break;
    case lobby::Ozelkapali:
        // The settings window starts from what the server knows of the user, so
        // its next ":150" does not reopen what the user closed.
        if (kendisi) {
            form2().ayarlar.kendiSatiri(s.davetkapali, int16_t(value));
            form2().yenile();
        }
        break;
    case lobby::Avatar: {
        const auto avatar = int16_t(value);
        if (avatar > 0) {
            const int ikon = kayitlar.kayit(s.kayit).ikon;
            satirIkonu(s.row, form2().iconyap(lobby::rozet(ikon), avatar));
            if (kendisi)
                form2().kendiAvatari(avatar);
        }
        break;
    }
    default:
        break;
    }
}

void UserList::satirRenginiYaz(int32_t renk, Satir& s)
{
    // The setter's mode 1: the line's record, and the first row with the nick exactly
    // in the list's order, the line's own row counting at the place it is about to
    // take. A row of this message that has the nick too goes in first, so that its
    // place is known.
    kayitlar.renkAyarla(s.kayit, renk);
    if (bekleyenNickler_.contains({s.nick})) satirlariEkle();
    QTreeWidgetItem* row = satir(s.nick, true);
    if (s.row &&
        (!row || liste()->indexOfTopLevelItem(row) >= yeri(lobby::ui::hucreMetniOku(s.row, 3))))
        row = s.row;
    satirRengi(row, renk);
}

// ---- Departures, avatars, the setter ---------------------------------------------

void UserList::kullanicicikti(const QString& nick)
{
    guarded([&] { delete satir(nick, true); });
    guarded([&] { kayitlar.sil(nick); });
    guarded([&] { salontoplamoyuncu(); });
}

void UserList::avatargoldayar(const QString& s1)
{
    const QStringList parts = s1.split(u' ');
    if (parts.size() < 2)
        throw StepFailure("avatar change without a number");
    const QString& nick = parts[0];
    const int16_t avatar = numbers::whole16(parts[1]);
    QTreeWidgetItem* row = satir(nick, false);
    const int kayit = kayitlar.onlineuserozellik(nick);
    // Nobody to show it for: no picture is composed.
    if (!row && kayit == 0)
        return;
    const int yer = form2().iconyap(lobby::rozet(kayitlar.kayit(kayit).ikon), avatar);
    kayitlar.avatarAyarla(nick, avatar);
    satirIkonu(row, yer);
}

void UserList::onlineusercolor(const QString& kimisil, int is1)
{
    const lobby::AyarCagrisi c = lobby::ayarCagrisi(kimisil, is1);
    kayitlar.ayarla(c.nick, is1, c.deger);
    if (is1 == 0 || is1 == 1) satirRengi(satir(c.nick, true), c.deger);
}

// ---- Headcount and greeting --------------------------------------------------------

bool UserList::salontoplamoyuncu()
{
    Module1::ConnectionState& st = Module1::state();
    QTreeWidget* l = liste();
    const lobby::Sayim s = lobby::salonSayimi(l ? l->topLevelItemCount() : 0, yonetici_,
                                              st.salonsohbetacik, st.yoneticibayragi != 0);
    if (QLabel* etiket = sayac_) {
        etiket->setTextFormat(Qt::PlainText);
        etiket->setText(s.etiket);
    }
    if (s.kapi != lobby::SohbetKapisi::Degismez) sohbetKapisi(s.kapi == lobby::SohbetKapisi::Ac);
    return s.yoneticiVar;
}

void UserList::sohbetKapisi(bool acik)
{
    Module1::state().konusmaizni = acik;
    lobby::hooks().sohbetGirisi(acik);
}

void UserList::karsilamabotu(const QString& nick)
{
    karsilamabotu(lobby::karsilamaBotu(), nick);
}

void UserList::karsilamabotu(const lobby::KarsilamaBotu& bot, const QString& nick)
{
    if (!bot.karsilama)
        return;
    const QString metin = lobby::karsilamaMetni(bot.metin, nick);
    // The line is built as the chat input builds its own: its font, its size.
    const lobby::Hooks::Yazi yazi = lobby::hooks().sohbetYazisi();
    Module1::gonder(lobby::salonSatiri(yazi.aile, chat::yaziBoyutu(yazi.boyut),
                                       form2().ayarlar.yaziRengi, metin));
}

QString UserList::yetkiderecesi(const QString& nick) const
{
    const QTreeWidgetItem* row = satir(nick, true);
    if (!row)
        return {};
    return lobby::unvan(row->text(3).toInt(), kayitlar.kayit(kayitlar.bul(nick)).yetkisalon);
}

QString UserList::puaninedir(const QString& nick) const
{
    const QTreeWidgetItem* row = satir(nick, true);
    return row ? row->text(1) : QString();
}
