// Form15, second instance: the invite and active-player list.
#include "moderation/ui/invite_list_window.h"

#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/image_list.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

namespace
{
// Two independent slots for the same class. The invite list and the ban dialog are separate Form15
// objects, each held by its own guarded pointer, which becomes null once its object is deleted.
QPointer<Form15> davetListesi;
QPointer<Form15> banDialogu;
} // namespace

using forms::diziDugmesi;
using forms::lobiRengi;
using forms::px;
using forms::tekPencere;

Form15* Form15::davetPenceresi(bool create)
{
    return tekPencere(davetListesi, create);
}

Form15* Form15::banPenceresi(bool create)
{
    return tekPencere(banDialogu, create);
}

// The window is shown with its frame and caption first, then filled. davetlistesi does not clear
// the list, so its rows are appended to whatever the list already holds.
Form15* Form15::davetListesiniAc()
{
    Form15* w = davetPenceresi();
    w->davetCercevesiniGoster();
    w->davetlistesi();
    return w;
}

Form15::Form15() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form15"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(4200), px(5400));
    lobiRengi(this);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(0, 0, px(4200), px(5400));
    auto* title = new QLabel(QStringLiteral("Masaya Davet Et"), Frame2);
    title->setGeometry(px(120), px(60), px(3960), px(300));

    ListView1 = new QTreeWidget(Frame2);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setIconSize(QSize(32, 16));
    ListView1->setHeaderLabels({QStringLiteral("Oyuncu Adı"), QStringLiteral("Puan")});
    ListView1->setColumnWidth(0, px(2400));
    ListView1->setGeometry(px(120), px(400), px(3960), px(4300));

    Command1[0] = diziDugmesi(Frame2, QStringLiteral("Davet Et"), 0, QRect(120, 4820, 1900, 400));
    Command1[1] = diziDugmesi(Frame2, QStringLiteral("Kapat"), 1, QRect(2180, 4820, 1900, 400));
    // Each lambda captures its own index by value, so one handler serves both buttons: 0 for
    // "Davet Et", 1 for "Kapat".
    for (int i = 0; i < 2; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command1_Click(i); }); });

    // Loading either window fills the ban reasons; the invite frame is not touched.
    banCercevesiniKur();
}

void Form15::davetCercevesiniGoster()
{
    Frame2->show();
    setWindowTitle(QStringLiteral("Aktif Oyuncu Listesi"));
    show();
}

void Form15::davetlistesi()
{
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    // Without a user table the list is left untouched.
    if (!kullanicilar) return;
    QTreeWidget* users = kullanicilar->kullaniciListesi();
    for (int r = 0; r < users->topLevelItemCount(); ++r) {
        guarded([&] {
            const QTreeWidgetItem* user = users->topLevelItem(r);
            const QString nick = user->text(0);
            const QString masa = user->text(2);
            // A user is skipped when property 9 reads as a nonzero number, or when the table
            // column holds anything but "0" or "-". For example, a user at table "3" is never
            // listed.
            if (lobby::fieldNumber(kullanicilar->onlineuserozellik2(nick, 9)) != 0 ||
                (masa != u"0" && masa != u"-"))
                return;
            // The points as a 16-bit number; a value outside that range stays as sent.
            QString puan = user->text(1);
            // The conversion has its own guarded scope, so a failure there skips only the
            // reformatting and the row is still added.
            guarded([&] { puan = QString::number(numbers::whole16(puan)); });
            auto* row = new QTreeWidgetItem(QStringList{nick, puan});
            // The row's icon is picked from imageList2 by the user's property 1, read as a number.
            row->setIcon(0, imageList2().icon(
                                lobby::fieldNumber(kullanicilar->onlineuserozellik2(nick, 1))));
            ListView1->addTopLevelItem(row);
        });
    }
}

void Form15::aktifOyuncuEkle(const QString& nick, const QString& puan)
{
    // DLIST rows arrive already chosen: no filter is applied and no icon is set.
    ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{nick, puan}));
}

void Form15::Command1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    // Any index other than 0 or 1 does nothing.
    if (index != 0) return;
    QTreeWidgetItem* row = ListView1->currentItem();
    if (!row) return; // nobody chosen: nothing to send
    const QString nick = row->text(0);
    QString id;
    // Without a user table the id stays empty, so the message reads "INVITE " followed by a second
    // blank and the nick.
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
        id = kullanicilar->onlineuserozellik2(nick, 7);
    Module1::gonder(QStringLiteral("INVITE ") + id + u' ' + nick);
    // Deleting the item removes it from the tree, so the invited user disappears from the list
    // until it is filled again.
    delete row;
}

void Form15::closeEvent(QCloseEvent* event)
{
    // Both slots are checked because this class serves both windows, and either one may be the
    // object closing.
    if (davetListesi == this) davetListesi.clear();
    if (banDialogu == this) banDialogu.clear();
    QWidget::closeEvent(event);
}
