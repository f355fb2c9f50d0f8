// The staff windows: the ban dialog, the staff list window's requests and buttons,
// the hall details, the allowed games and the welcome bot.
#include "staff_fixture.h"

#include "app/interface_reset.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/managers_window.h"
#include "core/wire.h"
#include "moderation/moderation_hooks.h"
#include "moderation/ui/bot_page_window.h"
#include "support/combo_pick.h"
#include "support/mouse_click.h"
#include "widgets/click_label.h"
#include "widgets/html_pane.h"
#include "widgets/page_opener.h"
#include "widgets/web_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{
const QChar ff(wire::alanayraci);

QString fields(const QStringList& f)
{
    return f.join(ff);
}
} // namespace

TEST_F(StaffTest, BanDialogSendsTheBanCommandByteForByte)
{
    allMenus();
    f->islemnickim(QStringLiteral("Veli"));
    choose("bankoy");
    Form15* w = Form15::banPenceresi(false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Frame1->isVisibleTo(w));
    EXPECT_FALSE(w->Frame2->isVisibleTo(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Oyuncu Banlama"));
    EXPECT_EQ(w->Label1_1->text(),
              QStringLiteral("Veli Oyuncusu Sistemden Atılacak Ve Banlanacaktır."));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("Veli"));
    EXPECT_EQ(w->Combo1->count(), 5);

    // No reason picked: the box's own text does not count.
    w->Flatbutton1[0]->click();
    EXPECT_EQ(prompts.asked.last(), programTitle + QStringLiteral("|Bir Sebep Seçin"));
    comboPick(w->Combo1, 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Yasadisi Islemler"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("6"));
    // Picking the reason already chosen refills both boxes.
    w->Text1->setText(QStringLiteral("başka"));
    w->Text3->setText(QStringLiteral("0"));
    comboPick(w->Combo1, 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Yasadisi Islemler"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("6"));
    // Each reason's text and hours.
    const std::pair<const char16_t*, const char16_t*> reasons[] = {
        {u"Hakaret", u"6"},
        {u"Küfür", u"48"},
        {u"Yasadisi Islemler", u"6"},
        {u"Üyelere Rahatsizlik Verme", u"96"},
        {u"Site Huzurunu Bozma", u"24"},
    };
    for (int i = 0; i < 5; ++i) {
        comboPick(w->Combo1, i);
        EXPECT_EQ(w->Text1->text(), QString::fromUtf16(reasons[i].first));
        EXPECT_EQ(w->Text3->text(), QString::fromUtf16(reasons[i].second));
    }
    comboPick(w->Combo1, 2);
    w->Text1->setText(QStringLiteral("özel sebep"));
    w->Check1->setChecked(true);
    w->Flatbutton1[0]->click();
    EXPECT_FALSE(Form15::banPenceresi(false));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("BANLA 101 Veli") + ff +
                                  QStringLiteral("özel sebep") + ff + u'1' + ff + u'6'});

    // The next opening starts from the design state.
    choose("offlinebankoy");
    w = Form15::banPenceresi(false);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Offline Oyuncu Banlama"));
    EXPECT_FALSE(w->Label1_1->isVisibleTo(w));
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_EQ(w->Text1->text(), QStringLiteral("Sebep Yazın"));
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    comboPick(w->Combo1, 1);
    w->Flatbutton1[0]->click(); // an empty nick bans nobody
    EXPECT_EQ(prompts.asked.last(), programTitle + QStringLiteral("|Bir Nick Yazın"));
    w->Text2->setText(QStringLiteral("VELI"));
    w->Flatbutton1[0]->click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("OANLA 101 VELI") + ff + QStringLiteral("Küfür") +
                                  ff + u'0' + ff + QStringLiteral("48")});

    // "Off line-Ban Koy" over an open "Ban Koy" keeps the nick and turns the kind.
    choose("bankoy");
    choose("offlinebankoy");
    w = Form15::banPenceresi(false);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("Veli"));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("1"));
    w->Flatbutton1[1]->click();
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(StaffTest, OfflineBanGuardByTheOwnLevel)
{
    allMenus();
    struct Case {
        QString ownHead; // the own user's line head; empty: the own user is not listed
        QString nick;
        bool sent;
    } cases[] = {
        {"660Ben", "Hiç<b>", false}, // level 7, never seen: refused
        {"660Ben", "ayşe", true},    // seen in any letter case
        {"460Ben", "Hiç<b>", true},  // level 5 is never stopped
        {"", "Hiç<b>", false},       // own level unknown: refused
    };
    for (const Case& c : cases) {
        if (c.ownHead.isEmpty())
            Module1::state().benimnick = QStringLiteral("Kimse");
        else {
            in(QStringLiteral("PART Ben"));
            in(QStringLiteral("JOIN ") + Line{c.ownHead}.text());
            Module1::state().benimnick = QStringLiteral("Ben");
        }
        sent();
        f->sohbet->chatpanel->clear();
        choose("offlinebankoy");
        Form15* w = Form15::banPenceresi(false);
        w->Text2->setText(c.nick);
        comboPick(w->Combo1, 0);
        w->Flatbutton1[0]->click();
        const QStringList out = sent();
        EXPECT_EQ(out.size(), c.sent ? 1 : 0) << c.ownHead.toStdString() << c.nick.toStdString();
        if (!c.sent) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(f->sohbet->chatpanel->bodyHtml().contains(
                QStringLiteral("Hiç&lt;b&gt; oyuncusu siz girmeden önce sistemden çıktığı için "
                               "Off-line ban atamazsınız.")));
            w->close();
        }
    }
}

TEST_F(StaffTest, ListRequestsEmptyTheListAndButtonsActOnTheSelectedRow)
{
    allMenus();
    Form17::instance()->view2add(QStringLiteral("eski"), QStringLiteral("add"), 0);
    choose("removeban1");
    Form17* w = Form17::instance(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(w->isVisible()); // up only with the answer
    choose("golduyeyapbunu");
    choose("openhalfgames");
    EXPECT_EQ(sent(), (QStringList{"BANLIST 0 -", ":202 0 -", "SISLIST 0 -"}));

    // "Ban Kaldır" by nick: the row trimmed once, its id looked up for the trimmed nick.
    in(QStringLiteral("BNLIST ") +
       fields({" veli ", "t", "6", "s", "b", "1", "Yok", "t", "6", "s", "b", "1"}));
    EXPECT_TRUE(w->isVisible());
    // The list's first row is selected as it loads; with none current the buttons
    // still act, on the first row.
    EXPECT_EQ(w->ListView1->currentItem(), w->ListView1->topLevelItem(0));
    w->ListView1->setCurrentItem(nullptr);
    mouseClick(w->Label1_2);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), QStringLiteral("Yok"));

    // By ban id in the ":205" list.
    w->ListView1->clear();
    in(QStringLiteral(":205 ") + fields({" 17 ", "s", "n", "t", "ip", "b"}));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->Label1_Click();

    // "Yonetici İptal" in the admin list.
    in(QStringLiteral(":202 ") + fields({"Ayşe", "2", "x", "y", "a", "b"}));
    EXPECT_TRUE(w->Command1->isVisible());
    w->ListView1->setCurrentItem(nullptr);
    w->Command1->click();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);

    // The approvals (mode 1), nothing picked: the first button sends ":605" alone and
    // is disabled; the second sends nothing; each takes a row out. An empty list
    // leaves both alone.
    in(QStringLiteral(":245 ") +
       fields({"yeni", "a@b", "-", "-", "-", "-", "iki", "c@d", "-", "-", "-", "-"}));
    w->ListView1->setCurrentItem(nullptr);
    w->Command3[0]->click();
    EXPECT_FALSE(w->Command3[0]->isEnabled());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);
    w->ListView1->setCurrentItem(nullptr);
    w->Command3[1]->click();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    w->Command3[1]->click();
    w->Command1_Click();
    w->Label1_Click();

    EXPECT_EQ(sent(), (QStringList{"RMVBAN 101 veli", ":206 17", "RMVOPER 102 Ayşe", ":605"}));
}

TEST_F(StaffTest, HallDetailsAppendPartByPart)
{
    const QChar fe(0x015F); // the byte 0xFE
    in(QStringLiteral(":813 a") + fe + u'b');
    Form22* w = Form22::instance(false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("a\n\nb\n\n"));
    in(QStringLiteral(":813 c"));
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("a\n\nb\n\nc\n\n"));
    w->FlatButton1[0]->click();
    EXPECT_FALSE(Form22::instance(false));
    // A bare ":813" still brings up the (empty) window.
    in(QStringLiteral(":813"));
    ASSERT_TRUE(Form22::instance(false));
    EXPECT_TRUE(Form22::instance(false)->isVisible());
    EXPECT_TRUE(Form22::instance(false)->Text1->toPlainText().isEmpty());
}

TEST_F(StaffTest, AllowedGamesRoundTrip)
{
    allMenus();
    const QString text = QStringLiteral("1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,500,1000");
    in(QStringLiteral(":114 ") + text);
    choose("salonayardegis");
    Form25* w = Form25::instance(false);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Check1[2]->isChecked());  // "5 El"
    EXPECT_FALSE(w->Check1[17]->isChecked()); // "Tavla"
    EXPECT_TRUE(w->Check1[18]->isChecked());
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("500"));
    w->Command1[0]->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":114 0 ") + text});
    EXPECT_EQ(Module1::state().salonayarlari, text); // only the server's ":114" changes it

    // While shown, edits stay; a new showing starts from the stored settings.
    choose("salonayardegis");
    w->Check1[0]->setChecked(false);
    w->Text1[0]->clear();
    w->Text1[1]->setText(QStringLiteral("250xyz"));
    choose("salonayardegis");
    EXPECT_FALSE(w->Check1[0]->isChecked());
    w->Command1[0]->click();
    EXPECT_EQ(sent(),
              QStringList{QStringLiteral(":114 0 0,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,0,250")});
    w->Check1[1]->setChecked(false);
    w->close(); // the close box only hides
    EXPECT_EQ(Form25::instance(false), w);
    choose("salonayardegis");
    EXPECT_TRUE(w->Check1[1]->isChecked());
    w->Command1[1]->click();
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(StaffTest, BotWindowDrivesTheGreetingAndThePointsCorrector)
{
    allMenus();
    choose("karsilamabotuac");
    Form14* w = Form14::instance(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("NICK hoş geldiniz"));
    EXPECT_EQ(w->Text2->maxLength(), 400);
    w->Text2->setText(QStringLiteral("Selam NICK"));
    w->Check1->setChecked(true);
    w->Check2->setChecked(true);
    w->Command1_1->click(); // "Kapat" hides and keeps the settings
    EXPECT_FALSE(w->isVisible());
    Line low{QStringLiteral("860Yeni")};
    low.puan = QStringLiteral("1200");
    low.id = QStringLiteral("300");
    in(QStringLiteral("JOIN ") + low.text());
    const QStringList out = sent();
    ASSERT_EQ(out.size(), 2);
    EXPECT_TRUE(out[0].startsWith(QStringLiteral("SECNMSG ")));
    EXPECT_TRUE(out[0].endsWith(ff + QStringLiteral("Selam Yeni")));
    EXPECT_EQ(out[1], QStringLiteral("ZEROLA 300 Yeni"));

    // The close box unloads it: greetings stop, the default text is back.
    w->close();
    EXPECT_FALSE(Form14::instance(false));
    in(QStringLiteral("JOIN ") + low.text());
    choose("karsilamabotuac");
    w = Form14::instance(false);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("NICK hoş geldiniz"));
    EXPECT_EQ(sent(), QStringList());

    // A close by the server switches both off, then the reset unloads the window.
    bool offBeforeReset = false;
    Module4::sifirlamaAdimi(QStringLiteral("Form14"), [&] {
        offBeforeReset = !w->Check1->isChecked() && !w->Check2->isChecked();
        Form14::unload();
    });
    w->Check1->setChecked(true);
    w->Check2->setChecked(true);
    f->server_Close();
    EXPECT_TRUE(offBeforeReset);
    EXPECT_FALSE(Form14::instance(false));
    Module4::sifirlamaAdimi(QStringLiteral("Form14"), [] { Form14::unload(); });
}

TEST_F(StaffTest, OpenersOfThePagesAndTheManagersWindows)
{
    allMenus();
    QStringList opened;
    installPageOpener([&](const QUrl& u) { opened << u.toString(); });
    // The managers' windows as the chat code makes them.
    choose("ustyonetimpanel");
    ASSERT_TRUE(Module1::ustyonetim());
    EXPECT_TRUE(Module1::ustyonetim()->isVisible());
    EXPECT_EQ(Module1::ustyonetim()->windowTitle(), QStringLiteral("Üst Yönetim Konuşma Paneli"));
    Module1::ustyonetim()->hide();
    const auto opener = moderation::hooks().yonetimPenceresiAc;
    QList<int> managers;
    moderation::hooks().yonetimPenceresiAc = [&](int label) { managers << label; };
    Module1::state().websunucusu = QStringLiteral("web.example:8080");
    Module1::state().salonkodu = QStringLiteral("7&x=1");
    // "Radyo Ekle" opens a new web window, which the lobby provides.
    ASSERT_TRUE(moderation::hooks().yeniWebPenceresi);
    const auto webWindow = moderation::hooks().yeniWebPenceresi;
    moderation::hooks().yeniWebPenceresi = [&](const QUrl& u) { opened << u.toString(); };
    choose("yoneticikurallari");
    choose("yeniradyoekle");
    moderation::hooks().yeniWebPenceresi = webWindow;
    choose("yoneticimesaj1");
    choose("ustyonetimpanel");
    EXPECT_EQ(opened, (QStringList{"http://web.example:8080/kurallar.html",
                                   "http://web.example:8080/radyoadmin.php?salon=7%26x%3D1"}));
    EXPECT_EQ(managers, (QList<int>{1, 2}));
    // The bot page on the web host.
    Module1::state().websunucusu = QStringLiteral("127.0.0.1:9");
    choose("salon_botu");
    ASSERT_TRUE(Form27::instance(false));
    EXPECT_EQ(Form27::instance(false)->WebBrowser1->address(),
              QUrl(QStringLiteral("http://127.0.0.1:9/botyonetim.php")));
    delete Form27::instance(false);
    EXPECT_EQ(sent(), QStringList());
    installPageOpener(nullptr);
    moderation::hooks().yonetimPenceresiAc = opener;
}

TEST_F(StaffTest, FakeLogCheckItemOpensTheChatLogChecker)
{
    in(QStringLiteral(":994"));
    choose("sahtecopykont"); // inside the hidden "S-Admin": unreachable
    in(QStringLiteral(":996"));
    choose("sahtecopykont");
    EXPECT_EQ(prompts.sayi(Prompts::Kutu::Tur::Dosya), 1);
}

TEST_F(StaffTest, InterfaceResetUnloadsTheDialogAndTheBotWindow)
{
    allMenus();
    f->islemnickim(QStringLiteral("Veli"));
    choose("operata");
    choose("karsilamabotuac");
    Module4::arayuzusifirla();
    EXPECT_FALSE(Form16::instance(false));
    EXPECT_FALSE(Form14::instance(false));
    EXPECT_EQ(sent(), QStringList());
}
