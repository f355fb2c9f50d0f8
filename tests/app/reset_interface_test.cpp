// The interface reset: what it empties, hides and closes, in its order.
#include "app/interface_reset.h"
#include "startup_fixture.h"
#include "support/fake_hall.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The names of the other windows' reset steps. TearDown registers an empty step for each, so no
// test's step outlives it.
const char* const targets[] = {"Form2",  "Form3",  "Form4",        "Form24", "Form9", "Form10",
                               "Form11", "Form14", "Form15",       "Form16", "Form17",
                               "salonyonetim",     "Form19",       "List1",  "List2", "List3"};

class ResetTest : public LobbyTest {
protected:
    // The steps and the table closer are held by Module4 beyond a single fixture, so they are
    // cleared before the lobby is torn down.
    void TearDown() override
    {
        for (const char* t : targets)
            Module4::sifirlamaAdimi(QLatin1String(t), {});
        Module4::masaPenceresiKapatici({});
        LobbyTest::TearDown();
    }
    void fillLists()
    {
        for (QTreeWidget* l : {lobby->ListView1, lobby->ListView2, lobby->ListView3, lobby->ListView4})
            new QTreeWidgetItem(l, {QStringLiteral("x")});
        // Seat buttons at the start, the middle and index 94 are shown; 94 is checked again after
        // a link drop.
        for (int i : {0, 4, 94})
            lobby->Command5[size_t(i)]->show();
    }
};

} // namespace

TEST_F(ResetTest, WithNothingOpenItDoesNothingAndDoesNotFail)
{
    Module4::arayuzusifirla();
    EXPECT_EQ(lobby->ListView1->topLevelItemCount(), 0);
    // ends counts program ends in LobbyTest, and it stays 0 for a reset with nothing open.
    EXPECT_EQ(ends, 0);
}

TEST_F(ResetTest, EmptiesTheListsAndHidesEverySeatButton)
{
    fillLists();
    Module4::arayuzusifirla();
    for (QTreeWidget* l : {lobby->ListView1, lobby->ListView2, lobby->ListView3, lobby->ListView4})
        EXPECT_EQ(l->topLevelItemCount(), 0) << l->objectName().toStdString();
    for (QPushButton* b : lobby->Command5)
        EXPECT_TRUE(b->isHidden());
}

TEST_F(ResetTest, ClosesEveryOpenTableWindowWithoutSendingAnything)
{
    FakeHall hall;
    lobby->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    ASSERT_TRUE(hall.waitForClient());
    ASSERT_TRUE(spinUntil([&] { return lobby->link().isConnected(); }));

    auto& open = Module1::tableState().acikmasalar;
    // Tables 12 and 7 sit in slots 0 and 3. The closer throws for 12, yet table 7 is still closed
    // and every slot ends as bos.
    open[0] = 12;
    open[3] = 7;
    Module1::state().benimmasam = 12;
    QList<int16_t> closed;
    Module4::masaPenceresiKapatici([&](int16_t t) {
        closed.append(t);
        if (t == 12)
            throw std::runtime_error("a window that fails to close");
    });
    // A closed table's sounds that still wait are not heard after it.
    lobby->sescal(110);
    lobby->sescal(110);
    Module4::arayuzusifirla();
    // Two sounds were queued, and one is heard.
    EXPECT_EQ(player->heard().size(), 1);
    EXPECT_EQ(closed, (QList<int16_t>{12, 7}));
    for (int16_t entry : open)
        EXPECT_EQ(entry, Module1::TableState::bos);
    spinFor(100);
    // After 100 ms the hall has received nothing, so closing the tables sends no message.
    EXPECT_TRUE(hall.received().isEmpty());
}

TEST_F(ResetTest, RunsTheOtherWindowsStepsInOrderAndGoesOnPastAFailure)
{
    QStringList ran;
    for (const char* t : targets) {
        const QString name = QLatin1String(t);
        // Registering a known target name returns true. An unknown name such as "ustyonetim" is
        // refused with false.
        ASSERT_TRUE(Module4::sifirlamaAdimi(name, [&ran, name] {
            ran.append(name);
            // Form4's step throws, and the steps after it still run in the listed order.
            if (name == QLatin1String("Form4"))
                throw std::runtime_error("not loaded");
        }));
    }
    EXPECT_FALSE(Module4::sifirlamaAdimi(QStringLiteral("ustyonetim"), [] {}));
    Module4::masaPenceresiKapatici([&](int16_t) { ran.append(QStringLiteral("table")); });
    // One open table makes the table closer run between "Form19" and "List1".
    Module1::tableState().acikmasalar[5] = 3;
    new QTreeWidgetItem(lobby->ListView4, {QStringLiteral("x")});
    // A second registration for "List1" replaces the first, which is why "List1" appears only once
    // in the run.
    Module4::sifirlamaAdimi(QStringLiteral("List1"), [&] {
        // The Top 10 list is emptied before the first hidden list.
        ran.append(lobby->ListView4->topLevelItemCount() == 0 ? QStringLiteral("List1 after ListView4")
                                                               : QStringLiteral("List1 first"));
    });
    Module4::arayuzusifirla();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"),
                                QStringLiteral("Form24"), QStringLiteral("Form9"), QStringLiteral("Form10"),
                                QStringLiteral("Form11"), QStringLiteral("Form14"), QStringLiteral("Form15"),
                                QStringLiteral("Form16"), QStringLiteral("Form17"),
                                QStringLiteral("salonyonetim"), QStringLiteral("Form19"),
                                QStringLiteral("table"), QStringLiteral("List1 after ListView4"),
                                QStringLiteral("List2"), QStringLiteral("List3")}));
}

TEST_F(ResetTest, TheLinkEventsResetTheLobby)
{
    FakeHall hall;
    fillLists();
    lobby->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    ASSERT_TRUE(hall.waitForClient());
    // Connecting empties the lobby's lists, and a dropped link empties them again and hides the
    // seat buttons.
    ASSERT_TRUE(spinUntil([&] { return lobby->ListView1->topLevelItemCount() == 0; }));
    fillLists();
    hall.drop();
    ASSERT_TRUE(spinUntil([&] { return lobby->ListView2->topLevelItemCount() == 0; }));
    EXPECT_TRUE(lobby->Command5[94]->isHidden());
}
