// The program's real message boxes, shown on the offscreen platform: while one is up
// the link goes on handing messages on in order, and the keep-alive ":714" is
// answered at once; a box of a table goes with the table's window.
#include "cards/card_window_fixture.h"
#include "widgets/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

using cardtest::c;
using cardtest::stones;

namespace
{

// The message boxes on screen.
QList<QMessageBox*> kutular()
{
    QList<QMessageBox*> out;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) out << box;
    return out;
}

bool listede(const QTreeWidget* list, const QString& nick)
{
    return !list->findItems(nick, Qt::MatchExactly).isEmpty();
}

} // namespace

TEST_F(CardWindowTest, WhileARealBoxIsUpTheLinkAnswersAndHandsMessagesOnInOrder)
{
    installPrompts(nullptr);
    hall.send(QStringLiteral(":460 Oturur musunuz?"));
    ASSERT_TRUE(waitFor([] { return kutular().size() == 1; }));
    QMessageBox* box = kutular().first();
    EXPECT_EQ(box->text(), QStringLiteral("Oturur musunuz?"));

    // The keep-alive is answered while the box waits, and what follows it is handled
    // in order: the user who arrives and leaves is gone, the one who stays is listed.
    hall.send(QStringLiteral(":714 x"));
    hall.send(QStringLiteral(":105 960Gelen 0 1500 1 0 0 0 0 0 0 0 0 0 0"));
    hall.send(QStringLiteral("PART Gelen"));
    hall.send(QStringLiteral(":105 960Kalan 0 1500 1 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(hall.next(), QStringLiteral(":712"));
    ASSERT_TRUE(waitFor([&] { return listede(f->ListView2, QStringLiteral("Kalan")); }));
    EXPECT_FALSE(listede(f->ListView2, QStringLiteral("Gelen")));
    EXPECT_TRUE(box->isVisible());

    box->button(QMessageBox::Yes)->click();
    EXPECT_EQ(hall.next(), QStringLiteral(":460"));
    EXPECT_TRUE(waitFor([] { return kutular().isEmpty(); }));
}

TEST_F(CardWindowTest, ARealBoxOfATableGoesWithItsWindow)
{
    installPrompts(nullptr);
    Form24* w = otur(41, 3, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    in(stones(41, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":430 41 4 7 1 4"));
    w->Command1[5]->click(); // "6" below the highest bid: the box
    ASSERT_EQ(kutular().size(), 1);
    EXPECT_EQ(kutular().first()->text(), QStringLiteral("En Az 8 Diyebilirsiniz"));
    EXPECT_EQ(kutular().first()->parentWidget(), w);

    hall.send(QStringLiteral("ROOMCL 41"));
    hall.send(QStringLiteral(":714"));
    EXPECT_EQ(hall.next(), QStringLiteral(":712"));
    EXPECT_TRUE(kutular().isEmpty());
    EXPECT_TRUE(waitFor([&] { return kart(41) == nullptr; }));
    EXPECT_TRUE(sent().isEmpty());
}
