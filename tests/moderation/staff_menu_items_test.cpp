// The staff menus' items in the lobby: the target from the user list, and what the
// items and the operation dialog send to the hall.
#include "staff_fixture.h"

#include "chat/chat_hooks.h"
#include "core/wire.h"
#include "moderation/authority.h"
#include "moderation/ui/staff_list_window.h"
#include "support/combo_pick.h"
#include "support/mouse_click.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace
{

// A press of `button` at `pos` of the user list's viewport.
void press(QTreeWidget* list, Qt::MouseButton button, QPoint pos)
{
    mousePress(list->viewport(), button, pos);
}

QPoint rowCentre(QTreeWidget* list, const QString& nick)
{
    const auto rows = list->findItems(nick, Qt::MatchExactly);
    return rows.isEmpty() ? QPoint() : list->visualItemRect(rows.first()).center();
}

} // namespace

TEST_F(StaffTest, RepliesShowTheStaffMenusAndNothingHidesThemAgain)
{
    auto shown = [&](const char* name) { return action(name)->isVisible(); };
    EXPECT_EQ(f->yetkisorgu(), 0);
    in(QStringLiteral(":994"));
    EXPECT_EQ(f->yetkisorgu(), 1);
    EXPECT_FALSE(shown("adminkomutlari"));
    in(QStringLiteral(":997"));
    EXPECT_TRUE(shown("seviyecezasiver"));
    EXPECT_FALSE(shown("Denetmenmenu")); // its items wait for ":996"
    EXPECT_FALSE(shown("asilinickisistemdenkurtar"));
    in(QStringLiteral(":996"));
    EXPECT_TRUE(shown("Denetmenmenu"));
    EXPECT_TRUE(shown("asilinickisistemdenkurtar"));
    EXPECT_FALSE(shown("showallsistembans"));
    in(QStringLiteral(":995 body")); // a reply with a body is no reply
    EXPECT_FALSE(shown("adminkomutlari"));
    in(QStringLiteral(":995"));
    EXPECT_TRUE(shown("adminkomutlari"));
    EXPECT_EQ(Module1::state().yoneticibayragi, 1);
    in(QStringLiteral(":993"));
    EXPECT_EQ(f->yetkisorgu(), 0);
    EXPECT_TRUE(shown("adminkomutlari"));
    EXPECT_FALSE(shown("webmastermenu"));
    in(QStringLiteral(":999"));
    EXPECT_TRUE(shown("webmastermenu"));
    // What the menus show is exactly what the authority state says.
    for (const moderation::MenuOgesi& o : moderation::menuAgaci())
        EXPECT_EQ(action(o.ad)->isVisible(),
                  moderation::yetkiMenuleri().gorunur(QString::fromLatin1(o.ad)))
            << o.ad;
}

TEST_F(StaffTest, TheRowUnderThePointerIsTheTarget)
{
    // Without authority the list offers no staff popup and keeps no target.
    press(list(), Qt::RightButton, rowCentre(list(), QStringLiteral("Veli")));
    EXPECT_FALSE(f->ymanu->isVisible());
    EXPECT_TRUE(f->islemnick.isEmpty());

    in(QStringLiteral(":997"));
    press(list(), Qt::RightButton, rowCentre(list(), QStringLiteral("Veli")));
    EXPECT_EQ(f->islemnick, QStringLiteral("Veli"));
    EXPECT_TRUE(f->ymanu->isVisible());
    f->ymanu->hide();
    choose("sustur");
    EXPECT_EQ(sent(), QStringList{QStringLiteral("VOICE+ 101 Veli")});

    // A left click changes the target without the popup.
    press(list(), Qt::LeftButton, rowCentre(list(), QStringLiteral("Ayşe")));
    EXPECT_EQ(f->islemnick, QStringLiteral("Ayşe"));
    EXPECT_FALSE(f->ymanu->isVisible());

    // Below the last row: nobody to act on, no popup, the target stays.
    const QPoint blank(5, list()->viewport()->height() - 3);
    ASSERT_EQ(list()->itemAt(blank), nullptr);
    press(list(), Qt::RightButton, blank);
    EXPECT_FALSE(f->ymanu->isVisible());
    EXPECT_EQ(f->islemnick, QStringLiteral("Ayşe"));

    // A private window's staff button names its peer.
    chathooks::hooks().islemnickim(QStringLiteral("Mert"));
    EXPECT_EQ(f->islemnick, QStringLiteral("Mert"));
}

TEST_F(StaffTest, ItemsAskTheirQuestionAndSendForTheTarget)
{
    // Nothing is reachable before the authority opens the menus.
    f->islemnickim(QStringLiteral("Veli"));
    choose("sustur");
    choose("genelsohbetsil");
    EXPECT_EQ(sent(), QStringList());

    allMenus();
    prompts.girdiler = {QStringLiteral("küfür etti")};
    choose("sistemdenat");
    EXPECT_EQ(prompts.asked.takeLast(),
              QStringLiteral("Sistemden at|Dikkat! Veli sistemden atılacaktır.\r\n\r\nSistemden "
                             "atma sebebini belirtiniz.|Sebep yazınız"));
    // Cancelled: the reason is asked for, nothing goes out.
    choose("sistemdenat");
    EXPECT_EQ(prompts.asked.last(), QStringLiteral("Dikkat|Lütfen bir sebep belirtiniz."));
    choose("zemindeseni"); // cancelled: nothing
    prompts.evet = false;
    choose("yoneticiliktenayril");
    prompts.evet = true;
    choose("orjinalrenk");
    EXPECT_EQ(prompts.asked.last(),
              QStringLiteral("Confirm|Dikkat: Orjinal renklere dönmek istiyor musunuz?"));
    // The colour dialog opens on the last colour; cancelling it sends nothing.
    prompts.renk = 0;
    choose("salonzeminrengi");
    prompts.renk = 0x123456;
    choose("masarengi");
    prompts.renk.reset();
    choose("salonyazirengi");
    EXPECT_EQ(prompts.renkBaslangici, (QList<int32_t>{0, 0, 0x123456}));
    choose("cafegold");
    choose("showallban");
    choose("salonradyoac"); // the lobby's own item: sent once
    EXPECT_EQ(sent(),
              (QStringList{"KICK 101 Veli küfür etti", ":106 0 15780518", ":107 0 0",
                           ":112 0 11432539", ":106 0 0", ":112 0 1193046", ":489 101", ":180"}));
}

TEST_F(StaffTest, OperationDialogSendsTheCodesMessageForWhatIsTyped)
{
    allMenus();
    f->islemnickim(QStringLiteral("Veli"));
    choose("operata");
    Form16* d = Form16::instance(false);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Label6[3]->text(), QStringLiteral("1"));
    EXPECT_EQ(d->Label6[2]->text(), QStringLiteral("İşlem : Salona Oper Ata"));
    EXPECT_EQ(d->Text4[0]->text(), QStringLiteral("Veli"));
    EXPECT_FALSE(d->Text4[1]->isVisibleTo(d));
    d->Text4[0]->setText(QStringLiteral("ayşe")); // the id follows what is typed
    d->Flatbutton1[0]->click();
    EXPECT_FALSE(Form16::instance(false));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("ADDOPER 102 ayşe")});

    // A second opener starts from the design state: no value row, no duration left.
    choose("puanekle");
    d = Form16::instance(false);
    EXPECT_TRUE(d->Text4[1]->isVisibleTo(d));
    EXPECT_EQ(d->Label6[0]->text(), QStringLiteral("Puan :"));
    d->Text4[1]->setText(QStringLiteral("1234567"));
    EXPECT_EQ(d->Text4[1]->text(), QStringLiteral("123456"));
    choose("superbansaat_1");
    EXPECT_EQ(d, Form16::instance(false));
    EXPECT_FALSE(d->Text4[1]->isVisibleTo(d));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("6"));
    choose("rsbaniat");
    EXPECT_EQ(d->Label1->text(), QStringLiteral("24"));
    EXPECT_EQ(d->Text4[0]->text(), QStringLiteral("Veli"));
    d->Flatbutton1[0]->click();

    choose("sistembanned");
    d = Form16::instance(false);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Üyeliği askıya al / Askıdan indir"));
    EXPECT_EQ(d->Label6[2]->text(), QStringLiteral("İşlem : "));
    EXPECT_EQ(d->Text4[1]->maxLength(), 250);
    choose("offlineadminsil"); // "Yetki Al": no value row, so the value is "0"
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Yönetici Paneli"));
    d->Text4[0]->setText(QStringLiteral("Veli"));
    d->Flatbutton1[0]->click();

    // The password box echoes as a password and is emptied once sent.
    choose("yoneticisifresidegis");
    d = Form16::instance(false);
    EXPECT_EQ(d->Text4[1]->echoMode(), QLineEdit::Password);
    d->Text4[0]->setText(QStringLiteral("Veli"));
    d->Text4[1]->setText(QStringLiteral("gizli"));
    QPointer<QLineEdit> sifre = d->Text4[1];
    d->Flatbutton1[0]->click();
    if (sifre) {
        EXPECT_TRUE(sifre->text().isEmpty());
    }

    // Code 22 empties the list window for its answer.
    Form17::instance()->view2add(QStringLiteral("eski"), QStringLiteral("add"), 0);
    choose("enteredothernicks2");
    Form16::instance(false)->Flatbutton1[0]->click();
    EXPECT_EQ(Form17::instance()->ListView1->topLevelItemCount(), 0);

    // "İptal", and a code label that names no code, send nothing.
    choose("golduyedencikar");
    Form16::instance(false)->Flatbutton1[1]->click();
    choose("golduyedencikar");
    Form16::instance(false)->Label6[3]->setText(QStringLiteral("12 "));
    Form16::instance(false)->Flatbutton1[0]->click();
    EXPECT_FALSE(Form16::instance(false));

    Module1::state().aktifradyo = QStringLiteral("http://radyo:8000");
    choose("radyoadresi");
    EXPECT_EQ(Form16::instance(false)->Text4[0]->text(), QStringLiteral("http://radyo:8000"));
    Form16::instance(false)->Flatbutton1[0]->click();

    EXPECT_EQ(sent(), (QStringList{":844 101 Veli 24", "RMVGRND 101 Veli 0", ":847 101 Veli gizli",
                                   ":113 101 Veli", "YENRADYO 0 http://radyo:8000"}));
}

TEST_F(StaffTest, DialogsSaySoWhileOffline)
{
    allMenus();
    f->islemnickim(QStringLiteral("Veli"));
    hall.drop();
    waitFor([&] { return !f->link().isConnected(); });
    ASSERT_FALSE(f->link().isConnected());
    const QString notice = QStringLiteral("Uyarı|Sunucu ile bağlantı yok; işlem gönderilemedi.");

    choose("operata");
    prompts.asked.clear();
    Form16::instance(false)->Flatbutton1[0]->click();
    ASSERT_TRUE(Form16::instance(false)); // still open, with what was typed
    EXPECT_EQ(Form16::instance(false)->Text4[0]->text(), QStringLiteral("Veli"));

    choose("bankoy");
    Form15* ban = Form15::banPenceresi(false);
    comboPick(ban->Combo1, 0);
    ban->Flatbutton1[0]->click();
    EXPECT_TRUE(ban->isVisible());
    EXPECT_EQ(prompts.asked, (QStringList{notice, notice}));
}
