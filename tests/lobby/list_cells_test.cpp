// The lobby lists' own rows and the repaint a change asks for.
#include "lobby/ui/list_cells.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

using lobby::ui::LobbyList;
using lobby::ui::LobbyRow;

namespace
{

// The width given to each LobbyRow. Writes at columns 5 and -1 probe both sides of it.
constexpr int kColumns = 4;
// Each of these roles is read back from both rows, including roles never written, so unset roles
// must read as a plain item's do.
const int kRoles[] = {Qt::DisplayRole, Qt::EditRole,    Qt::DecorationRole, Qt::ForegroundRole,
                      Qt::FontRole,    Qt::ToolTipRole, Qt::UserRole + 1,   Qt::CheckStateRole};

// Counts the paints of a widget.
struct PaintCounter : QObject {
    // Only paint events are counted. Returning false lets every event reach the viewport as usual.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

TEST(LobbyRow, ReadsAsAPlainRowWrittenTheSameWay)
{
    QPixmap picture(32, 16);
    picture.fill(Qt::red);
    QFont bold;
    bold.setBold(true);
    struct Write {
        int column, role;
        QVariant value;
    };
    // These writes cover where a LobbyRow could part from a plain item: edit and display sharing
    // one value, values of an unexpected type, an overwrite, a patterned brush, a removal by an
    // invalid variant, and columns out of range.
    const Write writes[] = {
        {0, Qt::DisplayRole, QStringLiteral("ali")},
        {3, Qt::EditRole, QStringLiteral("9")}, // the same value as the display
        {0, Qt::DecorationRole, QIcon(picture)},
        {2, Qt::DisplayRole, 42},                 // not a text: kept as it came
        {2, Qt::DecorationRole, QColor(Qt::red)}, // not an icon, likewise
        {1, Qt::ForegroundRole, QBrush(Qt::blue)},
        {1, Qt::ForegroundRole, QBrush(Qt::green)},                  // written over
        {2, Qt::ForegroundRole, QBrush(Qt::red, Qt::Dense4Pattern)}, // more than a colour
        {3, Qt::ForegroundRole, QBrush(Qt::red)},
        {3, Qt::ForegroundRole, QVariant()}, // taken away
        {0, Qt::FontRole, bold},
        {0, Qt::UserRole + 1, 42},
        {2, Qt::ToolTipRole, QStringLiteral("ipucu")},
        {5, Qt::DisplayRole, QStringLiteral("beyond the columns")},
        {1, Qt::CheckStateRole, Qt::Checked},
        {-1, Qt::DisplayRole, QStringLiteral("no such column")},
    };
    QTreeWidgetItem plain;
    LobbyRow row(kColumns);
    for (const Write& w : writes) {
        plain.setData(w.column, w.role, w.value);
        row.setData(w.column, w.role, w.value);
    }
    // Columns -1 through 6 reach past both ends of the four columns.
    for (int c = -1; c <= 6; ++c)
        for (int role : kRoles) {
            const QVariant mine = row.data(c, role), theirs = plain.data(c, role);
            // Decorations are compared by cacheKey rather than as variants.
            if (role == Qt::DecorationRole && theirs.isValid()) // icons compare by picture
                EXPECT_EQ(mine.value<QIcon>().cacheKey(), theirs.value<QIcon>().cacheKey());
            else
                EXPECT_EQ(mine, theirs) << "column " << c << " role " << role;
        }
    // A write past the four columns is still kept and read back, as the plain item keeps it.
    EXPECT_EQ(row.text(5), QStringLiteral("beyond the columns"));
    // The typed writes read as the variants do.
    row.setCellText(1, QStringLiteral("1500"));
    row.setColour(0, Qt::magenta);
    plain.setText(1, QStringLiteral("1500"));
    plain.setForeground(0, QBrush(Qt::magenta));
    EXPECT_EQ(row.data(1, Qt::EditRole), plain.data(1, Qt::EditRole));
    EXPECT_EQ(row.data(0, Qt::ForegroundRole), plain.data(0, Qt::ForegroundRole));
    EXPECT_EQ(row.cellText(1), QStringLiteral("1500"));
    // Column 2's display holds the int 42, so cellText gives an empty string.
    EXPECT_EQ(row.cellText(2), QString()); // holds a number
    // Green, because the later write replaced the blue brush.
    EXPECT_EQ(row.foreground(1).color(), QColor(Qt::green));

    // Built from its texts, as a plain row is.
    const QStringList texts{QStringLiteral("Masa"), QString(), QStringLiteral("12")};
    // Only three texts are given, so column 3 checks that a cell past the list reads as the plain
    // item's does.
    const LobbyRow built(texts);
    const QTreeWidgetItem plainBuilt(texts);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(built.data(c, Qt::DisplayRole), plainBuilt.data(c, Qt::DisplayRole)) << c;
}

TEST(LobbyRow, InAListItIsFoundByItsTextsUntilItGoes)
{
    LobbyList list;
    list.setColumnCount(kColumns);
    QStringList seen; // texts of the rows the list lets go, read as they go
    // The texts are read while the rows are still in the list, before they are removed.
    QObject::connect(list.model(), &QAbstractItemModel::rowsAboutToBeRemoved, &list,
                     [&](const QModelIndex&, int first, int last) {
                         for (int r = first; r <= last; ++r)
                             seen << list.topLevelItem(r)->text(0);
                     });
    auto* a = new LobbyRow(QStringList{QStringLiteral("a"), QStringLiteral("1")});
    auto* b = new LobbyRow(kColumns);
    list.addTopLevelItems({a, b});
    b->setText(0, QStringLiteral("b"));
    // A text set after the row joined the list must still be found by an exact match.
    EXPECT_EQ(list.findItems(QStringLiteral("b"), Qt::MatchExactly), QList<QTreeWidgetItem*>{b});
    EXPECT_EQ(list.model()->data(list.model()->index(0, 1)), QVariant(QStringLiteral("1")));
    // Deleting a row takes it out of its list. Its text can still be read as it goes.
    delete a;
    EXPECT_EQ(seen, QStringList{QStringLiteral("a")});
    EXPECT_EQ(list.topLevelItemCount(), 1);
}

TEST(LobbyList, ChangedCellsAskForOneRepaintUntilTheListPaints)
{
    LobbyList list;
    list.setColumnCount(kColumns);
    auto* row = new LobbyRow(kColumns);
    auto* plain = new QTreeWidgetItem(QStringList{QStringLiteral("p")});
    list.addTopLevelItems({row, plain});
    list.show();
    PaintCounter counter;
    list.viewport()->installEventFilter(&counter);
    QApplication::processEvents();

    // Repeating the burst checks that a paint clears the pending request, so each later round asks
    // again.
    for (int round = 1; round <= 3; ++round) {
        counter.paints = 0;
        // Fifty changes to a LobbyRow and to a plain item changed through hucreMetni must merge
        // into one paint.
        for (int i = 0; i < 50; ++i) {
            row->setText(0, QString::number(i));
            lobby::ui::hucreMetni(plain, 1, QString::number(i));
        }
        QApplication::processEvents();
        // Every round is shown: a change after a paint asks again.
        EXPECT_EQ(counter.paints, 1) << "round " << round;
        // The last value written, 49, is the one the row keeps.
        EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("49"));
    }
}
