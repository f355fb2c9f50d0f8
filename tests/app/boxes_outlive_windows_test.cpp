// Every box and question of the program, asked and then outlived: before the user
// answers, what closes the asking window arrives (its table's "ROOMCL", the loss of
// the link, the server's reconnect order, ":302" for the password window, the
// interface reset), or what takes the user from the asking table while its window
// stays (a seat at another table). Nothing crashes, the box goes with a window that
// went and nothing is sent for it; the same box answered without the close sends what
// it always sent.
#include "app/interface_reset.h"
#include "backgammon/backgammon_panel.h"
#include "cards/card_window_fixture.h"
#include "chat/chat_hooks.h"
#include "chat/ui/complaint_window.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/log_saver.h"
#include "chat/ui/managers_window.h"
#include "chat/ui/private_registry.h"
#include "chat/ui/private_window.h"
#include "lobby/media.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/settings_window.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/staff_send.h"
#include "support/scripted_prompts.h"
#include "tiles/tile_button_column.h"
#include "tiles/ui/tile_table_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

using cardtest::c;
using cardtest::p;
using cardtest::stones;

namespace
{

// What closes the asking window before the answer.
enum class Kapanis {
    Roomcl,    // "ROOMCL" for the table
    Baglanti,  // the hall drops the link (the client then connects again)
    Yeniden,   // the server's reconnect order ":367"
    Sifre302,  // the server's answer ":302", which closes the password window
    Sifirlama, // the interface reset
    BaskaMasa, // the server seats the user at another table; the window stays open
};

class BoxesOutliveWindows;

struct Durum {
    const char* ad;
    std::function<void(BoxesOutliveWindows&)> ac; // opens the box
    Kapanis kapanis;
    // Whether the close takes the box along; a box of a window that stays (the
    // login window, the lobby) is still answered after it.
    bool gider;
    // Sent once the box is answered when nothing closed its window.
    QStringList giden;
};

void PrintTo(const Durum& d, std::ostream* os)
{
    *os << d.ad;
}

constexpr int masaNo = 41;

class BoxesOutliveWindows : public CardWindowTest,
                            public ::testing::WithParamInterface<std::tuple<Durum, bool>>
{
public:
    using CardWindowTest::f;
    using CardWindowTest::hall;
    using CardWindowTest::in;
    using CardWindowTest::kullanici;
    using CardWindowTest::waitFor;

    void SetUp() override
    {
        CardWindowTest::SetUp();
        if (HasFatalFailure()) return;
        kutular.bekletsin = true;
        installPrompts(&kutular);
        // The own user, a player, a manager of level 8 and a staff member's target.
        kullanici(QStringLiteral("960Ben"), 1500, 10);
        kullanici(QStringLiteral("960Ali"), 1500, 21);
        kullanici(QStringLiteral("860Veli"), 1500, 101);
        sent();
    }
    void TearDown() override
    {
        installPrompts(nullptr);
        chathooks::hooks() = {};
        Form19::unload();
        delete Form23::acik();
        delete Form5::acik();
        delete Form15::banPenceresi(false);
        loginWindow()->Timer4->stop();
        loginWindow()->Label3_3->setText(loginEtiketi);
        form2().unload();
        CardWindowTest::TearDown();
    }

    // The user at table 41 of a card game type, the seats as given.
    Form24* kartta(int tur, const QString& koltuklar = QStringLiteral("Ben Ali Veli Can"))
    {
        return otur(masaNo, tur, koltuklar, 1);
    }
    // The user at table 41, a tile table of 101.
    Form20* tasta()
    {
        masa(masaNo, QStringLiteral("Yeni Masa,11,1,1,1,0,1,8,1,0,0"),
             QStringLiteral("@Ben Ali - -"));
        in(QStringLiteral("OAMER%1 1").arg(masaNo));
        return tas(masaNo);
    }
    // A points bid typed into the open points box of a Pelvat table.
    void puanTeklifi(const QString& teklif)
    {
        Form24* w = kartta(1);
        in(stones(masaNo, {p("KJ"), p("MQ")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
        in(QStringLiteral(":430 %1 4 400 1 350").arg(masaNo));
        w->Text1->setText(teklif);
        w->Command4[0]->click();
    }
    // An acceptance button of a running backgammon game at table 41: 3 the gammon,
    // 4 the game.
    void tavlaKabulu(int dugme)
    {
        Form24* w = kartta(12, QStringLiteral("Ben Ali - -"));
        w->d.oyundevam = true;
        w->tavlaPaneli().ARButton2_Click(dugme);
    }
    Form8& menu() { return form8(); }
    // A staff menu item, chosen with every staff menu shown.
    void komut(const char* ad)
    {
        for (const char* r : {":995", ":996", ":997", ":998", ":999"})
            in(QLatin1String(r));
        QAction* a = f->ymanu->findChild<QAction*>(QLatin1String(ad));
        ASSERT_TRUE(a) << ad;
        a->trigger();
    }

    void kapat(Kapanis k)
    {
        switch (k) {
        case Kapanis::Roomcl:
            in(QStringLiteral("ROOMCL %1").arg(masaNo));
            break;
        case Kapanis::Baglanti:
            hall.drop();
            waitFor([&] { return !f->link().isConnected(); });
            break;
        case Kapanis::Yeniden:
            in(QStringLiteral(":367"));
            loginWindow()->Timer4->stop();
            break;
        case Kapanis::Sifre302:
            in(QStringLiteral(":302 Şifreniz değiştirildi"));
            break;
        case Kapanis::Sifirlama:
            Module4::arayuzusifirla();
            break;
        case Kapanis::BaskaMasa:
            in(QStringLiteral("GAMER300 1"));
            break;
        }
        // What the close opened itself (the ":302" box) is answered.
        kutular.hepsiniCevapla();
    }

    // What the event loop does after the close, before the user's next click: the
    // windows it closed are deleted, and (here) the client is on a live link again,
    // so that an answer that still acted would show in what is sent.
    void kapandiktanSonra()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!f->link().isConnected()) {
            f->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
            ASSERT_TRUE(hall.waitForClient());
            ASSERT_TRUE(waitFor([&] { return f->link().isConnected(); }));
        }
        sent();
    }

    ScriptedPrompts kutular;
    const QString loginEtiketi = loginWindow()->Label3_3->text();
};

const QString az = QStringLiteral("En Az 410 Puan Teklif Verebilirsiniz");

const Durum durumlar[] = {
    // ---- The hall's questions and notices -------------------------------------------
    {"server question :460",
     [](auto& t) { t.in(QStringLiteral(":460 Oturur musunuz?")); },
     Kapanis::Baglanti,
     true,
     {":460"}},
    {"server question :362",
     [](auto& t) { t.in(QStringLiteral(":362 Emin misiniz?")); },
     Kapanis::Yeniden,
     true,
     {":362"}},
    {"no quitting mid-game :365",
     [](auto& t) { t.in(QStringLiteral(":365")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"login window: no hall",
     [](auto&) {
         loginWindow()->Label3_3->setText(QStringLiteral("Salon :"));
         loginWindow()->Command1_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"login window: no nick or password",
     [](auto&) {
         Form7* w = loginWindow();
         w->Label3_3->setText(QStringLiteral("Salon : Bir"));
         w->secilisalonno = 1;
         w->Text1[1]->clear();
         w->Command1_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    // ---- The password window and its answer -------------------------------------------
    {"password: details missing",
     [](auto&) { Form23::goster(true)->Flatbutton1_Click(2); },
     Kapanis::Sifre302,
     true,
     {}},
    {"password: new ones differ",
     [](auto&) {
         Form23* w = Form23::goster(true);
         w->Text1[1]->setText(QStringLiteral("eski"));
         w->Text1[2]->setText(QStringLiteral("yeni1"));
         w->Text1[3]->setText(QStringLiteral("yeni2"));
         w->Flatbutton1_Click(2);
     },
     Kapanis::Sifre302,
     true,
     {}},
    {"password: page says no match",
     [](auto&) { Form23::goster(true)->Web1_DocumentComplete(QStringLiteral("Request:1")); },
     Kapanis::Sifre302,
     true,
     {}},
    {"password: page cannot change it",
     [](auto&) { Form23::goster(true)->Web1_DocumentComplete(QStringLiteral("bakımda")); },
     Kapanis::Sifre302,
     true,
     {}},
    {"password: page did not load",
     [](auto&) { Form23::goster(true)->Web1_Failed(); },
     Kapanis::Sifre302,
     true,
     {}},
    {"password: the server's :302",
     [](auto& t) {
         Form23::goster(true);
         t.in(QStringLiteral(":302 Tamam"));
     },
     Kapanis::Baglanti,
     false,
     {}},
    // ---- The nick window -------------------------------------------------------------------
    {"nick: too short",
     [](auto&) {
         Form5* w = Form5::goster();
         w->Text1->setText(QStringLiteral("ab"));
         w->ARButton1_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"nick: taken",
     [](auto&) { Form5::goster()->Web1_DocumentComplete(QStringLiteral("request:3")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"nick: no match",
     [](auto&) { Form5::goster()->Web1_DocumentComplete(QStringLiteral("request:1")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"nick: log in again",
     [](auto&) { Form5::goster()->Web1_DocumentComplete(QStringLiteral("request:4")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"nick: page did not load",
     [](auto&) { Form5::goster()->Web1_Failed(); },
     Kapanis::Baglanti,
     false,
     {}},
    // ---- The special menu ----------------------------------------------------------------
    {"special menu: no credit",
     [](auto& t) { t.menu().dinlemebaslat(QStringLiteral("kredi yetersiz")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: no song chosen",
     [](auto& t) { t.menu().dinlemebaslat(QStringLiteral("tamam")); },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: no request chosen",
     [](auto& t) { t.menu().Command2_Click(); },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: empty request",
     [](auto& t) {
         t.menu().Label8[0]->setText(medya::sanatciOnEki);
         t.menu().Label8[1]->setText(medya::parcaOnEki);
         t.menu().Command2_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: nobody to dedicate to",
     [](auto& t) {
         t.menu().Label8[0]->setText(medya::sanatciOnEki + QStringLiteral("Sezen"));
         t.menu().Label8[1]->setText(medya::parcaOnEki + QStringLiteral("Şarkı"));
         t.menu().Text2->setText(QStringLiteral("Yok"));
         t.menu().Command2_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: request sent",
     [](auto& t) {
         t.menu().Label8[0]->setText(medya::sanatciOnEki + QStringLiteral("Sezen"));
         t.menu().Label8[1]->setText(medya::parcaOnEki + QStringLiteral("Şarkı"));
         t.menu().Text2->setText(QStringLiteral("Ali"));
         t.menu().Command2_Click();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: credits to convert",
     [](auto& t) { t.menu().Command5_Click(); },
     Kapanis::Baglanti,
     false,
     {}},
    {"special menu: game credits need gold",
     [](auto& t) { t.menu().Command6_Click(); },
     Kapanis::Baglanti,
     false,
     {}},
    // ---- The settings window ---------------------------------------------------------------
    {"settings: colours need gold",
     [](auto&) {
         form2().pencere();
         form2().renkOrnegi(30);
     },
     Kapanis::Sifirlama,
     true,
     {}},
    // ---- Chat: the log check, the private windows' lists, the complaint window, the
    // managers' colour ------------------------------------------------------------------------
    {"log check: file chooser",
     [](auto& t) {
         t.kutular.dosya = QStringLiteral("/nonexistent/kayit.html");
         sohbetkaydi::kontrolEt(t.f.get());
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"private: two at once",
     [](auto&) {
         chathooks::hooks().ayarlarGorunur = [] { return true; };
         ozelpencereler()->ListView2_DblClick();
     },
     Kapanis::Baglanti,
     false,
     {}},
    {"friend removal",
     [](auto& t) {
         t.f->sohbet->arkadaskapisi = true;
         new QTreeWidgetItem(t.f->ListView3, QStringList{QStringLiteral("Ali")});
         ozelpencereler()->arkadassil(QStringLiteral("Ali"));
     },
     Kapanis::Baglanti,
     true,
     {"FRIRMV Ali"}},
    {"complaint: choose a manager",
     [](auto&) {
         Form19* w = Form19::instance(true);
         new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Mudur")});
         w->ListView1->setCurrentItem(nullptr);
         w->Command1_Click();
     },
     Kapanis::Sifirlama,
     true,
     {}},
    {"complaint: the manager left",
     [](auto&) {
         Form19* w = Form19::instance(true);
         auto* row = new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Mudur")});
         w->ListView1->setCurrentItem(row);
         row->setSelected(true);
         w->Command1_Click();
     },
     Kapanis::Baglanti,
     true,
     {}},
    {"managers' colour",
     [](auto&) { Module1::salonyonetim()->Command3_Click(); },
     Kapanis::Sifirlama,
     false,
     {}},
    // ---- Table windows --------------------------------------------------------------------
    {"card table: Batak bid below the highest",
     [](auto& t) {
         Form24* w = t.kartta(3);
         t.in(stones(masaNo, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
         t.in(QStringLiteral(":430 %1 4 7 1 4").arg(masaNo));
         w->Command1[5]->click();
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"card table: bid above 7000",
     [](auto& t) { t.puanTeklifi(QStringLiteral("7010")); },
     Kapanis::Roomcl,
     true,
     {}},
    {"card table: bid above 1000 asked",
     [](auto& t) { t.puanTeklifi(QStringLiteral("1010")); },
     Kapanis::Roomcl,
     true,
     {":430 1010"}},
    {"card table: bid above 1000, link lost",
     [](auto& t) { t.puanTeklifi(QStringLiteral("1010")); },
     Kapanis::Baglanti,
     true,
     {":430 1010"}},
    {"card table: kitty short",
     [](auto& t) {
         Form24* w = t.kartta(5);
         w->d.oyundevam = true;
         w->d.koz = 1;
         w->d.ihaleyazisi = QStringLiteral("Kim : Ben");
         w->Arbutton1_Click();
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"card table: no complaint window",
     [](auto& t) {
         Form24* w = t.kartta(3);
         chathooks::hooks().sikayetAc = [](const QString&, const QString&) { return false; };
         w->Timer9_Timer();
         w->Command2_Click(0);
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"card table: member double-click",
     [](auto& t) {
         Form24* w = t.kartta(3);
         chathooks::hooks().ayarlarGorunur = [] { return true; };
         w->ListView1->setCurrentItem(
             new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Ali")}));
         w->ListView1_DblClick();
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"card table: kick refused with staff online",
     [](auto& t) {
         Form24* w = t.kartta(3, QStringLiteral("@Ben Ali - -"));
         t.kullanici(QStringLiteral("760Yonetici"), 2400, 30);
         w->ListView1->setCurrentItem(
             new QTreeWidgetItem(w->ListView1, QStringList{QStringLiteral("Ali")}));
         w->Flatbutton1_Click(9);
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"backgammon: accept a gammon",
     [](auto& t) { t.tavlaKabulu(3); },
     Kapanis::Roomcl,
     true,
     {":886 0"}},
    // The acceptance and the bid carry no table number: answered once the user sits
    // at another table, they would reach that one.
    {"backgammon: accept a gammon, seated elsewhere",
     [](auto& t) { t.tavlaKabulu(3); },
     Kapanis::BaskaMasa,
     false,
     {":886 0"}},
    {"card table: bid above 1000, seated elsewhere",
     [](auto& t) { t.puanTeklifi(QStringLiteral("1010")); },
     Kapanis::BaskaMasa,
     false,
     {":430 1010"}},
    {"backgammon: concede the game",
     [](auto& t) { t.tavlaKabulu(4); },
     Kapanis::Yeniden,
     true,
     {":887 0"}},
    {"tile table: colour",
     [](auto& t) {
         t.kutular.renk = 0x00FF00;
         t.tasta()->Flatbutton2_Click(tiles::renkDugmesi);
     },
     Kapanis::Roomcl,
     true,
     {}},
    {"tile table: too many animated emoticons",
     [](auto& t) {
         t.kullanici(QStringLiteral("960Ben"), 1500, 10, 0, 1); // gold: animated codes pass
         Form20* w = t.tasta();
         w->Timer6_Timer();
         w->Text2->setText(QStringLiteral("/170/170/170/170/170/170"));
         w->Text2_KeyDown(Qt::Key_Return);
     },
     Kapanis::Roomcl,
     true,
     {}},
    // ---- Staff ------------------------------------------------------------------------------
    {"staff: kick with a reason",
     [](auto& t) {
         t.kutular.girdiler = {QStringLiteral("küfür")};
         t.f->islemnickim(QStringLiteral("Veli"));
         t.komut("sistemdenat");
     },
     Kapanis::Baglanti,
     true,
     {QStringLiteral("KICK 101 Veli küfür")}},
    {"staff: kick without a reason warns",
     [](auto& t) {
         t.f->islemnickim(QStringLiteral("Veli"));
         t.komut("sistemdenat");
     },
     Kapanis::Sifirlama,
     true,
     {}},
    {"staff: leave the staff",
     [](auto& t) { t.komut("yoneticiliktenayril"); },
     Kapanis::Yeniden,
     true,
     {":817 0 0"}},
    {"staff: table colour",
     [](auto& t) {
         t.kutular.renk = 0x123456;
         t.komut("masarengi");
     },
     Kapanis::Baglanti,
     true,
     {":112 0 1193046"}},
    {"ban: no reason",
     [](auto&) { Form15::banKoy(QStringLiteral("Veli"))->Flatbutton1_Click(0); },
     Kapanis::Sifirlama,
     false,
     {}},
    {"ban: no nick",
     [](auto&) {
         Form15* w = Form15::offlineBanKoy();
         w->Combo1->setCurrentIndex(1);
         w->Flatbutton1_Click(0);
     },
     Kapanis::Sifirlama,
     false,
     {}},
    {"staff: no link",
     [](auto& t) {
         t.hall.drop();
         t.waitFor([&] { return !t.f->link().isConnected(); });
         moderation::ui::baglantiVar();
     },
     Kapanis::Baglanti,
     false,
     {}},
};

TEST_P(BoxesOutliveWindows, AnsweredAfterTheCloseOrWithout)
{
    const auto& [d, kapanmis] = GetParam();
    d.ac(*this);
    ASSERT_FALSE(kutular.acik.empty()) << "no box opened";
    ScriptedPrompts::Acik kutu = kutular.acik.front();
    kutular.acik.pop_front();
    sent();
    if (!kapanmis) {
        kutular.cevapla(kutu);
        kutular.hepsiniCevapla(); // what the answer opened
        EXPECT_EQ(sent(), d.giden);
        return;
    }
    kapat(d.kapanis);
    // A window that goes lets its boxes go as it closes, not only once it is deleted.
    EXPECT_EQ(kutu.cevap.bekliyor(), !d.gider);
    kapandiktanSonra();
    if (HasFatalFailure()) return;
    kutular.cevapla(kutu);
    kutular.hepsiniCevapla();
    EXPECT_EQ(sent(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, BoxesOutliveWindows,
    ::testing::Combine(::testing::ValuesIn(durumlar), ::testing::Bool()), [](const auto& info) {
        QString ad = QString::fromLatin1(std::get<0>(info.param).ad);
        ad.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return (ad + (std::get<1>(info.param) ? "_closed" : "_open")).toStdString();
    });

// Accepting a gammon or the game's loss gives the game away: both ask under the stop
// sign.
TEST_F(BoxesOutliveWindows, BackgammonAcceptancesAskUnderTheStopSign)
{
    Form24* w = kartta(12, QStringLiteral("Ben Ali - -"));
    w->d.oyundevam = true;
    for (int dugme : {3, 4}) {
        w->tavlaPaneli().ARButton2_Click(dugme);
        ASSERT_FALSE(kutular.acik.empty());
        EXPECT_EQ(kutular.acik.back().kutu.tur, Prompts::Kutu::Tur::Soru);
        EXPECT_EQ(kutular.acik.back().kutu.simge, Prompts::Icon::Critical);
    }
}

// The sites that show only the shared notice window: nothing waits for it, so there
// is nothing for a close to cut short.
TEST_F(BoxesOutliveWindows, NoticeWindowSitesLeaveNothingWaiting)
{
    Module1::state().masaustuyolu = QStringLiteral("/nonexistent/masaustu");
    Form24* w = kartta(3);
    w->Command2_Click(1); // the table's log cannot be written
    chathooks::hooks().sikayetAc = [](const QString&, const QString&) { return false; };
    ozelpencereler()->privatemessage(QStringLiteral("Ali"));
    if (Form10* p = ozelpencereler()->yukluPencere(QStringLiteral("Ali"))) p->sikayetkutusu();
    EXPECT_EQ(kutular.sayi(Prompts::Kutu::Tur::Uyari), 2);
    EXPECT_TRUE(kutular.acik.empty());
    in(QStringLiteral("ROOMCL %1").arg(masaNo));
    EXPECT_EQ(sent(), QStringList{":827 21"});
}

} // namespace
