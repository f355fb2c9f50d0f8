// The new-table dialog: its game rules, the hall check and the exact requests.
#include "tables_fixture.h"

#include "core/connection_state.h"
#include "lobby/new_table_rules.h"
#include "lobby/table_records.h"
#include "lobby/ui/new_table_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using lobby::YeniMasa;

namespace
{

// Every game, both partner modes and every hand count allowed.
const QString herseyAcik = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");

// The hall list with item `i` forbidden.
QString yasak(int i)
{
    // Splits the all-allowed list at its commas and sets entry i to 0, so yasak(3) gives the same
    // list with its fourth entry forbidden and every other entry still 1.
    QStringList items = herseyAcik.split(u',');
    items[i] = QStringLiteral("0");
    return items.join(u',');
}

} // namespace

// Each case starts from a fresh dialog, applies its choices and compares the whole request built
// against the all-allowed list. Read side by side, the cases show the fields after the name: a
// value from the list, two flags, the partner flag, the invitation flag, the game code, the
// penalty flag, the pot flag and the tournament flag.
TEST(NewTableRules, RequestsForCombinationsOfOptions)
{
    struct Case {
        const char* what;
        std::function<void(YeniMasa&)> choose;
        const char* request;
    };
    const Case cases[] = {
        {"fresh dialog", [](YeniMasa&) {}, "OPEN 101 Oyunu,5,1,1,0,0,8,1,0,0"},
        {"Okey, third entry keeps the name",
         [](YeniMasa& d) {
             // Okey's third entry sends 20 with game code 9, and the name stays the default 101
             // Oyunu rather than following the game.
             d.oyunSec(8);
             d.elSec(2);
         },
         "OPEN 101 Oyunu,20,1,1,0,0,9,1,0,0"},
        {"Tavla, no entry", [](YeniMasa& d) { d.oyunSec(11); }, "OPEN Tavla,3,1,1,0,0,12,0,0,0"},
        {"Tavla, fourth entry",
         [](YeniMasa& d) {
             // Tavla with no entry sends 3 but its fourth entry sends 9, so the value comes from
             // the chosen entry when there is one.
             d.oyunSec(11);
             d.elSec(3);
         },
         "OPEN Tavla,9,1,1,0,0,12,0,0,0"},
        {"Banko, fourth entry",
         [](YeniMasa& d) {
             // The request carries the game's own title, KDVli Okey (Banko), with game code 11 and
             // 11 from its fourth entry.
             d.oyunSec(10);
             d.elSec(3);
         },
         "OPEN KDVli Okey (Banko),11,1,1,0,0,11,1,0,0"},
        {"101 with pot", [](YeniMasa& d) { d.oyunSec(13); },
         "OPEN 101 Oyunu (Çanak),5,1,1,0,0,8,1,1,0"},
        {"Okey with pot",
         [](YeniMasa& d) {
             // Option 14 sends the same name and code 9 as Okey but sets the pot flag, and its
             // fourth entry gives 30.
             d.oyunSec(14);
             d.elSec(3);
         },
         "OPEN 101 Oyunu,30,1,1,0,0,9,1,1,0"},
        {"King with partners, 7 hands",
         [](YeniMasa& d) {
             // Ticking check2 sets the fourth field after the name, and King's second entry gives
             // 7 with game code 6.
             d.oyunSec(5);
             d.check2.checked = true;
             d.elSec(1);
         },
         "OPEN King,7,1,1,1,0,6,1,0,0"},
        {"Pelvat (300-200) takes no partners",
         [](YeniMasa& d) {
             // The partner tick is set before Pelvat (300-200) is chosen, yet the request sends 0
             // for partners.
             d.check2.checked = true;
             d.oyunSec(1);
         },
         "OPEN Pelvat (300-200),5,1,1,0,0,2,1,0,0"},
        {"Batak by invitation, chat and watchers closed",
         [](YeniMasa& d) {
             // Clearing check3 and check4 zeroes the second and third fields, ticking check5 sets
             // the fifth, and Batak sends code 3.
             d.oyunSec(2);
             d.check3.checked = false;
             d.check4.checked = false;
             d.check5.checked = true;
         },
         "OPEN Batak,5,0,0,0,1,3,1,0,0"},
        {"101 tournament", [](YeniMasa& d) { d.turnuvaSec(true); },
         "OPEN 101 Oyunu,11,1,1,0,0,8,1,0,1"},
        {"101 without penalty", [](YeniMasa& d) { d.check1.checked = false; },
         "OPEN 101 Oyunu,5,1,1,0,0,8,0,0,0"},
        {"Domino",
         [](YeniMasa& d) {
             // Domino's third entry sends 9 with game code 13.
             d.oyunSec(12);
             d.elSec(2);
         },
         "OPEN Domino,9,1,1,0,0,13,1,0,0"},
        {"name of blanks", [](YeniMasa& d) { d.name = QStringLiteral("   "); },
         "OPEN Yeni Masa,5,1,1,0,0,8,1,0,0"},
        {"name with commas", [](YeniMasa& d) { d.name = QStringLiteral("a,b, c"); },
         "OPEN ab c,5,1,1,0,0,8,1,0,0"},
        {"name of commas only", [](YeniMasa& d) { d.name = QStringLiteral(",,"); },
         "OPEN Yeni Masa,5,1,1,0,0,8,1,0,0"},
        {"name with terminator and separator",
         [](YeniMasa& d) {
             // Both characters are dropped from the name, as commas are, leaving ab.
             d.name = QStringLiteral("a") + QChar(0xFA) + QChar(0xFF) + QStringLiteral("b");
         },
         "OPEN ab,5,1,1,0,0,8,1,0,0"},
    };
    // A new YeniMasa for each case keeps one case's choices out of the next.
    for (const Case& c : cases) {
        YeniMasa d;
        c.choose(d);
        // istek takes the command prefix and the hall list and returns the full request. The
        // streamed text names the failing case.
        EXPECT_EQ(d.istek(QStringLiteral("OPEN "), herseyAcik), QString::fromUtf8(c.request))
            << c.what;
    }
    // Only the prefix differs: MOPEN gets the same body, here Batak's code 3 with the comma
    // removed from x,y.
    YeniMasa d;
    d.oyunSec(2);
    d.name = QStringLiteral("x,y");
    EXPECT_EQ(d.istek(QStringLiteral("MOPEN "), herseyAcik),
              QStringLiteral("MOPEN xy,5,1,1,0,0,3,1,0,0"));
}

// Each case chooses options, expects istek to refuse them against the given hall list and checks
// the caption it leaves. From the cases: entry 0 guards solo play, 1 partners, 2 five hands, 3
// seven hands, 5 eleven hands, 13 and 14 the two pot games, and 18 Domino. An empty or short list
// refuses at the first rule whose entry is missing.
TEST(NewTableRules, RefusalCaptionsAgainstTheHallList)
{
    struct Case {
        QString hall;
        std::function<void(YeniMasa&)> choose;
        const char* caption;
    };
    const Case cases[] = {
        {QString(), [](YeniMasa&) {}, "Bu salonda eşsiz oyunu oynanmamaktadır."},
        {QString(),
         [](YeniMasa& d) {
             // With an empty list and partners ticked, the partner refusal is given rather than
             // the five-hand one, so the partner mode is checked first.
             d.oyunSec(5);
             d.check2.checked = true;
         },
         "Bu salonda eşli oyunu oynanmamaktadır."},
        {yasak(1),
         [](YeniMasa& d) {
             d.oyunSec(5);
             d.check2.checked = true;
         },
         "Bu salonda eşli oyunu oynanmamaktadır."},
        {yasak(3), [](YeniMasa& d) { d.elSec(1); }, "Bu salonda 7 ellik oyunu oynanmamaktadır."},
        {yasak(5), [](YeniMasa& d) { d.turnuvaSec(true); },
         "Bu salonda 11 ellik oyunu oynanmamaktadır."},
        {yasak(2),
         [](YeniMasa& d) {
             // Tavla's second entry counts as a five-hand game, so forbidding entry 2 refuses it.
             d.oyunSec(11);
             d.elSec(1);
         },
         "Bu salonda 5 ellik oyunu oynanmamaktadır."},
        {yasak(2), [](YeniMasa& d) { d.oyunSec(8); }, "Bu salonda 5 ellik oyunu oynanmamaktadır."},
        {yasak(13), [](YeniMasa& d) { d.oyunSec(13); },
         "Bu salonda 101 Oyunu oyunu oynanmamaktadır."},
        {yasak(14), [](YeniMasa& d) { d.oyunSec(14); }, "Bu salonda Okey oyunu oynanmamaktadır."},
        {yasak(18), [](YeniMasa& d) { d.oyunSec(12); }, "Bu salonda Domino oyunu oynanmamaktadır."},
        {QStringLiteral("1,1"), [](YeniMasa&) {}, "Bu salonda 5 ellik oyunu oynanmamaktadır."},
        {QStringLiteral("1,1,1,1,1,1"), [](YeniMasa&) {},
         "Bu salonda 101 Oyunu oyunu oynanmamaktadır."},
    };
    // The caption is read after istek fails, so a refusal is recorded on the dialog itself.
    for (const Case& c : cases) {
        YeniMasa d;
        c.choose(d);
        EXPECT_FALSE(d.istek(QStringLiteral("OPEN "), c.hall)) << c.caption;
        EXPECT_EQ(d.caption, QString::fromUtf8(c.caption));
    }
    // Allowed choices pass: a 7-hand game where only 5-hand games are forbidden.
    YeniMasa d;
    d.elSec(1);
    // salonayar runs the hall check alone. Passing leaves the caption at the default title baslik.
    EXPECT_TRUE(d.salonayar(yasak(2)));
    EXPECT_EQ(d.caption, YeniMasa::baslik);
}

// Walks one dialog through game switches and checks how each game reshapes the controls. The fresh
// dialog is on option 7, shows the Cezali penalty box and the tournament box, has no list entry
// chosen and shows 5 EL.
TEST(NewTableRules, GameRulesOnTheControls)
{
    YeniMasa d;
    EXPECT_EQ(d.option, 7);
    EXPECT_TRUE(d.check1.visible);
    EXPECT_EQ(d.label1_0, QStringLiteral("Cezali"));
    EXPECT_TRUE(d.check8.visible);
    EXPECT_EQ(d.comboIndex, -1);
    EXPECT_EQ(d.comboText, QStringLiteral("5 EL"));

    d.oyunSec(2); // Batak: name follows, no tournament, penalty box hidden
    EXPECT_EQ(d.name, QStringLiteral("Batak"));
    EXPECT_FALSE(d.check8.visible);
    EXPECT_FALSE(d.check1.visible);
    d.oyunSec(8); // Okey keeps "Batak"
    EXPECT_EQ(d.name, QStringLiteral("Batak"));
    // Okey relabels the first box Renkli and the value column Puan, and its list offers points
    // instead of hand counts.
    EXPECT_EQ(d.label1_0, QStringLiteral("Renkli"));
    EXPECT_EQ(d.label1_9, QStringLiteral("Puan"));
    EXPECT_EQ(d.comboEntries, (QStringList{"6 Puan", "10 Puan", "20 Puan", "30 Puan"}));
    d.oyunSec(2);
    EXPECT_EQ(d.name, QStringLiteral("Batak"));
    // Tavla disables the partner and penalty boxes instead of hiding them.
    d.oyunSec(11);
    EXPECT_FALSE(d.check2.enabled);
    EXPECT_FALSE(d.check1.enabled);
    EXPECT_EQ(d.label1_9, QStringLiteral("Puan"));

    // The tournament locks the list on its fourth entry; another tile game keeps the
    // tick but frees the list with no entry chosen.
    d.oyunSec(7);
    d.turnuvaSec(true);
    EXPECT_FALSE(d.comboEnabled);
    // Index 3 is the fourth entry, 11 EL for option 7, which matches the 11 sent in the 101
    // tournament request.
    EXPECT_EQ(d.comboIndex, 3);
    EXPECT_EQ(d.comboText, QStringLiteral("11 EL"));
    d.oyunSec(8);
    EXPECT_TRUE(d.check8.checked);
    EXPECT_TRUE(d.comboEnabled);
    EXPECT_EQ(d.comboIndex, -1);
    // Ticking the tournament again under Okey locks its fourth entry, 30 Puan.
    d.turnuvaSec(true);
    EXPECT_EQ(d.comboText, QStringLiteral("30 Puan"));
    d.oyunSec(0); // a card game drops the tournament
    EXPECT_FALSE(d.check8.checked);
}

// ayarlar2 fills the dialog from a saved record. The seventh field after the name is the game
// code: 6 here selects option 5, and 13 in the second record selects option 12. Loading option 5
// leaves options 0..6 enabled and disables 7..12.
TEST(NewTableRules, PreloadAndReadOnlyView)
{
    YeniMasa d;
    d.ayarlar2(QStringLiteral("Akşam,7,0,1,1,1,3,6,0,0,0,"));
    EXPECT_EQ(d.option, 5);
    for (int i = 0; i <= 6; ++i)
        EXPECT_TRUE(d.optionEnabled[size_t(i)]) << i;
    for (int i = 7; i <= 12; ++i)
        EXPECT_FALSE(d.optionEnabled[size_t(i)]) << i;
    EXPECT_EQ(d.name, QStringLiteral("Akşam"));
    EXPECT_FALSE(d.check4.checked);
    EXPECT_TRUE(d.check3.checked);
    EXPECT_TRUE(d.check2.checked);
    EXPECT_TRUE(d.check5.checked);
    EXPECT_EQ(d.comboIndex, 1);
    // The rebuilt request gives back the record's value, flags and code 6. check4 is clear and
    // check3 ticked, and the fields read 0 then 1, so check4 feeds the first flag and check3 the
    // second.
    EXPECT_EQ(d.istek(QStringLiteral("MOPEN "), herseyAcik),
              QStringLiteral("MOPEN Akşam,7,0,1,1,1,6,1,0,0"));

    YeniMasa domino;
    domino.ayarlar2(QStringLiteral("Taşlar,20,1,1,0,0,2,13,0,0,1,"));
    // kilitle makes the dialog read-only. OK, the name and the list are disabled, and of the
    // options only 13 and 14 stay enabled.
    domino.kilitle();
    EXPECT_EQ(domino.option, 12);
    for (int i = 0; i <= 12; ++i)
        EXPECT_FALSE(domino.optionEnabled[size_t(i)]) << i;
    EXPECT_TRUE(domino.optionEnabled[13]);
    EXPECT_TRUE(domino.optionEnabled[14]);
    EXPECT_TRUE(domino.check8.checked);
    EXPECT_FALSE(domino.tamamEnabled);
    EXPECT_FALSE(domino.nameEnabled);
    EXPECT_FALSE(domino.comboEnabled);

    YeniMasa none; // no record: only the options are disabled
    none.ayarlar2(QString());
    // An empty record leaves the default option 7 and its game name.
    EXPECT_EQ(none.option, 7);
    EXPECT_EQ(none.name, QStringLiteral("101 Oyunu"));
}

class NewTableWindowTest : public TablesLobbyTest
{
protected:
    // Unloads the dialog after each test so the next test's Form3 lookups start without one.
    void TearDown() override
    {
        Form3::unload();
        TablesLobbyTest::TearDown();
    }
    // Delivers pending deferred deletions so that a dialog closed with deleteLater is really gone
    // before Form3::instance is checked.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Drives the real window: it chooses Batak, types a name with a comma, ticks Check5 and presses
// Command1. One OPEN line with the invitation flag set is sent, and the window closes.
TEST_F(NewTableWindowTest, TamamSendsTheRequestAndCloses)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    Module1::state().salonayarlari = herseyAcik;
    Form3* d = Form3::yeniMasa();
    EXPECT_EQ(d->Label2->text(), QStringLiteral("1"));
    d->Option1[2]->click(); // Batak
    d->Text1->setText(QString());
    // The comma typed here is missing from the sent name, Gece Masası.
    d->Text1->insert(QStringLiteral("Gece, Masası"));
    d->Check5->click();
    d->Command1->click();
    settle();
    // instance(false) returns null once the closed dialog has been deleted.
    EXPECT_EQ(Form3::instance(false), nullptr);
    EXPECT_EQ(wire.sent(), (QStringList{"OPEN Gece Masası,5,1,1,0,1,3,1,0,0"}));
}

// With entry 0 forbidden the default solo game is refused. The window stays open, shows the
// refusal as its title and sends nothing.
TEST_F(NewTableWindowTest, RefusalStaysOpenWithCaption)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    Module1::state().salonayarlari = yasak(0);
    Form3* d = Form3::yeniMasa();
    d->Command1->click();
    settle();
    ASSERT_EQ(Form3::instance(false), d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bu salonda eşsiz oyunu oynanmamaktadır."));
    EXPECT_TRUE(wire.sent().isEmpty());
}

// Table 150's record is loaded with the own-table flag true. The dialog fills from it, code 8
// selecting option 7, and OK sends MOPEN with the record's flags.
TEST_F(NewTableWindowTest, OwnTableSettingsSendMopenOthersAreLocked)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    Module1::state().salonayarlari = herseyAcik;
    lobby::tableRecords().masaayar(150, QStringLiteral("Benim,9,1,0,0,0,4,8,1,0,0,"));
    Form3* d = Form3::masaAyarlari(150, true);
    EXPECT_EQ(d->Text1->text(), QStringLiteral("Benim"));
    EXPECT_TRUE(d->Option1[7]->isChecked());
    EXPECT_EQ(d->Combo1->currentIndex(), 2);
    d->Command1->click();
    settle();
    EXPECT_EQ(wire.sent(), (QStringList{"MOPEN Benim,9,1,0,0,0,8,1,0,0"}));

    // Opened with false, the same record gives a locked view: OK and option 0 disabled, option 13
    // enabled.
    d = Form3::masaAyarlari(150, false);
    EXPECT_FALSE(d->Command1->isEnabled());
    EXPECT_FALSE(d->Option1[0]->isEnabled());
    EXPECT_TRUE(d->Option1[13]->isEnabled());
    // Opening the lobby's dialog over the locked preview keeps it locked.
    Form3::yeniMasa();
    EXPECT_FALSE(d->Command1->isEnabled());
}
