// Form1's four lists and the seat buttons over the table list, as the start-up
// creates them. Their rows are filled by the lobby's handlers.
#include "app/lobby_window.h"

#include "lobby/ui/list_cells.h"
#include "widgets/form_building.h"
#include "widgets/image_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using forms::px;

// Makes one lobby list with the given headers at a rectangle given in twips. Each edge goes
// through px, so ListView1's top of 1050 twips and the seat buttons' 1370 use the same units.
QTreeWidget* reportList(QWidget* parent, const char* name, const QStringList& headers,
                        QRect twips)
{
    auto* list = new lobby::ui::LobbyList(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setHeaderLabels(headers);
    // Icons are drawn at 32 by 16 pixels, wider than they are tall.
    list->setIconSize(QSize(32, 16));
    list->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    // With the last section not stretching, every column keeps the width it is given, and the
    // fixed seat-button columns stay over the same cells.
    list->header()->setStretchLastSection(false);
    return list;
}

} // namespace

// Swaps which of the two lower-right lists is shown. They share one rectangle, so only one may be
// visible. When both are hidden, neither is shown. The null check covers calls made before
// createLists.
void Form1::ustListeleriDegistir()
{
    if (!ListView4 || !ListView3) return;
    if (!ListView4->isHidden()) {
        ListView4->hide();
        ListView3->show();
    } else if (!ListView3->isHidden()) {
        ListView3->hide();
        ListView4->show();
    }
}

void Form1::createLists()
{
    ListView1 = reportList(this, "ListView1",
                           {QStringLiteral("Masa İsmi"), QStringLiteral("Masa Ayarları"),
                            QStringLiteral("Masa No"), QStringLiteral("Oyuncu1"),
                            QStringLiteral("Oyuncu2"), QStringLiteral("Oyuncu3"),
                            QStringLiteral("Oyuncu4"), QStringLiteral("İzle")},
                           QRect(0, 1050, 10965, 5205));
    ListView2 = reportList(this, "ListView2",
                           {QStringLiteral("Nick"), QStringLiteral("Puan"),
                            QStringLiteral("Masa"), QString()},
                           QRect(10920, 1050, 3195, 5685));
    ListView2->setColumnWidth(0, px(1500));
    ListView2->setColumnWidth(1, px(760));
    ListView2->setColumnWidth(2, px(600));
    // The fourth column has an empty header and stays hidden. It can hold data that is never
    // shown.
    ListView2->setColumnHidden(3, true);
    ListView4 = reportList(this, "ListView4",
                           {QStringLiteral("Nick (Top 10)"), QStringLiteral("Puan")},
                           QRect(10965, 6720, 3180, 3180));
    ListView3 = reportList(this, "ListView3",
                           {QStringLiteral("Nick (Sistem Süresi)"), QStringLiteral("Puan")},
                           QRect(10965, 6720, 3180, 3180));
    // ListView3 sits exactly under ListView4, so it starts hidden and only ustListeleriDegistir
    // brings it up.
    ListView3->hide();

    // 19 rows of five buttons lined up with the table list's rows: four seats ("Oyna")
    // and one watch button ("İzle"), all hidden until the list has rows.
    static constexpr int lefts[5] = {4200, 5700, 7180, 8700, 9960};
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    for (int r = 1; r <= 19; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Buttons are stored row by row, so row 3, column 2 is index 12. Command5_Click gets
            // the row back as index / 5 and the column as index % 5.
            const int i = (r - 1) * 5 + c;
            auto* b = new QPushButton(c == 4 ? QStringLiteral("İzle") : QStringLiteral("Oyna"), this);
            b->setObjectName(QStringLiteral("Command5_%1").arg(i));
            b->setFont(font);
            b->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
            // Each row is 255 twips below the last, matching the list's row height. Row 1 is at
            // 1370 twips and row 19 at 1370 + 18 × 255 = 5960. The button height of 220 leaves a
            // 35-twip gap between rows.
            b->setGeometry(px(lefts[c]), px(1370 + (r - 1) * 255), px(720), px(220));
            b->hide();
            // The buttons are siblings of ListView1, which was created earlier. Raising them keeps
            // them drawn above the list, not under it.
            b->raise();
            Command5[size_t(i)] = b;
        }
    }
}
