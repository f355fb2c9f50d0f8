// The lists the server sends: staff lists, top lists and active players.
#include "tables_fixture.h"

#include "lobby/server_lists.h"
#include "lobby/table_list_rules.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/staff_list_window.h"

#include <QLabel>

namespace
{

// Fields joined by the byte 0xFF.
QString ff(const QStringList& fields)
{
    // Puts 0xFF between the fields, so an empty list gives an empty string and a trailing empty
    // field leaves a trailing 0xFF.
    return fields.join(QChar(0xFF));
}

} // namespace

// listeKayitlari groups fields six to a row, and tam reports whether the body filled whole rows.
// On a fault the complete rows before it are kept: an empty body or three fields keep none, while
// a trailing separator or a partial second row keep one.
TEST(StaffListRecords, LayoutAndFaults)
{
    using lobby::listeKayitlari;
    const auto one = listeKayitlari(ff({"ali", "1", "2", "3", "4", "5"}), 0);
    EXPECT_TRUE(one.tam);
    ASSERT_EQ(one.kayitlar.size(), 1u);
    EXPECT_EQ(one.kayitlar[0][5], QStringLiteral("5"));

    const auto two =
        listeKayitlari(ff({"a", "1", "2", "3", "4", "5", "b", "6", "7", "8", "9", "x y"}), 0);
    EXPECT_TRUE(two.tam);
    ASSERT_EQ(two.kayitlar.size(), 2u);
    EXPECT_EQ(two.kayitlar[1][0], QStringLiteral("b"));
    EXPECT_EQ(two.kayitlar[1][5], QStringLiteral("x y"));

    struct Fault {
        QString body;
        size_t rowsKept;
    } faults[] = {
        {QString(), 0},
        {ff({"a", "1", "2", "3", "4", "5"}) + QChar(0xFF), 1},
        {ff({"a", "1", "2", "3", "4", "5", "b", "6", "7"}), 1},
        {ff({"a", "1", "2"}), 0},
    };
    for (const Fault& f : faults) {
        const auto list = listeKayitlari(f.body, 0);
        EXPECT_FALSE(list.tam);
        EXPECT_EQ(list.kayitlar.size(), f.rowsKept);
    }
}

// In mode 1, column 1 becomes a rank word and the level moves into column 2, replacing the third
// field. Level 0 is kept as 0, and as the last record it adds no row.
TEST(StaffListRecords, OperatorLevels)
{
    const auto list =
        lobby::listeKayitlari(ff({"a", "2", "-", "v", "", "", "b", "5", "-", "v", "", "",
                                  "c", "0", "-", "v", "", "", "d", "0", "-", "v", "", ""}),
                              1);
    EXPECT_TRUE(list.tam);
    ASSERT_EQ(list.kayitlar.size(), 3u); // the last record, level 0, adds no row
    EXPECT_EQ(list.kayitlar[0][1], QStringLiteral("Op"));
    EXPECT_EQ(list.kayitlar[0][2], QStringLiteral("2"));
    EXPECT_EQ(list.kayitlar[1][1], QStringLiteral("Admin"));
    EXPECT_EQ(list.kayitlar[1][2], QStringLiteral("5"));
    EXPECT_EQ(list.kayitlar[2][1], QStringLiteral("0"));

    // Column 2 by the level: "Op", "Admin", or 0 as received; levels outside 0..5 are
    // "Admin" and keep their row, whatever comes after them.
    const std::pair<const char*, const char*> levels[] = {
        {"1", "Op"},    {"3", "Op"},     {"4", "Admin"},  {"5", "Admin"}, {"6", "Admin"},
        {"7", "Admin"}, {"-1", "Admin"}, {"99", "Admin"}, {"0", "0"},
    };
    for (const auto& [level, shown] : levels) {
        const auto rows = lobby::listeKayitlari(
            ff({"ali", level, "x", "y", "a", "b", "veli", "2", "x", "y", "a", "b"}), 1);
        SCOPED_TRACE(level);
        EXPECT_TRUE(rows.tam);
        ASSERT_EQ(rows.kayitlar.size(), 2u);
        EXPECT_EQ(rows.kayitlar[0], (lobby::ListeKaydi{"ali", QString::fromLatin1(shown),
                                                       QString::fromLatin1(level), "y", "a", "b"}));
    }

    // A non-numeric level is a fault: tam is false and no rows are kept.
    const auto bad = lobby::listeKayitlari(ff({"a", "x", "-", "v", "", ""}), 1);
    EXPECT_FALSE(bad.tam);
    EXPECT_TRUE(bad.kayitlar.empty());
}

// sureMetni splits minutes into days, hours and minutes, so 1530 is 1440 + 60 + 30, or 1 Gün,1
// S,30 Dk.
TEST(TopLists, RowsAndOnlineTime)
{
    struct Case {
        int32_t minutes;
        const char* text;
    } cases[] = {{59, "0 Gün,0 S,59 Dk"},
                 {1440, "1 Gün,0 S,0 Dk"},
                 {1530, "1 Gün,1 S,30 Dk"},
                 {0, "0 Gün,0 S,0 Dk"}};
    for (const Case& c : cases)
        EXPECT_EQ(lobby::sureMetni(c.minutes), QString::fromUtf8(c.text));

    // The leading digit 3 gives icon 10 and a non-digit start gives icon 7. A line with no value
    // after the blank parses to nothing.
    const auto row = lobby::enlerCoz(u"3kaptan 25000");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->nick, QStringLiteral("kaptan"));
    EXPECT_EQ(row->ikon, 10);
    EXPECT_EQ(row->deger, QStringLiteral("25000"));
    EXPECT_EQ(lobby::enlerCoz(u"xnick 5")->ikon, 7);
    EXPECT_FALSE(lobby::enlerCoz(u"3kaptan"));
}

class ServerListTest : public TablesLobbyTest
{
protected:
    // Unloads the list window and deletes any invite window so each test starts with neither.
    void TearDown() override
    {
        Form17::unload();
        if (Form15* w = Form15::davetPenceresi(false)) delete w;
        TablesLobbyTest::TearDown();
    }
};

// :205 titles the list window as the ban list and shows it. A later :202 retitles it as the staff
// list and appends rows, showing level 2 as Op and level 7 as Admin.
TEST_F(ServerListTest, StaffListsFillTheListWindow)
{
    feed(QStringLiteral(":205 ") + ff({"17", "Sistem", "ali", "2024", "1.2.3.4", "veli"}));
    Form17* w = Form17::instance(false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tüm Ip/Makina Banları"));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(4), QStringLiteral("1.2.3.4"));

    feed(QStringLiteral(":202 ") + ff({"op1", "2", "", "admin", "-", "-"}));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("0"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Admin/Op Listesi"));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2); // rows are appended
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(1), QStringLiteral("Op"));
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(2), QStringLiteral("2"));
    feed(QStringLiteral(":202 ") + ff({"op2", "7", "", "admin", "-", "-"}));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w->ListView1->topLevelItem(2)->text(1), QStringLiteral("Admin"));
    EXPECT_EQ(w->ListView1->topLevelItem(2)->text(2), QStringLiteral("7"));
}

// A partial second row still leaves the complete first row in the list, but the window is not
// shown.
TEST_F(ServerListTest, BrokenStaffListKeepsRowsButStaysHidden)
{
    feed(QStringLiteral("BNLIST ") + ff({"a", "1", "2", "3", "4", "5", "b", "1"}));
    Form17* w = Form17::instance(false);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);
}

// A repeated line adds a second row and a line without a value adds none, giving 3 rows.
TEST_F(ServerListTest, TopListsAppendRows)
{
    feed(QStringLiteral("TOPTEN 1ali 5000"));
    feed(QStringLiteral("TOPTEN 2veli 4000"));
    feed(QStringLiteral("TOPTEN 2veli 4000"));
    feed(QStringLiteral("TOPTEN yok"));
    ASSERT_EQ(f->ListView4->topLevelItemCount(), 3);
    EXPECT_EQ(f->ListView4->topLevelItem(1)->text(0), QStringLiteral("veli"));
    EXPECT_EQ(f->ListView4->topLevelItem(1)->text(1), QStringLiteral("4000"));

    // Only the numeric duration adds a row, and the text abc and the overlong number add nothing.
    feed(QStringLiteral("TOPSURE 0can 1530"));
    feed(QStringLiteral("TOPSURE 0can abc"));
    feed(QStringLiteral("TOPSURE 0can 99999999999"));
    ASSERT_EQ(f->ListView3->topLevelItemCount(), 1);
    EXPECT_EQ(f->ListView3->topLevelItem(0)->text(1), QStringLiteral("1 Gün,1 S,30 Dk"));
}

// The first DLIST line opens the invite window. A later line shows it again after hide, a
// single-token line adds no row, and the text after the nick fills column 1.
TEST_F(ServerListTest, ActivePlayersShowTheInviteList)
{
    feed(QStringLiteral("DLIST ali 1500 puan"));
    Form15* w = Form15::davetPenceresi(false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aktif Oyuncu Listesi"));
    w->hide();
    feed(QStringLiteral("DLIST veli 900"));
    feed(QStringLiteral("DLIST yalniz"));
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), QStringLiteral("1500 puan"));
}
