#include "lobby/ui/user_list.h"

#include "chat/styled_text.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/ui/lobby_window.h"
#include "core/ui/login_window.h"
#include "lobby/ui/image_list.h"
#include "lobby/ui/list_cells.h"
#include "lobby/ui/pictures.h"
#include "lobby/ui/settings_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

namespace {

using lobby::ui::windowsRengi;

} // namespace

UserList::UserList(Form1& lobi) : QObject(&lobi), lobi_(lobi)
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

QTreeWidget* UserList::liste() const { return lobi_.ListView2; }

QString UserList::girisNicki() const
{
    Form7* giris = loginWindow();
    return giris && giris->Text1[0] ? giris->Text1[0]->text() : QString();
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
            if (row->text(0) == nick)
                out.append(row);
    return out;
}

UserList::Oturan UserList::oturan(QStringView nick) const
{
    const QString& key = anahtar_.of(nick);
    return {kayitlar.kayit(nick.isEmpty() ? 0 : kayitlar.onlineuserozellikAnahtarla(key)),
            ilkSatir(key, nick, true)};
}

QTreeWidgetItem* UserList::ilkSatir(const QString& key, QStringView nick, bool harfDuyarli) const
{
    const auto it = satirlar_.constFind(key);
    if (it == satirlar_.cend())
        return nullptr;
    QTreeWidgetItem* ilk = nullptr;
    int ilkYer = 0;
    for (QTreeWidgetItem* row : *it) {
        if (harfDuyarli && row->text(0) != nick)
            continue;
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

QTreeWidgetItem* UserList::satirEkle(const QString& nick, int ikonYeri, int seviye)
{
    if (!liste())
        return nullptr;
    satiriBitir();
    // The row is built whole, its line's later tokens included, and goes into the
    // list when its line ends (satiriBitir), so the list changes once for it.
    auto* row = new QTreeWidgetItem;
    row->setText(0, nick);
    row->setText(3, QString::number(seviye));
    satirIkonu(row, ikonYeri);
    bekleyen_ = row;
    enYeni_ = row;
    return row;
}

int UserList::yeri(const QTreeWidgetItem* row) const
{
    // The list is kept in the order of its hidden level column, ascending as text;
    // a new row goes after the rows of its own level, so arrivals keep their order.
    QTreeWidget* l = liste();
    const QString key = row->text(3);
    int lo = 0, hi = l->topLevelItemCount();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (l->topLevelItem(mid)->text(3) <= key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void UserList::satiriBitir()
{
    QTreeWidgetItem* row = std::exchange(bekleyen_, nullptr);
    if (!row)
        return;
    liste()->insertTopLevelItem(yeri(row), row); // indexed by the insertion's signal
    // The headcount as the row's arrival leaves it.
    guarded([&] { salontoplamoyuncu(); });
}

void UserList::satirIkonu(QTreeWidgetItem* row, int yer)
{
    if (!row)
        return;
    lobby::ui::hucreYaz(row, 0, Qt::DecorationRole, imageList2().icon(yer));
    lobby::ui::hucreYaz(row, 0, ikonRolu, yer);
}

void UserList::satirRengi(QTreeWidgetItem* row, int32_t renk)
{
    if (!row)
        return;
    const QBrush b(windowsRengi(renk));
    for (int c = 0; c < 3; ++c)
        lobby::ui::hucreYaz(row, c, Qt::ForegroundRole, b);
}

void UserList::dizineEkle(QTreeWidgetItem* row)
{
    if (!row)
        return;
    satirlar_[anahtar_.of(row->text(0))].append(row);
    if (lobby::yoneticiSeviyesi(row->text(3)))
        ++yonetici_;
}

void UserList::dizindenCikar(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const auto it = satirlar_.find(anahtar_.of(row->text(0)));
    if (it != satirlar_.end() && it->removeOne(row)) {
        if (it->isEmpty())
            satirlar_.erase(it);
        if (lobby::yoneticiSeviyesi(row->text(3)))
            --yonetici_;
    }
    if (enYeni_ == row)
        enYeni_ = nullptr;
}

void UserList::dizinSifirla()
{
    satirlar_.clear();
    yonetici_ = 0;
    enYeni_ = nullptr;
}

// ---- Arrivals -----------------------------------------------------------------------

void UserList::kullanicilariekle(const QString& body)
{
    const QStringList tokens = lobby::kullaniciTokenlari(body);
    Satir s;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const int token = int(i % lobby::satirTokenSayisi);
        if (token == 0) {
            s = Satir{};
            s.bozuk = !guarded([&] { satirBasi(tokens[i], s); });
        } else if (!s.bozuk) {
            // A token that does not read ends its own line; the next line still
            // starts at its own head.
            s.bozuk = !guarded([&] { satirAlani(token, tokens[i], s); });
        }
    }
    satiriBitir(); // the last line's row
    guarded([&] { salontoplamoyuncu(); });
}

void UserList::satirBasi(const QString& token, Satir& s)
{
    const lobby::SatirBasi bas = lobby::satirBasi(token);
    const lobby::Rutbe rutbe = lobby::rutbekodu(bas.kod);
    s.bas = token;
    s.nick = bas.nick;
    kayitlar.kaydet(s.nick, rutbe);
    // The user's own line: letter case is ignored for the staff flag only.
    const QString giris = girisNicki();
    s.kendisi = s.nick == giris;
    if (QString::compare(s.nick, giris, Qt::CaseInsensitive) == 0)
        Module1::state().yoneticibayragi = rutbe.seviye < 9 ? 1 : 0;
    guarded([&] { karsilamabotu(s.nick); });
    // A code that no rank has shows no picture: its number may belong to a table's.
    satirEkle(s.nick, lobby::rutbeBilinen(bas.kod) ? rutbe.ikon : 0, rutbe.seviye);
}

void UserList::satirAlani(int token, const QString& text, Satir& s)
{
    switch (token) {
    case 1:
        if (enYeni_)
            lobby::ui::hucreMetni(enYeni_, 2, numbers::leadingValue(text) > 0 ? text : QStringLiteral("-"));
        return;
    case 2:
        if (enYeni_)
            lobby::ui::hucreMetni(enYeni_, 1, text);
        s.puanDusuk = lobby::karsilamaBotu().puanDuzeltici && lobby::puanDusuk(text);
        return;
    case 6:
        onlineusercolor(s.bas + u' ' + text, 1);
        return;
    default:
        break;
    }

    const int alan = lobby::satirAlani(token);
    kayitlar.sakla(s.nick, alan, text);
    const bool kendisi = s.kendisi;
    switch (alan) {
    case lobby::Kullaniciid:
        if (s.puanDusuk)
            Module1::gonder(lobby::zerola(numbers::whole32(text), s.nick));
        break;
    case lobby::Davetkapali:
        s.davetkapali = numbers::whole16(text);
        break;
    case lobby::Gold:
        if (kendisi && numbers::whole16(text) == 0)
            form2().yaziRengiSiyah();
        break;
    case lobby::Ozelkapali:
        // The settings window starts from what the server knows of the user, so
        // its next ":150" does not reopen what the user closed.
        if (kendisi) {
            form2().ayarlar.kendiSatiri(s.davetkapali, numbers::whole16(text));
            form2().yenile();
        }
        break;
    case lobby::Avatar: {
        const int16_t avatar = numbers::whole16(text);
        if (avatar > 0) {
            const int ikon = kayitlar.kayit(kayitlar.bul(s.nick)).ikon;
            satirIkonu(enYeni_, form2().iconyap(lobby::rozet(ikon), avatar));
            if (kendisi)
                form2().kendiAvatari(avatar);
        }
        break;
    }
    default:
        break;
    }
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
    if (is1 == 0 || is1 == 1) {
        // The first row with the nick in the list's order: the row of the line being
        // read counts at the place it is about to take.
        QTreeWidgetItem* row = satir(c.nick, true);
        if (bekleyen_ && bekleyen_->text(0) == c.nick &&
            (!row || liste()->indexOfTopLevelItem(row) >= yeri(bekleyen_)))
            row = bekleyen_;
        satirRengi(row, c.deger);
    }
}

// ---- Headcount and greeting --------------------------------------------------------

bool UserList::salontoplamoyuncu()
{
    Module1::ConnectionState& st = Module1::state();
    QTreeWidget* l = liste();
    const lobby::Sayim s = lobby::salonSayimi(l ? l->topLevelItemCount() : 0, yonetici_,
                                              st.salonsohbetacik, st.yoneticibayragi != 0);
    if (QLabel* etiket = lobi_.Label2) {
        etiket->setTextFormat(Qt::PlainText);
        etiket->setText(s.etiket);
    }
    if (s.kapi != lobby::SohbetKapisi::Degismez) {
        const bool acik = s.kapi == lobby::SohbetKapisi::Ac;
        st.konusmaizni = acik;
        if (const auto& kanca = lobby::ui::sohbetGirisiKancasi())
            kanca(acik);
        else
            sohbetGirisi(acik);
    }
    return s.yoneticiVar;
}

void UserList::sohbetGirisi(bool acik)
{
    if (lobi_.Text1) {
        lobi_.Text1->setEnabled(acik);
        if (!acik)
            lobi_.Text1->setText(lobby::kapaliSohbetMetni);
        else if (lobi_.Text1->text() == lobby::kapaliSohbetMetni)
            lobi_.Text1->clear();
    }
    if (lobi_.Command1)
        lobi_.Command1->setEnabled(acik);
}

void UserList::karsilamabotu(const QString& nick)
{
    const lobby::KarsilamaBotu bot = lobby::karsilamaBotu();
    if (!bot.karsilama)
        return;
    const QString metin = lobby::karsilamaMetni(bot.metin, nick);
    // The line is built as the chat input builds its own: its font, its size.
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    if (lobi_.Text1)
        yazi = lobi_.Text1->font();
    Module1::gonder(lobby::salonSatiri(yazi.family(), chat::yaziBoyutu(yazi.pointSizeF()),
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

namespace lobby::ui {

std::function<void(bool)>& sohbetGirisiKancasi()
{
    static std::function<void(bool)> kanca;
    return kanca;
}

} // namespace lobby::ui
