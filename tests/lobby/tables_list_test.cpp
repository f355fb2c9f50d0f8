// The table list driven through the dispatcher: rows, seats, settings records,
// seat strings and the users' table column.
#include "tables_fixture.h"

#include "lobby/lobby_hooks.h"
#include "lobby/table_list_rules.h"
#include "lobby/table_records.h"
#include "lobby/ui/table_list_view.h"
#include "tables/table_state.h"

#include <QScrollBar>
#include <QTimer>

namespace
{

// The body is the table number, the comma-separated settings record, then the seat report: the
// number again and four seats.
QString open(const char* rest)
{
    return QStringLiteral("OPEN ") + QString::fromUtf8(rest);
}

} // namespace

// "-" seats show empty, and the last column starts at "0". The stored record gains a trailing
// comma, and koltukdizisi keeps the seats without the number. The owner's user row gets the table
// number.
TEST_F(TablesLobbyTest, OpenWithOwnerAndFreeSeats)
{
    addUser("ali", "2000", "-");
    feed(open("12 Akşam Masası,7,1,1,1,0,1,6,0,0,0 12 @ali - - -"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(texts(0), (QStringList{"Akşam Masası", "7 EL,Eşli", "12", "ali", "", "", "", "0"}));
    EXPECT_EQ(Module1::tableState().koltukdizisi[12], QStringLiteral("@ali - - -"));
    EXPECT_EQ(lobby::tableRecords().masaayaral(12),
              QStringLiteral("Akşam Masası,7,1,1,1,0,1,6,0,0,0,"));
    EXPECT_EQ(f->ListView2->topLevelItem(0)->text(2), QStringLiteral("12"));
    // Not online (the user table has no such nick): the row is not bold.
    EXPECT_FALSE(row(0)->font(0).bold());
}

// Against the plain "5,1,1,0,0,1,3,0,0,0" records used elsewhere, only the sixth field is 1 here.
// The free seats then read "Davetli".
TEST_F(TablesLobbyTest, InvitationOnlyTableShowsDavetli)
{
    feed(open("13 Davetliler,5,1,1,0,1,1,3,0,0,0 13 @ali - veli -"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(texts(0).mid(3, 4), (QStringList{"ali", "Davetli", "veli", "Davetli"}));
}

// Number 0 and a non-numeric number are both refused. No row appears, and table 0's stored record
// stays "kept,".
TEST_F(TablesLobbyTest, OpenWithoutTableNumberChangesNothing)
{
    lobby::tableRecords().masaayar(0, QStringLiteral("kept,"));
    for (const char* body :
         {"0 X,5,1,1,0,0,1,3,0,0,0 0 @a - - -", "x X,5,1,1,0,0,1,3,0,0,0 x @a - - -"})
        feed(open(body));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(lobby::tableRecords().masaayaral(0), QStringLiteral("kept,"));
}

// With every seat free the row is added and removed within the same message. The seat string is
// still stored.
TEST_F(TablesLobbyTest, OpenWithAllSeatsFreeAddsAndRemovesTheRow)
{
    feed(open("14 Boş,5,1,1,0,0,1,3,0,0,0 14 - - - -"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(Module1::tableState().koltukdizisi[14], QStringLiteral("- - - -"));
}

// Two OPENs with number 15 give two rows. MOPEN and ADDGAME reach only the first, while ":161"
// writes the count into column 7 of both.
TEST_F(TablesLobbyTest, DuplicateNumbersMopenAndSeatsReachFirstRowWatchersReachAll)
{
    feed(open("15 Bir,5,1,1,0,0,1,3,0,0,0 15 @ali - - -"));
    feed(open("15 İki,5,1,1,0,0,1,3,0,0,0 15 @veli - - -"));
    ASSERT_EQ(rows(), 2);

    feed(QStringLiteral("MOPEN 15 Yeni İsim,9,1,1,1,0,1,6,0,0,0 15 @ali can - -"));
    EXPECT_EQ(texts(0).mid(0, 5), (QStringList{"Yeni İsim", "9 EL,Eşli", "15", "ali", "can"}));
    // The second row never gets a seat report: every update reaches the first.
    EXPECT_EQ(texts(1).mid(0, 5), (QStringList{"İki", "5 EL", "15", "", ""}));
    // The seat update after the random colour paints the row in the owner's colour; an
    // owner who is not online reads colour 0.
    EXPECT_EQ(row(0)->foreground(0).color(), QColor(Qt::black));

    feed(QStringLiteral("ADDGAME 15 @ali can dede -"));
    EXPECT_EQ(row(0)->text(5), QStringLiteral("dede"));
    EXPECT_EQ(row(1)->text(5), QString());

    // ":161 15" without a count and ":161 99 3" for an unknown table change nothing.
    feed(QStringLiteral(":161 15 4"));
    EXPECT_EQ(row(0)->text(7), QStringLiteral("4"));
    EXPECT_EQ(row(1)->text(7), QStringLiteral("4"));
    feed(QStringLiteral(":161 15"));
    feed(QStringLiteral(":161 99 3"));
    EXPECT_EQ(row(0)->text(7), QStringLiteral("4"));
}

TEST_F(TablesLobbyTest, PlaceholdersAndBareOwnerMark)
{
    // Placeholder seats such as "(Gömü)" and "(Tavla)" are shown as they come.
    feed(open("16 Gömü,5,1,1,0,0,1,4,0,0,0 16 @ali (Gömü) veli (Tavla)"));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(texts(0).mid(3, 4), (QStringList{"ali", "(Gömü)", "veli", "(Tavla)"}));

    // A bare "@" stops the update at seat 2: seats 2 to 4 keep their texts.
    feed(QStringLiteral("ADDGAME 16 can @ x y"));
    // Trace of "can @ x y": seat 1 becomes "can", and the bare "@" ends the update. Columns 4 to 6
    // keep their texts, but the full string is stored.
    EXPECT_EQ(texts(0).mid(3, 4), (QStringList{"can", "(Gömü)", "veli", "(Tavla)"}));
    EXPECT_EQ(Module1::tableState().koltukdizisi[16], QStringLiteral("can @ x y"));
}

TEST_F(TablesLobbyTest, SeatsOfTablesAbove500ShowButAreNotStored)
{
    // Table 501's seat updates still reach its row. koltukdizisi[500] keeps "kept", and the record
    // store, which takes numbers up to 5000, holds 501's record.
    Module1::tableState().koltukdizisi[500] = QStringLiteral("kept");
    feed(open("501 Büyük,5,1,1,0,0,1,3,0,0,0 501 @ali - - -"));
    ASSERT_EQ(rows(), 1);
    feed(QStringLiteral("ADDGAME 501 @ali veli - -"));
    EXPECT_EQ(row(0)->text(4), QStringLiteral("veli"));
    EXPECT_EQ(Module1::tableState().koltukdizisi[500], QStringLiteral("kept"));
    EXPECT_EQ(lobby::tableRecords().masaayaral(501), QStringLiteral("Büyük,5,1,1,0,0,1,3,0,0,0,"));
}

TEST_F(TablesLobbyTest, AddgameWithoutRowOnlyStoresSeats)
{
    // Without a row, ADDGAME only stores the seats. A report with fewer than four seats stores
    // nothing.
    feed(QStringLiteral("ADDGAME 17 @ali - - -"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(Module1::tableState().koltukdizisi[17], QStringLiteral("@ali - - -"));
    feed(QStringLiteral("ADDGAME 18 @ali -")); // too few seats: nothing stored
    EXPECT_NE(Module1::tableState().koltukdizisi[18], QStringLiteral("@ali -"));
}

TEST_F(TablesLobbyTest, PlayerLeavingClearsTableColumnAndEmptyRows)
{
    // XART carries the table, the leaving nick, then a seat report. The nick's user row gets "-"
    // even with no table row, and other players keep their table.
    addUser("veli", "1500", "19");
    addUser("ali", "1500", "19");
    // No row for table 19: the user's column still changes.
    feed(QStringLiteral("XART 19 veli 19 @ali - - -"));
    EXPECT_EQ(f->ListView2->topLevelItem(0)->text(2), QStringLiteral("-"));
    EXPECT_EQ(f->ListView2->topLevelItem(1)->text(2), QStringLiteral("19"));

    feed(open("20 Son,5,1,1,0,0,1,3,0,0,0 20 @ali - - -"));
    ASSERT_EQ(rows(), 1);
    // The report after the departure has every seat free, so the row goes, and ali's table column
    // returns to "-".
    feed(QStringLiteral("XART 20 ali 20 - - - -"));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(f->ListView2->topLevelItem(1)->text(2), QStringLiteral("-"));

    // A body with fewer than two blanks is dropped, and Timer7 keeps running.
    feed(QStringLiteral("XART 20")); // fewer than two blanks: ignored
    EXPECT_TRUE(f->Timer7->isActive());
}

// The hook runs only for tables listed in acikmasalar. Its flag follows the record's eighth field:
// 9 for table 21 counts as tile, and 3 for table 22 does not. Table 23 is not open and gets no
// call.
TEST_F(TablesLobbyTest, PlayerLeavingReachesTheOpenTableWindowsList)
{
    QStringList calls;
    const auto kanca = lobby::hooks().oyuncuListesindenCikar;
    lobby::hooks().oyuncuListesindenCikar = [&](int16_t table, bool tile, const QString& nick) {
        calls << QStringLiteral("%1 %2 %3").arg(table).arg(tile).arg(nick);
    };
    lobby::tableRecords().masaayar(21, QStringLiteral("T,5,1,1,0,0,1,9,0,0,0,"));
    lobby::tableRecords().masaayar(22, QStringLiteral("C,5,1,1,0,0,1,3,0,0,0,"));
    auto& open = Module1::tableState().acikmasalar;
    // acikmasalar is shared, so it is emptied before and after. The hook is restored before the
    // expectation so later tests see the original.
    std::fill(open.begin(), open.end(), Module1::TableState::bos);
    open[0] = 21;
    open[1] = 22;
    feed(QStringLiteral("XART 21 ali 21 - - - -"));
    feed(QStringLiteral("XART 22 veli 22 - - - -"));
    feed(QStringLiteral("XART 23 can 23 - - - -")); // not open: no window
    std::fill(open.begin(), open.end(), Module1::TableState::bos);
    lobby::hooks().oyuncuListesindenCikar = kanca;
    EXPECT_EQ(calls, (QStringList{"21 1 ali", "22 0 veli"}));
}

// Neither an ADDGAME nor a new OPEN disturbs the current item or its selection.
TEST_F(TablesLobbyTest, RowsIndexFollowsClearAndKeepsSelection)
{
    feed(open("30 A,5,1,1,0,0,1,3,0,0,0 30 @ali - - -"));
    feed(open("31 B,5,1,1,0,0,1,3,0,0,0 31 @veli - - -"));
    list()->setCurrentItem(row(1));
    QTreeWidgetItem* selected = row(1);
    feed(QStringLiteral("ADDGAME 30 @ali can - -"));
    feed(open("32 C,5,1,1,0,0,1,3,0,0,0 32 @dede - - -"));
    EXPECT_EQ(list()->currentItem(), selected);
    EXPECT_TRUE(selected->isSelected());

    // Clearing the list empties ilkSatir's index with it. A late ADDGAME then finds no stale row,
    // and the next OPEN indexes the new row.
    list()->clear(); // the interface reset
    EXPECT_EQ(f->masaListesi->ilkSatir(QStringLiteral("30")), nullptr);
    feed(QStringLiteral("ADDGAME 30 @ali can - -")); // no row any more: nothing breaks
    feed(open("30 A,5,1,1,0,0,1,3,0,0,0 30 @ali - - -"));
    EXPECT_EQ(f->masaListesi->ilkSatir(QStringLiteral("30")), row(0));
}

// Records live apart from the list, so field 1 of table 40 still reads "Eski" after a clear.
TEST_F(TablesLobbyTest, TableRecordsSurviveTheInterfaceReset)
{
    feed(open("40 Eski,5,1,1,0,0,1,3,0,0,0 40 @ali - - -"));
    list()->clear();
    EXPECT_EQ(Module4::masaayaralani(40, 1), QStringLiteral("Eski"));
}

// Markup in names and nicks arrives as literal text in the cells.
TEST_F(TablesLobbyTest, TableNamesAreShownAsPlainText)
{
    feed(open("41 <b>x</b> & <img src=a>,5,1,1,0,0,1,3,0,0,0 41 @<i>ali</i> - - -"));
    ASSERT_EQ(rows(), 1);
    // Tree items never interpret markup; the texts arrive unchanged.
    EXPECT_EQ(row(0)->text(0), QStringLiteral("<b>x</b> & <img src=a>"));
    EXPECT_EQ(row(0)->text(3), QStringLiteral("<i>ali</i>"));
}
