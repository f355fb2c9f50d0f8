// The login window end to end: the hall list from the web host, the chooser, "Bağlan",
// the identification reply, "XROOMOK", the saved login and the links.
#include "core/hall_link.h"
#include "core/program_end.h"
#include "core/wire.h"
#include "login_fixture.h"
#include "support/mouse_click.h"
#include "widgets/web_pane.h"

#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>

namespace
{

// Joins the text of every file under the settings folder and its subfolders, read as UTF-8. A file
// that will not open is skipped. The password check below then holds whichever file and format
// QSettings chose.
QString allSettingsText(const QString& dir)
{
    QString all;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) all += QString::fromUtf8(f.readAll());
    }
    return all;
}

// Sends a real mouse click. Labels have no click() of their own, so the chooser's labels and the
// page links are pressed as a user would press them.
void click(QWidget* widget)
{
    mouseClick(widget);
}

} // namespace

TEST_F(LoginFixture, FromHallListToLobby)
{
    // Hall 0 has 35 of 50 users, so the preselection passes over it and takes hall 1 at the
    // fixture's default "10/50". The list mixes "\n" and "\r\n" line ends, and both halls after
    // the header still appear in the chooser.
    web.serve(QStringLiteral("/salonlar/salonlar2.txt"),
              wire::encode(QStringLiteral("slnlist\n0-Dolu{}35/50{}1{}h\n") +
                           hallLine(1, "Birinci") + QStringLiteral("\r\n") +
                           hallLine(2, "İkinci", "3/50")));
    bool splashClosed = false;
    w->splashiKapat = [&] { splashClosed = true; };
    w->ac();
    // Label3_3 keeps its "Salon :" placeholder until a hall has been chosen from the fetched list.
    ASSERT_TRUE(waitFor([&] { return w->Label3_3->text() != QLatin1String("Salon :"); }));

    // The first hall with fewer than 30 users is preselected.
    EXPECT_TRUE(splashClosed);
    EXPECT_EQ(w->Label3_3->text(), QStringLiteral("1- Birinci"));
    EXPECT_EQ(w->ARButton1->text(), QStringLiteral("» 1- Birinci «"));
    EXPECT_EQ(w->secilisalonip, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w->secilisalonport, hall.port());
    EXPECT_EQ(Module1::state().salonkodu, QStringLiteral("1"));
    EXPECT_EQ(Module1::state().salonnumarasi, QStringLiteral("1"));
    // The chooser's labels are looked up by object name: "Label1_2" is the name caption of hall 2
    // and "Label3_2" its user count.
    auto* caption = w->Form6_->findChild<QLabel*>(QStringLiteral("Label1_2"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("2- İkinci"));
    EXPECT_EQ(w->Form6_->findChild<QLabel*>(QStringLiteral("Label3_2"))->text(),
              QStringLiteral("3/50"));
    // The list has no hall 3, so its picture stays hidden, while hall 2's is shown.
    EXPECT_FALSE(w->Form6_->Image1[3]->isVisibleTo(w->Form6_));
    EXPECT_TRUE(w->Form6_->Image1[2]->isVisibleTo(w->Form6_));

    // Only ı, İ, ş and Ş are folded.
    w->Text1[0]->setText(QStringLiteral("Işıkİşğ"));
    w->Text1[1]->setText(QStringLiteral("p@ss wörd"));
    // The ticked box is what makes the login saved, with "Hatirla" set to "1" further down.
    w->Check1->setChecked(true);
    w->Command1->click();
    // Traced: "I" stays, "ş" becomes "s", "ı" becomes "i", "k" stays, "İ" becomes "i", "ş" becomes
    // "s" and "ğ" is kept.
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("Isikisğ"));
    EXPECT_EQ(Module1::state().benimnick, QStringLiteral("Isikisğ"));
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_FALSE(w->Text1[0]->isEnabled());
    EXPECT_FALSE(w->Text1[1]->isEnabled());
    ASSERT_TRUE(hall.waitForClient());
    ASSERT_TRUE(waitFor(
        [&] { return w->Label5->text() == QStringLiteral("Sisteme Giriliyor Lütfen Bekleyin"); }));
    EXPECT_TRUE(w->Timer5->isActive());

    hall.send(QStringLiteral(":701 12345678"));
    // The identification has fields split by "\r". The second field depends on the number the hall
    // sent: 12345678 gives 1804 here, and the other tests show 0 giving 77 and 1 giving 110. The
    // password goes out as typed, space and "ö" included, after the nick and a "|".
    EXPECT_EQ(hall.next(), QStringLiteral(":701 2.04\r1804\r(#)(!m)D1\rO\rIsikisğ|p@ss wörd"));
    // The identity marker line is recorded with the disk reading "D1" from the fixture's probes.
    EXPECT_EQ(marker.line, QStringLiteral("(#)") + QChar(0x0192) + QStringLiteral("D1"));

    hall.send(QStringLiteral("XROOMOK"));
    ASSERT_TRUE(waitFor([&] { return lobby->isVisible(); }));
    EXPECT_FALSE(w->isVisible());
    // The padding is 50 minus the nick and hall name lengths: "Isikisğ" and "Birinci" are 7
    // characters each, so 36 spaces.
    EXPECT_EQ(lobby->windowTitle(),
              QStringLiteral("[Nick : Isikisğ] [Salon : Birinci] ") + QString(50 - 7 - 7, u' ') +
                  QStringLiteral("Pelvat(Hoşkin) Oyunu, 101 Oyunu, Batak, King, Okey"));

    // The saved login: nick and hall in the settings, the password only in its store.
    EXPECT_EQ(saved("Nick"), QStringLiteral("Isikisğ"));
    EXPECT_EQ(saved("Hatirla"), QStringLiteral("1"));
    EXPECT_EQ(saved("Salon"), QStringLiteral("1"));
    // The settings hold no "Sifre" value, and the raw files are searched as well, so a copy under
    // another key would also be caught.
    EXPECT_EQ(saved("Sifre"), QString());
    const QString files = allSettingsText(settingsDir.path());
    EXPECT_TRUE(files.contains(QStringLiteral("Hatirla")));
    EXPECT_FALSE(files.contains(QStringLiteral("p@ss")));
    EXPECT_EQ(store->secrets().value(Form7::girisAnahtari() + QStringLiteral("/Sifre")),
              QStringLiteral("p@ss wörd"));
    lobby->hide();
}

TEST_F(LoginFixture, LobbyCaptionStaysWhenNickAndHallAreTooLong)
{
    // Combined with the 30-character nick, the 25-character hall name gives 55 characters. That is
    // past the 50 the caption's padding is measured against.
    chooseHall(1, QString(25, u'h'));
    w->show();
    w->Text1[0]->setText(QString(30, u'n'));
    w->Text1[1]->setText(QStringLiteral("x"));
    w->Command1->click();
    ASSERT_TRUE(hall.waitForClient());
    // A known title is set first, so any change XROOMOK makes to it would show. No ":701" exchange
    // is needed for the lobby to open.
    lobby->setWindowTitle(QStringLiteral("önceki"));
    hall.send(QStringLiteral("XROOMOK"));
    ASSERT_TRUE(waitFor([&] { return lobby->isVisible(); }));
    EXPECT_EQ(lobby->windowTitle(), QStringLiteral("önceki"));
    lobby->hide();
}

TEST_F(LoginFixture, ConnectButtonNeedsAHallAndALogin)
{
    // With no hall chosen, the first click only prompts for a hall. The second click, after hall 3
    // is chosen with empty fields, only prompts for the nick and password.
    w->Command1->click();
    w->Form6_->kanallistele();
    w->Form6_->liste(hallLine(3, QStringLiteral("Üç")));
    w->Form6_->listeolustur(1);
    w->Form6_->salonsec(3);
    w->Command1->click();
    EXPECT_EQ(prompts.basliklar(u' '),
              (QStringList{QStringLiteral("Dizizozi Bir Salon Seçiniz"),
                           QStringLiteral("Dizizozi Kullanıcı Adı ve Şifrenizi Girin")}));
    EXPECT_TRUE(w->Command1->isEnabled());
    // Neither refusal starts a connection; the short wait only confirms that nothing came in.
    EXPECT_FALSE(hall.waitForClient(100));

    // Hall 0 lets a guest in with neither; the reply carries "---" for both.
    chooseHall(0);
    w->Command1->click();
    ASSERT_TRUE(hall.waitForClient());
    hall.send(QStringLiteral(":701 1"));
    EXPECT_EQ(hall.next(), QStringLiteral(":701 2.04\r110\r(#)(!m)D1\rO\r---|---"));
    // The guest login in hall 0 raises no further prompt beyond the two earlier ones.
    EXPECT_EQ(prompts.basliklar(u' ').size(), 2);
}

TEST_F(LoginFixture, SavedLoginIsRestoredOnceAndUntickingForgetsIt)
{
    {
        QSettings s;
        s.beginGroup(Form7::girisAnahtari());
        s.setValue("Nick", "kayitli");
        s.setValue("Hatirla", "1");
        s.setValue("Salon", "2");
    }
    // The password sits in the store under the same login key, with "Sifre" as its name, beside
    // the settings group above.
    store->write(Form7::girisAnahtari(), QStringLiteral("Sifre"), QStringLiteral("sakli"));
    const QString list =
        QStringLiteral("slnlist\n") + hallLine(1, "Bir") + u'\n' + hallLine(2, "İki");
    w->Form6_->kanallistele();
    // tektekayit takes the list text directly, without the web host, and this first list restores
    // the saved hall 2, nick, password and tick.
    w->tektekayit(list);
    EXPECT_EQ(w->Label3_3->text(), QStringLiteral("2- İki"));
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("kayitli"));
    EXPECT_EQ(w->Text1[1]->text(), QStringLiteral("sakli"));
    EXPECT_TRUE(w->Check1->isChecked());

    // What the user chose and typed since stays through the next minute's list.
    w->Form6_->salonsec(1);
    w->Text1[0]->setText(QStringLiteral("yeni"));
    w->Text1[1]->clear();
    // The second list restores nothing, because the saved login is applied once.
    w->tektekayit(list);
    EXPECT_EQ(w->Label3_3->text(), QStringLiteral("1- Bir"));
    EXPECT_EQ(w->Text1[0]->text(), QStringLiteral("yeni"));
    EXPECT_EQ(w->Text1[1]->text(), QString());

    // A click emits clicked(), which setChecked() would not. Forgetting the login empties the
    // nick, sets "Hatirla" to "0" and removes the password from the store.
    w->Check1->click(); // unticked by the user
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(saved("Nick"), QString());
    EXPECT_EQ(saved("Hatirla"), QStringLiteral("0"));
    EXPECT_TRUE(store->secrets().isEmpty());
}

TEST_F(LoginFixture, SourcesStartAgainAfterAllThreeFailed)
{
    w->ac();
    // The window's own page beside the list.
    EXPECT_EQ(w->WebBrowser2->address(), QUrl(QStringLiteral("http://") + web.hostAndPort() +
                                              QStringLiteral("/reklam1.html")));
    // Only requests for hall lists are counted, which leaves out the page "/reklam1.html".
    const auto listRequests = [&] {
        QStringList r = web.requests();
        r.removeIf([](const QString& path) { return !path.contains(QLatin1String("salonlar")); });
        return r;
    };
    // Nothing is served, so each of the three sources fails, and listekaynagi ends at 4, one past
    // the last.
    ASSERT_TRUE(waitFor([&] { return w->liste.listekaynagi == 4 && listRequests().size() == 3; }));
    const QStringList r = listRequests();
    EXPECT_EQ(r[0], QStringLiteral("/salonlar/salonlar2.txt"));
    // The transaction host is the web host plus "/dizizozi/", so its list path carries a double
    // slash. The "?t=" value varies, so only the start is compared.
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("/dizizozi//salonlar.txt?t=")))
        << r[1].toStdString();
    EXPECT_TRUE(r[2].startsWith(QStringLiteral("/salonlar.txt?t="))) << r[2].toStdString();

    web.serve(QStringLiteral("/salonlar/salonlar2.txt"),
              wire::encode(QStringLiteral("slnlist\n") + hallLine(4, "Dört")));
    // Calling the minute timer's slot directly starts a new round at the first source instead of
    // waiting sixty seconds.
    w->Timer5_Timer();
    ASSERT_TRUE(waitFor([&] { return w->Label3_3->text() == QStringLiteral("4- Dört"); }));
    // The first source was asked twice, once in the failed round and once now, and listekaynagi is
    // back at 1 after its success.
    EXPECT_EQ(web.requestCount(QStringLiteral("/salonlar/salonlar2.txt")), 2);
    EXPECT_EQ(w->liste.listekaynagi, 1);
}

TEST_F(LoginFixture, ChooserDropsHallsThatLeftTheList)
{
    Form6* c = w->Form6_;
    c->kanallistele();
    w->tektekayit(QStringLiteral("slnlist\n") + hallLine(5, "Beş", "7/50") + u'\n' +
                  hallLine(150, "Uzak"));
    // Hall 5's user count and picture are shown while the list names it.
    EXPECT_EQ(c->Label3[5]->text(), QStringLiteral("7/50"));
    EXPECT_TRUE(c->Image1[5]->isVisibleTo(c));
    w->tektekayit(QStringLiteral("slnlist\n") + hallLine(6, "Altı"));
    // Once hall 5 leaves the list, its caption keeps only the number prefix "5- ", and its count
    // and picture are cleared.
    EXPECT_EQ(c->Label1[5]->text(), QStringLiteral("5- "));
    EXPECT_EQ(c->Label3[5]->text(), QString());
    EXPECT_FALSE(c->Image1[5]->isVisibleTo(c));
    EXPECT_EQ(c->salonlar.salonadlari[150], QString());
}

TEST_F(LoginFixture, LiveSwitchFromTheLobby)
{
    // Connected: ":364" goes to the old hall, nothing connects until ":367".
    connectToHall();
    Form6* c = w->Form6_;
    c->liste(hallLine(7, "Yedi"));
    c->listeolustur(1);
    // The lobby's "Kanallar" opens the chooser in its lobby mode.
    lobby->Flatbutton1[0]->click();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->Label2->text(), QStringLiteral("1"));
    c->salonsec(7);
    // While connected, the choice goes to the current hall as ":364" on the existing link, and the
    // list timer stops.
    EXPECT_TRUE(hall.expect(QStringLiteral(":364")));
    EXPECT_EQ(Module1::state().salonkodu, QStringLiteral("7"));
    EXPECT_EQ(Module1::state().salonnumarasi, QStringLiteral("7"));
    EXPECT_EQ(w->secilisalonadi, QStringLiteral("Yedi"));
    EXPECT_FALSE(w->Timer5->isActive());
    EXPECT_TRUE(lobby->link().isConnected());

    // Not connected: the switch connects at once.
    lobby->cncserver(QString(), 0, 2);
    // With an empty host and port 0, this call ends the link, as the wait for the disconnect
    // shows.
    ASSERT_TRUE(hall.waitForDisconnect());
    // Without a link, choosing hall 1 connects to it straight away.
    c->salonsec(1);
    EXPECT_EQ(Module1::state().salonnumarasi, QStringLiteral("1"));
    ASSERT_TRUE(hall.waitForClient());
}

TEST_F(LoginFixture, LinksOpenTheServicePages)
{
    for (int i = 1; i <= 4; ++i)
        click(w->Label7[size_t(i)]);
    QList<QUrl> windows;
    w->webPenceresiAc = [&](const QUrl& u) { windows.append(u); };
    w->ARButton2[3]->click();
    const QString base = QStringLiteral("http://") + web.hostAndPort();
    EXPECT_EQ(opened, (QStringList{base + "/download.html", base + "/uyeol.html",
                                   base + "/gold.html", base + "/arkadasim.html"}));
    EXPECT_EQ(windows, QList<QUrl>{QUrl(base + "/facebook.html")});
}

TEST_F(LoginFixture, ChooserPicksTheHallUnderTheMouse)
{
    // This list is served as plain UTF-8 text with a charset rather than through wire::encode, and
    // it is read all the same.
    web.serve(
        QStringLiteral("/salonlar/salonlar2.txt"),
        QStringLiteral("slnlist\n%1\n%2").arg(hallLine(1, "Bir"), hallLine(2, "İki")).toUtf8(),
        "text/plain; charset=utf-8");
    w->ac();
    ASSERT_TRUE(waitFor([&] { return w->Label3_3->text() == QStringLiteral("1- Bir"); }));
    w->ARButton1->click();
    Form6* c = w->Form6_;
    EXPECT_TRUE(c->isVisible());
    // Choosing a hall closes the chooser, so the wait is for it to hide.
    click(c->Label3[2]); // the user count stands for its hall
    ASSERT_TRUE(waitFor([&] { return !c->isVisible(); }));
    EXPECT_EQ(w->Label3_3->text(), QStringLiteral("2- İki"));
    EXPECT_EQ(w->secilisalonadi, QStringLiteral("İki"));
}

TEST_F(LoginFixture, TimersByNameWithTheirBeatsAndWhichRunOnceLoaded)
{
    w->ac();
    const struct {
        const char* name;
        int interval;
        bool singleShot;
        bool running;
    } timers[] = {{"Timer2", 1000, false, false},
                  {"Timer4", 10000, true, false},
                  {"Timer5", 60000, false, true},
                  {"Timer6", 3000, true, false},
                  {"Timer7", 60000, false, true}};
    for (const auto& t : timers) {
        auto* timer = w->findChild<QTimer*>(QLatin1String(t.name));
        ASSERT_TRUE(timer) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
        EXPECT_EQ(timer->isSingleShot(), t.singleShot) << t.name;
        // Once ac() has run, only Timer5 and Timer7 are running.
        EXPECT_EQ(timer->isActive(), t.running) << t.name;
    }
}

TEST_F(LoginFixture, AnOversizedPageIsNoListAndMovesOn)
{
    // Megabytes of lines: the fetch gives up on it and asks the next source.
    QByteArray huge = "slnlist\n";
    // Each loop adds one encoded hall line until the page passes 3 MiB.
    while (huge.size() < 3 * 1024 * 1024)
        huge += wire::encode(hallLine(1, QStringLiteral("Bir"))) + '\n';
    web.serve(QStringLiteral("/salonlar/salonlar2.txt"), huge);
    w->ac();
    // listekaynagi of 2 or more means the fetch has moved past the first source. The hall names
    // and the hall caption show that nothing from the oversized page was taken.
    ASSERT_TRUE(waitFor([&] { return w->liste.listekaynagi >= 2; }));
    EXPECT_EQ(w->Form6_->salonlar.salonadlari[1], QString());
    EXPECT_EQ(w->Label3_3->text(), QStringLiteral("Salon :"));
}

TEST_F(LoginFixture, QuittingFromTheLoginWindowEndsTheProgramUnlessTheLobbyIsShown)
{
    int ends = 0;
    // setProgramEnd returns the hook it replaces, and that hook is put back at the end.
    const auto previous = Module1::setProgramEnd([&] { ++ends; });
    const struct {
        const char* what;
        bool lobbyShown;
        bool byButton;
        int ends;
    } cases[] = {{"close, lobby hidden", false, false, 1},
                 {"close, lobby shown", true, false, 0},
                 {"Çıkış", false, true, 1}};
    for (const auto& c : cases) {
        ends = 0;
        lobby->setVisible(c.lobbyShown);
        w->show();
        if (c.byButton)
            w->Command2->click();
        else
            w->close();
        // The end comes behind the events already waiting, never inside the click.
        EXPECT_EQ(ends, 0) << c.what;
        // The end is queued, so it arrives only when pending events are processed.
        QCoreApplication::processEvents();
        EXPECT_EQ(ends, c.ends) << c.what;
        EXPECT_EQ(lobby->isVisible(), c.lobbyShown) << c.what;
    }
    lobby->hide();
    Module1::setProgramEnd(previous);
}
