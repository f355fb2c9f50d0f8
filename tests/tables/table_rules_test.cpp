// The plain rules of the table windows: window kinds, the open-table list, the flow
// notices and icons, seating, the welcome text, the partner's-hand answer and the
// table chat line.
#include "chat/chat_lines.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "support/qt_printers.h"
#include "tables/game_flow_rules.h"
#include "tables/table_kinds.h"
#include "tables/table_state.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tables;

// The game-type field picks the window: 8, 9, 10, 11 and 13 read as tile tables, while other
// readings, including an empty, non-numeric or half-numeric value such as "7x", go to the
// card-or-backgammon rule. "14" passes neither test, so the two predicates are not simple
// opposites.
TEST(TableKinds, TileOrCardBySettingsField)
{
    for (const char16_t* t : {u"8", u"9", u"10", u"11", u"13"}) {
        EXPECT_TRUE(tasMasasiTuru(QStringView(t)));
        EXPECT_FALSE(kartVeyaTavlaTuru(QStringView(t)));
    }
    for (const char16_t* t : {u"1", u"7", u"12", u"0", u"", u"x", u"7x"}) {
        EXPECT_FALSE(tasMasasiTuru(QStringView(t)));
        EXPECT_TRUE(kartVeyaTavlaTuru(QStringView(t)));
    }
    // A type beyond both lists takes neither rule of going on and stopping.
    EXPECT_FALSE(tasMasasiTuru(u"14"));
    EXPECT_FALSE(kartVeyaTavlaTuru(u"14"));

    // The record is stored with the trailing comma the lobby adds. Fields count from 1: field 1 is
    // the name, field 8 the game type "9" and field 11 the last value. Field 12 is the empty piece
    // after that comma, so it reads as an empty string.
    lobby::tableRecords().masaayar(61, QStringLiteral("Yeni Masa,11,1,1,0,0,1,9,0,0,0,"));
    EXPECT_EQ(Module4::masaayaralani(61, 1), QStringLiteral("Yeni Masa"));
    EXPECT_EQ(Module4::masaayaralani(61, 8), QStringLiteral("9"));
    EXPECT_EQ(Module4::masaayaralani(61, 11), QStringLiteral("0"));
    EXPECT_EQ(Module4::masaayaralani(61, 12), QString());
    EXPECT_TRUE(tasMasasi(61));
    // A table with no stored record still answers "0" for its game type, so tasMasasi is false.
    // The far larger number 6000 gives an empty string instead.
    EXPECT_EQ(Module4::masaayaralani(62, 8), QStringLiteral("0"));
    EXPECT_FALSE(tasMasasi(62));
    EXPECT_EQ(Module4::masaayaralani(6000, 8), QString());
    // The record registry outlives this test, so table 61 is emptied again to keep it from leaking
    // into later tests.
    lobby::tableRecords().masaayar(61, QString());
}

// Action 2 appends a table to the open list, action 3 drops every copy of it, and action 1 closes
// all of them and returns what it closed.
TEST(OpenTables, ListingClosingAndTableZero)
{
    Module1::TableState s;
    s.acikmasaguncelle(2, 7);
    s.acikmasaguncelle(2, 7);
    s.acikmasaguncelle(2, 0); // table 0 is listed like any other
    EXPECT_TRUE(s.acik(0));
    // Listing the same table twice keeps two entries, and the single action-3 call on the next
    // line removes both.
    EXPECT_EQ(std::count(s.acikmasalar.begin(), s.acikmasalar.end(), 7), 2);
    s.acikmasaguncelle(3, 7);
    EXPECT_FALSE(s.acik(7));
    EXPECT_TRUE(s.acik(0));

    // A full list grows: every window opened is closed by close-all.
    for (int t = 1; t <= 250; ++t)
        s.acikmasaguncelle(2, int16_t(t));
    EXPECT_GE(s.acikmasalar.size(), 251u);
    // 251 entries close: table 0 plus tables 1 to 250, with the two 7s already gone. The last
    // entry returned is 250, so the result keeps the listing order.
    const std::vector<int16_t> closed = s.acikmasaguncelle(1, 0);
    EXPECT_EQ(closed.size(), 251u);
    EXPECT_NE(std::find(closed.begin(), closed.end(), 0), closed.end());
    EXPECT_EQ(closed.back(), 250);
    EXPECT_FALSE(s.acik(0));
    // Once the list is cleared, not even the bos marker reads as open.
    EXPECT_FALSE(s.acik(Module1::TableState::bos));
}

TEST(GameFlowRules, FlowBodyAndIcons)
{
    // The flow body is a blank, the table number, a blank and the rest, which is trimmed: " 12 ali
    // " gives table 12 and "ali". A missing rest, a non-number, 70000 or "1.5x" each throw
    // StepFailure.
    EXPECT_EQ(oyunIslemi(u" 12 ali ").masa, 12);
    EXPECT_EQ(oyunIslemi(u" 12 ali ").kalan, QStringLiteral("ali"));
    for (const char16_t* bad : {u"12", u" 12 ", u"x y", u"70000 y", u"1.5x y"})
        EXPECT_THROW(oyunIslemi(QStringView(bad)), StepFailure)
            << QString::fromUtf16(bad).toStdString();

    // 0 gives 8 and 20 gives 28, eight above the input, while 5 and 42 come out as the watcher
    // icons 9 and 10.
    EXPECT_EQ(izleyiciIkonu(5), 9);
    EXPECT_EQ(izleyiciIkonu(42), 10);
    EXPECT_EQ(izleyiciIkonu(0), 8);
    EXPECT_EQ(izleyiciIkonu(20), 28);
    // New member rows: players rise with their points, watchers keep 9 or 10.
    EXPECT_EQ(satirIkonu(1, 4500), 5);
    EXPECT_EQ(satirIkonu(1, 3000), 1);
    EXPECT_EQ(satirIkonu(1, 3001), 3);
    EXPECT_EQ(satirIkonu(2, 6000), 8);
    EXPECT_EQ(satirIkonu(10, 9000), 10);
    EXPECT_EQ(siraAnahtari(10), 9);
    EXPECT_EQ(siraAnahtari(3), 3);
}

TEST(GameFlowRules, NoticesEscapeOtherPlayersText)
{
    // Each notice starts with the table number, a blank and the style character "1". Only the
    // settings text given to ayarNotu is HTML-escaped here.
    EXPECT_EQ(
        yeniOyunNotu(12, QStringLiteral("Batak"), QStringLiteral("Eşli"), QStringLiteral("11 El")),
        QStringLiteral("12 1Yeni oyun başladı. Oyun Ayarları: Batak, Eşli, 11 El<br>"));
    EXPECT_EQ(devamNotu(3), QStringLiteral("3 1 Yarım kalan oyun devam ediyor: "));
    EXPECT_EQ(ayarNotu(5, QStringLiteral("Renkli"), QStringLiteral("Okey Oyunu"),
                       QStringLiteral("<img src=x onerror=1> El")),
              QStringLiteral("5 1Masa Ayarları Değişti: Renkli, Okey Oyunu, &lt;img src=x "
                             "onerror=1&gt; El"));
    // The partners field is matched with case: "eşli" yields no score texts at all.
    EXPECT_EQ(yeniOyunPuanlari(u"Eşli")->toplam, QStringLiteral("0/0"));
    EXPECT_EQ(yeniOyunPuanlari(u"Herkes Kendine")->koltuk, QStringLiteral("Puan: 0"));
    EXPECT_FALSE(yeniOyunPuanlari(u"eşli"));
}

TEST(GameFlowRules, SeatingWithTheUserAtTheBottom)
{
    // Seat 1 a nick, seat 2 the user as owner, seat 3 empty, seat 4 a stand-in.
    KoltukPlani p = koltukPlani(u"ayse @Ben - (Gömü)", QStringLiteral("BEN"));
    // The user's nick is compared without case, so "BEN" finds "@Ben" in seat 2. koltuk {2,3,4,1}
    // lists which seat each display slot shows, starting from the user at the bottom. "@" is kept
    // only in listeAdi, and the "(Gömü)" seat shows blank like "-".
    EXPECT_EQ(p.altKoltuk, 2);
    EXPECT_EQ(p.yerler, 4);
    EXPECT_EQ(p.ad, (std::array<QString, 4>{"Ben", " ", " ", "ayse"}));
    EXPECT_EQ(p.listeAdi, (std::array<QString, 4>{"@Ben", "", "", "ayse"}));
    EXPECT_EQ(p.koltuk, (std::array<int, 4>{2, 3, 4, 1}));

    // Not seated: seat 1 at the bottom.
    p = koltukPlani(u"- @Sahip Ben -", QStringLiteral("izleyen"));
    EXPECT_EQ(p.altKoltuk, 1);
    EXPECT_EQ(p.ad, (std::array<QString, 4>{" ", "Sahip", "Ben", " "}));
    // The user in seat 3: the owner of seat 2 at the left.
    p = koltukPlani(u"- @Sahip Ben -", QStringLiteral("ben"));
    EXPECT_EQ(p.ad, (std::array<QString, 4>{"Ben", " ", " ", "Sahip"}));
    EXPECT_EQ(p.listeAdi[3], QStringLiteral("@Sahip"));

    // Short and empty records seat what they reach.
    p = koltukPlani(u"a b", QStringLiteral("x"));
    // yerler counts the seats the record reaches: 2 for "a b" and 0 for an empty record.
    EXPECT_EQ(p.yerler, 2);
    EXPECT_EQ(koltukPlani(u"", QStringLiteral("x")).yerler, 0);
}

TEST(GameFlowRules, WelcomeTextEscapesTheTableSettings)
{
    const QString card = kartGirisMesaji(QStringLiteral("Batak"), QStringLiteral("Eşli"),
                                         QStringLiteral("<script>alert(1)</script> El"), 2024);
    EXPECT_TRUE(
        card.startsWith(QLatin1String("1<hr color=\"blue\" size=\"1\"><center>Pelvat, Batak, "
                                      "King Oyunu, 101, Okey, 51, Bako, Tavla v1.31<br>")));
    EXPECT_TRUE(card.contains(QStringLiteral(
        "Oyun Ayarları: Batak, Eşli, &lt;script&gt;alert(1)&lt;/script&gt; El<br>")));
    EXPECT_FALSE(card.contains(QLatin1String("<script>")));
    EXPECT_TRUE(card.endsWith(QStringLiteral("<br><HR noshade size=1>Masaya Hoş Geldiniz<br>")));

    // The tile welcome escapes quotes and ampersands as well as angle brackets.
    const QString tile = tasGirisMesaji(QStringLiteral("Renkli"), QStringLiteral("Okey Oyunu"),
                                        QStringLiteral("\"a&b\" Puan"), 2024);
    EXPECT_TRUE(
        tile.startsWith(QLatin1String("1<font color=blue size=2 face=tahoma><HR noshade size=1>")));
    EXPECT_TRUE(tile.contains(
        QStringLiteral("Oyun Ayarları: Renkli, Okey Oyunu, &quot;a&amp;b&quot; Puan<br>")));
    EXPECT_TRUE(tile.endsWith(QStringLiteral("Masaya Hoş Geldiniz<br></font>")));
    // A game without an option quotes the two settings it has.
    EXPECT_TRUE(tasGirisMesaji(QString(), QStringLiteral("Domino"), QStringLiteral("11 El"), 2024)
                    .contains(QStringLiteral("Oyun Ayarları: Domino, 11 El<br>")));
}

TEST(GameFlowRules, PartnersHandOnlyForAPlayerAtTheOwnPartnersTableDuringAHand)
{
    // Only this case, where the asked table is the own table, the user is not watching, the
    // partners field is "1" and a hand is running, answers. Each case below flips exactly one of
    // these conditions.
    EXPECT_TRUE(eliGonder(5, 5, false, u"1", true));
    EXPECT_FALSE(eliGonder(6, 5, false, u"1", true));  // another table
    EXPECT_FALSE(eliGonder(5, 5, true, u"1", true));   // watching
    EXPECT_FALSE(eliGonder(5, 5, false, u"0", true));  // each for himself
    EXPECT_FALSE(eliGonder(5, 5, false, u"1", false)); // no hand running
}

TEST(TableChatLine, NickTextBoldFlagAndTreats)
{
    const QChar ff(0xFF);
    // The body is the table, a blank, the nick and a blank, then font, size, colour and text
    // joined by 0xFF. The text's last character is the bold flag: "1" in "merhaba1" gives bold
    // "merhaba", and "0" gives plain text.
    auto body = [&](const QString& nick, const QString& text, const QString& colour = "255") {
        return QStringLiteral("12 ") + nick + u' ' + QStringLiteral("Tahoma") + ff + "10" + ff +
               colour + ff + text;
    };
    const auto ikon = [](const QString&) { return QStringLiteral("3"); };
    chat::MasaSohbetSatiri s = chat::masaSohbetSatiri(body("Ali", "merhaba1"), "h", ikon);
    EXPECT_EQ(s.masa, 12);
    EXPECT_EQ(s.nickHtml, QStringLiteral("<strong><img src=\"http://h/nicons/3.gif\"><font size=2 "
                                         "face=tahoma color=#000000>Ali :</font></strong>"));
    // The colour 255 becomes #FF0000: the number's low byte is the red part.
    EXPECT_EQ(s.metinHtml,
              QStringLiteral(
                  "<font size=2 face=tahoma color=#FF0000><strong>merhaba</strong><br></font>"));
    s = chat::masaSohbetSatiri(body("<b>", "a<i>b0"), "h", ikon);
    EXPECT_TRUE(s.nickHtml.contains(QLatin1String("&lt;b&gt; :")));
    EXPECT_TRUE(s.metinHtml.contains(QLatin1String("a&lt;i&gt;b<br>")));
    // A colour that is no number shows black.
    s = chat::masaSohbetSatiri(body("Ali", "x0", "kirmizi"), "h", ikon);
    EXPECT_TRUE(s.metinHtml.startsWith(QLatin1String("<font size=2 face=tahoma color=#000000>")));

    // Once the trailing flag is removed, the text holds four "/010", counted as cay, and two
    // "/011", counted as limonata.
    s = chat::masaSohbetSatiri(body("Ali", "/010/010 /010 /010 /011/0110"), "h", ikon);
    EXPECT_EQ(s.cay, 4);
    EXPECT_EQ(s.limonata, 2);
    // Treat kind 1 yields the tea sentence and kind 3 the lemonade sentence.
    EXPECT_EQ(chat::ikramBildirimi(12, s.nick, 1),
              QStringLiteral("MALERT 12 2Sistem : Ali Herkese Çay Ismarladı"));
    EXPECT_EQ(chat::ikramCumlesi(3), QStringLiteral(" Herkese Limonata Ismarladı"));

    // Table 501, a body with only a table number, and a body without the 0xFF separators each
    // throw StepFailure.
    for (const QString& bad : {QStringLiteral("501 Ali Tahoma") + ff + "1" + ff + "0" + ff + "x0",
                               QStringLiteral("12"), QStringLiteral("12 Ali x")})
        EXPECT_THROW(chat::masaSohbetSatiri(bad, "h", ikon), StepFailure);
}
