// The user list through the dispatcher: ":105", "JOIN", "PART", ":156" and the
// short user messages, with the rows, icons, headcount and what goes out.
#include "lobby_fixture.h"

#include "app/interface_reset.h"
#include "core/wire.h"
#include "lobby/lobby_hooks.h"
#include "widgets/image_list.h"

namespace {

// RowView holds columns 0 to 3 and the icon index, so a whole list compares in one expectation.
// PrintTo shows the fields separated by "|" on failure.
struct RowView {
    QString nick, puan, masa, seviye;
    int ikon;
    bool operator==(const RowView&) const = default;
};

void PrintTo(const RowView& r, std::ostream* os)
{
    *os << r.nick.toStdString() << "|" << r.puan.toStdString() << "|" << r.masa.toStdString()
        << "|" << r.seviye.toStdString() << "|" << r.ikon;
}

} // namespace

class UserListTest : public LobbyTest {
protected:
    // Rows are read in list order, so the expectations check the sort as well.
    std::vector<RowView> view() const
    {
        std::vector<RowView> out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = list()->topLevelItem(i);
            out.push_back({r->text(0), r->text(1), r->text(2), r->text(3), UserList::ikonYeri(r)});
        }
        return out;
    }
    QString label() const { return f->Label2->text(); }
};

// The head's first three characters are a code and the rest the nick. "abcdef" is unreadable and
// leaves no row and no record under "abcdef" or "def". A bad token costs Veli only the fields from
// that token on. Dev's unknown avatar keeps token 15 as "999" but loses token 16.
TEST_F(UserListTest, UserLinesWithMalformedTokensSpoilOnlyTheirOwnLine)
{
    Line ali{QStringLiteral("860ali")};
    ali.renk = QStringLiteral("255");
    ali.id = QStringLiteral("101");
    Line veli{QStringLiteral("660Veli"), QStringLiteral("3"), QStringLiteral("1400")};
    veli.half = QStringLiteral("x"); // token 4 does not read
    veli.renk = QStringLiteral("65280");
    veli.id = QStringLiteral("102");
    Line bozuk{QStringLiteral("abcdef")}; // the head does not read: the whole line goes
    Line cem{QStringLiteral("970cem"), QStringLiteral("12"), QStringLiteral("1200")};
    cem.id = QStringLiteral("103");
    Line dev{QStringLiteral("160Dev"), QStringLiteral("-"), QStringLiteral("99999")};
    dev.avatar = QStringLiteral("999"); // no such picture: only its last token is lost
    dev.ek = QStringLiteral("5");
    QString body = ali.text() + u' ' + veli.text() + u' ' + bozuk.text() + u' ' + cem.text()
                 + u' ' + dev.text();
    // The run of extra blanks around ali's points is skipped. cem, after it, still parses whole.
    body.replace(QStringLiteral(" 1600 "), QStringLiteral("   1600  ")); // repeated blanks
    in(QStringLiteral(":105 ") + body);

    const std::vector<RowView> expected = {
        {QStringLiteral("Dev"), QStringLiteral("99999"), QStringLiteral("-"), QStringLiteral("1"), 1},
        {QStringLiteral("Veli"), QStringLiteral("1400"), QStringLiteral("3"), QStringLiteral("7"), 7},
        {QStringLiteral("ali"), QStringLiteral("1600"), QStringLiteral("-"), QStringLiteral("9"), 11},
        {QStringLiteral("cem"), QStringLiteral("1200"), QStringLiteral("12"), QStringLiteral("9"), 14},
    };
    // Lower seviye stands higher: Dev at 1, then Veli at 7, then ali and cem at 9 in arrival
    // order. The label counts Dev and Veli, from codes 160 and 660, as staff.
    EXPECT_EQ(view(), expected);
    EXPECT_EQ(label(), QStringLiteral("4 Oyuncu-2 Op"));

    // ali whole; Veli up to the token before the bad one; cem whole after both.
    EXPECT_EQ(attr("ali", 2), QStringLiteral("255"));
    EXPECT_EQ(attr("ali", 7), QStringLiteral("101"));
    EXPECT_EQ(attr("Veli", 4), QStringLiteral("10"));
    EXPECT_EQ(attr("Veli", 5), QStringLiteral("0"));
    EXPECT_EQ(attr("Veli", 2), QStringLiteral("0"));
    EXPECT_EQ(attr("Veli", 7), QStringLiteral("0"));
    EXPECT_EQ(attr("cem", 7), QStringLiteral("103"));
    EXPECT_EQ(attr("cem", 6), QStringLiteral("3"));
    EXPECT_EQ(attr("Dev", 15), QStringLiteral("999"));
    EXPECT_EQ(attr("Dev", 16), QStringLiteral("0"));
    EXPECT_EQ(f->onlineuserozellik(QStringLiteral("abcdef")), 0);
    EXPECT_EQ(f->onlineuserozellik(QStringLiteral("def")), 0);

    // Row colours follow token 6.
    EXPECT_EQ(row("ali")->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(row("ali")->foreground(2).color(), QColor(255, 0, 0));
    EXPECT_EQ(row("cem")->foreground(1).color(), QColor(0, 0, 0));
}

TEST_F(UserListTest, ArrivalsKeepStaffOnTopAndTheSelection)
{
    // Each JOIN places its row by seviye, and an arrival goes after earlier rows of the same
    // level.
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("960a")}.text());
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860d")}.text());
    list()->setCurrentItem(row("d"));
    row("d")->setSelected(true);
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("760c")}.text() + u' '
       + Line{QStringLiteral("160b")}.text());
    // Code 999 is unknown: level 0, icon 0, sorted first, with the raw code stored as attribute 1.
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("999x")}.text()); // unknown code: level 0
    EXPECT_EQ(rows(), (QStringList{"x", "b", "c", "a", "d"}));
    EXPECT_EQ(UserList::ikonYeri(row("x")), 0);
    EXPECT_EQ(attr("x", 1), QStringLiteral("999"));
    // Inserting rows above d leaves d as the only selected row.
    EXPECT_EQ(list()->selectedItems(), QList<QTreeWidgetItem*>{row("d")});
    EXPECT_EQ(label(), QStringLiteral("5 Oyuncu-3 Op"));
}

// The message is ordered as if its lines arrived one by one: c at level 1, b and e at 7, eski,
// then a, b, a and d at 9.
TEST_F(UserListTest, OneMessageOrdersItsRowsAsOneArrivalAtATimeWouldAndColoursTheFirstOfANick)
{
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("760eski")}.text());
    // A nick twice in one message: the colour of its second line goes to the row that
    // stands first, the earlier one at the same level, the later one at a lower.
    Line a1{QStringLiteral("860a")};
    a1.renk = QStringLiteral("255");
    Line a2{QStringLiteral("860a")};
    a2.renk = QStringLiteral("65280");
    Line b1{QStringLiteral("860b")};
    Line b2{QStringLiteral("660b")};
    b2.renk = QStringLiteral("16711680");
    QStringList body;
    for (const Line& l : {a1, b1, a2, Line{QStringLiteral("160c")}, b2,
                          Line{QStringLiteral("960d")}, Line{QStringLiteral("660e")}})
        body << l.text();
    in(QStringLiteral(":105 ") + body.join(u' '));
    EXPECT_EQ(rows(), (QStringList{"c", "b", "e", "eski", "a", "b", "a", "d"}));
    const QList<QTreeWidgetItem*> items = list()->findItems(QStringLiteral("a"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 2);
    // a's second line, 65280, colours the first a row green and leaves the later row without a
    // colour. b's 660 line stands above its 860 line and is found first, hence blue.
    EXPECT_EQ(items[0]->foreground(0).color(), QColor(0, 255, 0));
    EXPECT_EQ(items[1]->data(0, Qt::ForegroundRole), QVariant());
    EXPECT_EQ(row("b")->foreground(1).color(), QColor(0, 0, 255));
    EXPECT_EQ(label(), QStringLiteral("8 Oyuncu-4 Op"));
    EXPECT_EQ(attr("a", 2), QStringLiteral("65280")); // the first record of the nick
}

// Chat opens only while a staff member is online and hall chat is open. Until then Text1 and
// Command1 are disabled and show kapaliSohbetMetni.
TEST_F(UserListTest, StaffOpenTheChatInputOnlyWhileOnline)
{
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860oyuncu")}.text());
    EXPECT_EQ(label(), QStringLiteral("1 Oyuncu-0 Op"));
    EXPECT_FALSE(Module1::state().konusmaizni);
    EXPECT_FALSE(f->sohbet->Text1->isEnabled());
    EXPECT_FALSE(f->sohbet->Command1->isEnabled());
    EXPECT_EQ(f->sohbet->Text1->text(), lobby::kapaliSohbetMetni);

    // Staff online, but hall chat closed and the user no staff: nothing changes.
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("660op")}.text());
    EXPECT_EQ(label(), QStringLiteral("2 Oyuncu-1 Op"));
    EXPECT_FALSE(Module1::state().konusmaizni);

    Module1::state().salonsohbetacik = true;
    // salontoplamoyuncu recounts after salonsohbetacik changes, returns true here, enables the
    // input and clears its text. PART op closes it again.
    EXPECT_TRUE(f->salontoplamoyuncu());
    EXPECT_TRUE(Module1::state().konusmaizni);
    EXPECT_TRUE(f->sohbet->Text1->isEnabled());
    EXPECT_TRUE(f->sohbet->Command1->isEnabled());
    EXPECT_EQ(f->sohbet->Text1->text(), QString());

    in(QStringLiteral("PART op"));
    EXPECT_EQ(label(), QStringLiteral("1 Oyuncu-0 Op"));
    EXPECT_FALSE(Module1::state().konusmaizni);
    EXPECT_EQ(f->sohbet->Text1->text(), lobby::kapaliSohbetMetni);
}

// "660ben" sets yoneticibayragi to 1, and konusmaizni turns on although hall chat is closed.
TEST_F(UserListTest, OwnArrivalSetsStaffFlagGoldColourAvatarAndClosedSwitches)
{
    form2().ayarlar.yaziRengi = 255;
    Line ben{QStringLiteral("660ben")}; // staff flag ignores letter case
    in(QStringLiteral("JOIN ") + ben.text());
    EXPECT_EQ(Module1::state().yoneticibayragi, 1);
    EXPECT_EQ(form2().ayarlar.yaziRengi, 255); // gold 0, but "ben" is not "Ben" here
    EXPECT_TRUE(Module1::state().konusmaizni);  // staff online and the user is staff

    Line Ben{QStringLiteral("860Ben")};
    Ben.davet = QStringLiteral("1");
    Ben.ozel = QStringLiteral("1");
    Ben.avatar = QStringLiteral("9");
    // "860Ben" clears the staff flag and, with gold 0, resets yaziRengi to 0. It takes avatar 9
    // and clears Check1 and Check2 from davet and ozel.
    in(QStringLiteral("JOIN ") + Ben.text());
    EXPECT_EQ(Module1::state().yoneticibayragi, 0);
    EXPECT_EQ(form2().ayarlar.yaziRengi, 0);
    EXPECT_EQ(form2().ayarlar.avatar, 9);
    EXPECT_EQ(form2().ayarlar.Check1, 0);
    EXPECT_EQ(form2().ayarlar.Check2, 0);

    // A ":108" (or the next connection's ":108") repeats the closed switches.
    sent();
    in(QStringLiteral(":108 3"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":150 1 1 0 1 0 1 0 0")});
}

// Ali, from code 660 with avatar 5, gets a composed icon past the fixed ones. veli, from 860
// without an avatar, keeps the fixed icon 11.
TEST_F(UserListTest, EachBadgeAndAvatarPairIsComposedOnce)
{
    Line ali{QStringLiteral("660Ali")};
    ali.avatar = QStringLiteral("5");
    in(QStringLiteral("JOIN ") + ali.text() + u' ' + Line{QStringLiteral("860veli")}.text());
    const int aliIcon = UserList::ikonYeri(row("Ali"));
    EXPECT_GT(aliIcon, ImageList2::fixedCount);
    EXPECT_EQ(UserList::ikonYeri(row("veli")), 11);

    // ":156" matches the nick in any letter case. After the second message veli holds avatar 6,
    // and the 860 badge gives a different icon from Ali's.
    in(QStringLiteral(":156 VELI 5")); // letter case ignored
    in(QStringLiteral(":156 veli 6"));
    const int veliIcon = UserList::ikonYeri(row("veli"));
    EXPECT_NE(veliIcon, aliIcon); // another badge
    EXPECT_EQ(attr("veli", 15), QStringLiteral("6"));

    // A stream of arrivals with avatars, departures and avatar changes: every row gets
    // its pair's picture, and the list does not grow past the pairs in use.
    const int size = imageList2().count();
    // Every 660 guest with avatar 5 reuses Ali's picture. veli alternating between 5 and 6 can add
    // only its own avatar-5 pair, hence the bound of size + 1.
    for (int i = 0; i < 200; ++i) {
        Line guest{QStringLiteral("660misafir%1").arg(i)};
        guest.avatar = QStringLiteral("5");
        in(QStringLiteral("JOIN ") + guest.text());
        EXPECT_EQ(UserList::ikonYeri(row(QStringLiteral("misafir%1").arg(i))), aliIcon);
        in(QStringLiteral(":156 veli %1").arg(5 + i % 2));
        in(QStringLiteral(":156 Ali 5"));
        in(QStringLiteral("PART misafir%1").arg(i));
    }
    EXPECT_EQ(UserList::ikonYeri(row("veli")), veliIcon);
    EXPECT_EQ(UserList::ikonYeri(row("Ali")), aliIcon);
    EXPECT_LE(imageList2().count(), size + 1); // at most veli's pair with avatar 5

    // Unknown nicks, avatar 0, a missing number and 234, past the 233 pictures, all leave avatar 6
    // and add no picture.
    for (const char* body : {":156 kimse 5", ":156 veli 0", ":156 veli", ":156 veli 234"})
        in(QString::fromLatin1(body));
    EXPECT_LE(imageList2().count(), size + 1);
    EXPECT_EQ(attr("veli", 15), QStringLiteral("6"));
}

TEST_F(UserListTest, PartRemovesTheFirstOfTwoRowsAndTheRecord)
{
    Line a1{QStringLiteral("860Ali")};
    a1.puan = QStringLiteral("1");
    Line a2{QStringLiteral("860Ali")};
    a2.puan = QStringLiteral("2");
    in(QStringLiteral("JOIN ") + a1.text());
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860Can")}.text());
    in(QStringLiteral("JOIN ") + a2.text());
    list()->setCurrentItem(row("Can"));

    // Unlike ":156", PART compares letter case.
    in(QStringLiteral("PART ali")); // letter case counts: nothing
    EXPECT_EQ(rows().size(), 3);
    // PART removes the first Ali row, the one with 1 point, and its record. The later record
    // remains, and the current row stays Can.
    in(QStringLiteral("PART Ali"));
    EXPECT_EQ(rows(), (QStringList{"Can", "Ali"}));
    EXPECT_EQ(row("Ali")->text(1), QStringLiteral("2"));
    EXPECT_EQ(f->onlineuserozellik(QStringLiteral("Ali")), 3); // the second record remains
    EXPECT_EQ(list()->currentItem(), row("Can"));
    EXPECT_EQ(label(), QStringLiteral("2 Oyuncu-0 Op"));
    // Further PARTs for a gone nick leave the list as it is.
    in(QStringLiteral("PART Ali"));
    in(QStringLiteral("PART Ali"));
    EXPECT_EQ(rows(), QStringList{"Can"});
}

TEST_F(UserListTest, ShortUserMessagesReachTheRecordAndTheRow)
{
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860Ali")}.text());
    struct Case {
        const char* message;
        int attribute;
        const char* expected;
    };
    // Traced: ":150" sets attribute 2, matching the nick in exact case. ":153" sets attribute 9
    // but ignores "x" and 70000. ":154" sets 12 and ":155" clears it. ":158" with an unchanged
    // attribute 8 keeps 12, while a change sets 8 and clears 12. ":335" sets 12 again.
    const Case cases[] = {
        {":150 Ali 16711680", 2, "16711680"},
        {":150 ali 255", 2, "16711680"}, // letter case counts
        {":153 Ali 1", 9, "1"},
        {":153 Ali x", 9, "1"},
        {":154 Ali", 12, "1"},
        {":158 Ali 0", 12, "1"}, // unchanged value keeps the permission
        {":158 Ali 1", 12, "0"},
        {":158 Ali 1", 8, "1"},
        {":335 Ali 1", 12, "1"},
        {":155 Ali", 12, "0"},
        {":153 Ali 70000", 9, "1"},
    };
    for (const Case& c : cases) {
        in(QString::fromLatin1(c.message));
        EXPECT_EQ(attr("Ali", c.attribute), QString::fromLatin1(c.expected)) << c.message;
    }
    // 16711680 = 0xFF0000 in BGR order paints the row blue.
    EXPECT_EQ(row("Ali")->foreground(0).color(), QColor(0, 0, 255));
}

TEST_F(UserListTest, GreetingAndPointsCorrectorFollowTheBotSwitches)
{
    f->sohbet->Text1->setFont(QFont(QStringLiteral("Tahoma"), 10));
    form2().ayarlar.yaziRengi = 255;
    // The hook turns greeting on, with text and the points corrector. NICK is replaced in that
    // exact case only, so "nick" stays.
    lobby::karsilamaBotuKancasi() = [] {
        return lobby::KarsilamaBotu{true, QStringLiteral("NICK hoş geldiniz NICK, nick"), true};
    };
    Line low{QStringLiteral("860az")};
    low.puan = QStringLiteral("1499");
    low.id = QStringLiteral("77");
    Line ok{QStringLiteral("860tam")};
    ok.puan = QStringLiteral("1500");
    // Each arrival gets SECNMSG with font, size, colour and text. Only az, below 1500 points, adds
    // ZEROLA with its token-7 id 77; tam at 1500 does not.
    in(QStringLiteral(":105 ") + low.text() + u' ' + ok.text());
    const QChar ff(wire::alanayraci);
    const QString pre = QStringLiteral("SECNMSG Tahoma") + ff + QStringLiteral("10") + ff
                      + QStringLiteral("255") + ff;
    EXPECT_EQ(sent(), (QStringList{pre + QStringLiteral("az hoş geldiniz az, nick"),
                                   QStringLiteral("ZEROLA 77 az"),
                                   pre + QStringLiteral("tam hoş geldiniz tam, nick")}));

    // A nick with a separator in it cannot add a field to the line.
    lobby::karsilamaBotuKancasi() = [] { return lobby::KarsilamaBotu{true, QStringLiteral("NICK"), false}; };
    // The separator is dropped from "x"+ff+"y". The line keeps its three separators and ends in
    // "xy".
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860x") + ff + QStringLiteral("y")}.text());
    const QStringList out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].count(ff), 3);
    EXPECT_TRUE(out[0].endsWith(QStringLiteral("xy")));
}

TEST_F(UserListTest, GreetingWritesTheFontSizeAsTheChatInputDoes)
{
    // The chat input writes the size with the locale's decimal separator; the
    // greeting is built the same way, so a Turkish system sends "8,25" in both.
    const QLocale saved;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    f->sohbet->Text1->setFont(font);
    lobby::karsilamaBotuKancasi() = [] { return lobby::KarsilamaBotu{true, QStringLiteral("NICK"), false}; };
    const QChar ff(wire::alanayraci);
    for (const QLocale& locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale::c()}) {
        QLocale::setDefault(locale);
        in(QStringLiteral("JOIN ") + Line{QStringLiteral("860ali")}.text());
        const QString size = locale.language() == QLocale::Turkish ? QStringLiteral("8,25")
                                                                   : QStringLiteral("8.25");
        EXPECT_EQ(sent(), QStringList{QStringLiteral("SECNMSG Tahoma") + ff + size + ff
                                      + QStringLiteral("0") + ff + QStringLiteral("ali")})
            << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// An arrival with 10 points sends neither a greeting nor ZEROLA while the bot switches are off.
TEST_F(UserListTest, SwitchesOffSendNothing)
{
    Line low{QStringLiteral("860az")};
    low.puan = QStringLiteral("10");
    in(QStringLiteral("JOIN ") + low.text());
    EXPECT_EQ(sent(), QStringList());
}

TEST_F(UserListTest, ResetEmptiesTheListAndItsIndexTogether)
{
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("660op")}.text() + u' '
       + Line{QStringLiteral("860a")}.text());
    // The interface reset and tumoyuncularitemizle empty both the rows and the records. op's
    // attribute reads "0", and the headcount starts over with the next JOIN.
    Module4::arayuzusifirla();
    f->tumoyuncularitemizle();
    EXPECT_EQ(row("op"), nullptr);
    EXPECT_EQ(attr("op", 3), QStringLiteral("0"));
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860b")}.text());
    EXPECT_EQ(label(), QStringLiteral("1 Oyuncu-0 Op"));
    EXPECT_EQ(rows(), QStringList{"b"});
}

// A salon token "3Okey" reads "Okey Yöneticisi", and code 760 reads "Salon Yöneticisi". Lookups
// compare letter case, and an unknown nick gives an empty text.
TEST_F(UserListTest, TitlesAndPoints)
{
    Line a{QStringLiteral("860Ali")};
    a.salon = QStringLiteral("3Okey");
    a.puan = QStringLiteral("1750");
    in(QStringLiteral("JOIN ") + a.text() + u' ' + Line{QStringLiteral("760Op")}.text());
    EXPECT_EQ(f->yetkiderecesi(QStringLiteral("Ali")), QStringLiteral("Okey Yöneticisi"));
    EXPECT_EQ(f->yetkiderecesi(QStringLiteral("Op")), QStringLiteral("Salon Yöneticisi"));
    EXPECT_EQ(f->yetkiderecesi(QStringLiteral("ali")), QString());
    EXPECT_EQ(f->puaninedir(QStringLiteral("Ali")), QStringLiteral("1750"));
    EXPECT_EQ(f->puaninedir(QStringLiteral("kimse")), QString());
}

// The records hold 200 users. u201 gets a row and counts in the label, but its attribute 14 reads
// "0" where u200's reads "200".
TEST_F(UserListTest, TwoHundredAndFirstUserIsListedButNotRecorded)
{
    QStringList body;
    for (int i = 1; i <= 201; ++i)
        body << Line{QStringLiteral("860u%1").arg(i)}.text();
    in(QStringLiteral(":105 ") + body.join(u' '));
    EXPECT_EQ(list()->topLevelItemCount(), 201);
    EXPECT_EQ(label(), QStringLiteral("201 Oyuncu-0 Op"));
    EXPECT_EQ(attr("u200", 14), QStringLiteral("200"));
    EXPECT_EQ(attr("u201", 14), QStringLiteral("0"));
    EXPECT_NE(row("u201"), nullptr);
}

// A two-line JOIN calls the hook three times: closed after a, open once op arrives, and open
// again. The original hook is restored before checking.
TEST_F(UserListTest, TheHeadcountOpensAndClosesTheInputThroughTheLobbyHooks)
{
    QList<bool> calls;
    const auto girdi = lobby::hooks().sohbetGirisi;
    lobby::hooks().sohbetGirisi = [&](bool acik) { calls << acik; };
    Module1::state().salonsohbetacik = true;
    in(QStringLiteral("JOIN ") + Line{QStringLiteral("860a")}.text() + u' '
       + Line{QStringLiteral("660op")}.text());
    lobby::hooks().sohbetGirisi = girdi;
    EXPECT_EQ(calls, (QList<bool>{false, true, true}));
    EXPECT_TRUE(Module1::state().konusmaizni);
    EXPECT_TRUE(f->sohbet->Text1->isEnabled()); // the hook's to change, not the list's
}
