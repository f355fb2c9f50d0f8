// Form17: the staff list window.
#include "moderation/ui/staff_list_window.h"

#include "core/step_failure.h"
#include "widgets/click_label.h"
#include "widgets/form_building.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
// Guarded pointer to the single staff list window. It is nulled when the window is deleted, and
// cleared by closeEvent as soon as the window closes.
QPointer<Form17> theWindow;
} // namespace

using forms::px;

Form17* Form17::instance(bool create)
{
    return forms::tekPencere(theWindow, create);
}

// Deletes directly; closeEvent does not run, but the QPointer nulls itself. If no window exists,
// deleting null does nothing.
void Form17::unload()
{
    delete theWindow.data();
}

Form17::Form17() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form17"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Banlı Oyuncular"));
    setFixedSize(px(10950), px(3330));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setGeometry(0, 0, px(10935), px(2895));
    ListView1->setHeaderLabels({QStringLiteral("Nick"), QStringLiteral("Ban Tarih"),
                                QStringLiteral("Ban Süre (Saat)"), QStringLiteral("Ban Sebep"),
                                QStringLiteral("Banlayan"), QStringLiteral("Salon")});

    // Label2 starts at "0" and nothing in this file changes it. Label1_Click passes its text to
    // banKaldir as the removal mode.
    Label2 = new QLabel(QStringLiteral("0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    const int y = px(2940);
    // Label1_2 acts as a button: the rich text makes it bold, and its clicked signal is connected
    // to Label1_Click below.
    Label1_2 = new ClickLabel(QStringLiteral("<b>Ban Kaldır</b>"), this);
    Label1_2->setCursor(Qt::PointingHandCursor);
    Label1_2->setObjectName(QStringLiteral("Label1_2"));
    Label1_2->setGeometry(px(120), y, px(1400), px(330));
    Command1 = new QPushButton(QStringLiteral("Yonetici İptal"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(1600), y, px(1500), px(330));
    // Command1 starts hidden; only oplist shows it.
    Command1->hide();
    Command3[0] = new QPushButton(QStringLiteral("2 Saatlik Banları Kaldır"), this);
    Command3[0]->setGeometry(px(3200), y, px(2400), px(330));
    Command3[1] = new QPushButton(QStringLiteral("6 Saatlik Banları Kaldır"), this);
    // The second list button lies below the window's visible area.
    Command3[1]->setGeometry(px(5700), px(3400), px(2400), px(330));
    // Both list buttons start hidden; only onaylist and onaymesaj show them.
    for (int i = 0; i < 2; ++i) {
        Command3[size_t(i)]->setObjectName(QStringLiteral("Command3_%1").arg(i));
        Command3[size_t(i)]->hide();
    }
    Command4 = new QPushButton(QStringLiteral("Ban Kaldır"), this);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->hide();
    Command2 = new QPushButton(QStringLiteral("Kapat"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(9600), y, px(1200), px(330));
    // "Kapat" only closes, which deletes the window because of WA_DeleteOnClose; nothing is sent.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Label1_2, &ClickLabel::clicked, this, [this] { guarded([&] { Label1_Click(); }); });
    // Each lambda captures its own index by value, so Command3_Click receives 0 or 1 and pairs it
    // with dugmeturu.
    for (int i = 0; i < 2; ++i)
        connect(Command3[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command3_Click(i); }); });
}

void Form17::view2add(const QString& text, const QString& kind, int column)
{
    // "add" creates a row holding only column 0; its other columns are filled by the "sub" calls
    // that follow.
    if (kind == u"add") {
        ListView1->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
        // A list with rows always has a selected row, the first until the user picks
        // another: the buttons act on it.
        if (!ListView1->currentItem()) ListView1->setCurrentItem(ListView1->topLevelItem(0));
    } else if (kind == u"sub" && column >= 1 && column <= 5) {
        // "sub" writes only into the last row, and column 0 cannot be rewritten. With an empty
        // list, topLevelItem(-1) is null and nothing happens. For example, "add" x followed by
        // "sub" 12 with column 2 sets x's third column to 12. Any other kind, or a column outside
        // 1..5, is ignored.
        if (QTreeWidgetItem* last = ListView1->topLevelItem(ListView1->topLevelItemCount() - 1))
            last->setText(column, text);
    }
}

// Sets the header labels and the widths of all six columns. Each loader passes exactly six headers
// and six widths through px.
void Form17::basliklar(const QStringList& headers, const std::array<int, 6>& twips)
{
    ListView1->setHeaderLabels(headers);
    for (int c = 0; c < 6; ++c)
        ListView1->setColumnWidth(c, px(twips[size_t(c)]));
}

void Form17::oplist()
{
    // The operator list shows "Yonetici İptal" and hides the ban and list buttons.
    basliklar({QStringLiteral("Nick"), QStringLiteral("Admin/Op"), QStringLiteral("Seviye"),
               QStringLiteral("Yetki Veren"), QStringLiteral("-"), QStringLiteral("-")},
              {3000, 1400, 1400, 3000, 500, 500});
    setWindowTitle(QStringLiteral("Admin/Op Listesi"));
    Command1->show();
    Label1_2->hide();
    Command4->hide();
    Command3[0]->hide();
    Command3[1]->hide();
}

void Form17::bnlist()
{
    // bnlist changes only the font and the title and hides the list buttons. It keeps the current
    // headers, which in a fresh window are the constructor's ban columns, and leaves Command1 and
    // Label1_2 as they were.
    QFont font = ListView1->font();
    font.setPointSize(10);
    ListView1->setFont(font);
    setWindowTitle(QStringLiteral("Tüm Salonlardaki Banlı Oyuncular"));
    Command3[0]->hide();
    Command3[1]->hide();
}

void Form17::sbnlist()
{
    // The IP and machine ban list hides Command1 and the list buttons but leaves Label1_2 visible,
    // so "Ban Kaldır" still acts on the selected row.
    basliklar({QStringLiteral("Id"), QStringLiteral("Sistem"), QStringLiteral("Nick"),
               QStringLiteral("Tarih"), QStringLiteral("Ip"), QStringLiteral("Banlayan")},
              {800, 2500, 2400, 1200, 1600, 2000});
    setWindowTitle(QStringLiteral("Tüm Ip/Makina Banları"));
    Command1->hide();
    Command3[0]->hide();
    Command3[1]->hide();
}

void Form17::onaylist()
{
    basliklar({QStringLiteral("Nick"), QStringLiteral("Email"), QStringLiteral("-"),
               QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")},
              {3000, 3400, 1400, 500, 500, 500});
    setWindowTitle(QStringLiteral("Onay Bekleyen Nickler"));
    Command3[0]->show();
    Command3[1]->show();
    // dugmeturu is static, so the approval mode outlives this window. Command3_Click reads it, and
    // no loader in this file sets it to any other value.
    dugmeturu = 1;
    Command1->hide();
    Label1_2->hide();
    Command4->hide();
}

void Form17::onaymesaj()
{
    // onaymesaj only reveals the two list buttons; it leaves the headers, the title and dugmeturu
    // unchanged.
    Command3[0]->show();
    Command3[1]->show();
}

void Form17::closeEvent(QCloseEvent* event)
{
    // The slot is cleared at close, before the deferred deletion, so a request arriving in between
    // builds a fresh window rather than filling the one being closed.
    if (theWindow == this) theWindow.clear();
    QWidget::closeEvent(event);
}
