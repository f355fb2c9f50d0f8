// Form19: the complaint window.
#include "chat/ui/complaint_window.h"

#include "chat/complaints.h"
#include "chat/styled_text.h"
#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/image_list.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

using forms::px;

namespace
{

// QPointer turns null by itself once the window is deleted, so a destroyed window is never handed
// out again.
QPointer<Form19> theWindow;

// One user-list row reduced to what the complaint lists need: the nick from column 0 and the level
// from column 3.
struct Yonetici {
    QString nick;
    int seviye = 0;
};

// The user list's rows whose level (column 3) reads as a whole number.
std::vector<Yonetici> listedekiler(lobby::KullaniciTablosu& kullanicilar)
{
    std::vector<Yonetici> out;
    QTreeWidget* list = kullanicilar.kullaniciListesi();
    // A null list yields an empty result.
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        // The parse and the push_back share one guarded call, so a row whose level fails to parse
        // is left out instead of ending the loop.
        guarded([&] { out.push_back({row->text(0), numbers::whole16(row->text(3))}); });
    }
    return out;
}

QString girisNicki()
{
    return Module1::girisKutulari().nick();
}

} // namespace

Form19* Form19::instance(bool create)
{
    return forms::lobiPenceresi(theWindow, create);
}

void Form19::unload()
{
    // Deleting a null pointer does nothing, so unload without an open window is a no-op.
    delete theWindow.data();
}

Form19::Form19() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form19"));
    // Closing deletes the widget; closeEvent clears theWindow first, so instance then builds a new
    // one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Yöneticiler"));
    setFixedSize(px(3765), px(2970));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(201, 203, 173));
    setPalette(pal);
    // The window's font, whose name and size the complaint carries.
    setFont(QFont(QStringLiteral("Tahoma"), 9));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Yönetici")});
    ListView1->setIconSize(QSize(32, 16));
    ListView1->setGeometry(0, 0, px(3735), px(2415));

    Command1 = forms::diziDugmesi(this, QStringLiteral("Şikayet Et"), 0, QRect(240, 2520, 1215, 375));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = forms::diziDugmesi(this, QStringLiteral("Çıkış"), 0, QRect(2280, 2520, 1215, 375));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guarded([&] { Command2_Click(); }); });

    // Label2 and Text1 are never shown; they carry the origin and the quoted text from ac to
    // sikayetet.
    Label2 = new QLabel(QStringLiteral("Label2"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->hide();
    Text1 = new QLabel(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setTextFormat(Qt::PlainText);
    Text1->setGeometry(px(360), px(3120), px(3135), px(495));
    Text1->hide();
}

bool Form19::ac(const QString& koken, const QString& metin)
{
    Form19* w = instance();
    w->show();
    w->raise();
    w->Label2->setText(koken);
    w->Text1->setText(metin);
    // Only the exact origin "form1" gets the hall's list; a table number, "ozel" or any other
    // origin gets the rank-filtered list.
    if (koken == u"form1")
        w->salonYoneticileri();
    else
        w->yoneticiler();
    return true;
}

void Form19::yoneticiler()
{
    ListView1->clear();
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    if (!kullanicilar) return;
    const QString ben = girisNicki();
    int seviye = 0;
    // If the level lookup fails, seviye stays 0 and the threshold is computed from the rank alone
    // with level 0.
    guarded([&] { seviye = int(numbers::leadingValue(kullanicilar->onlineuserozellik2(ben, 3))); });
    const int esik = sikayet::esik(kullanicilar->yetkiderecesi(ben), seviye);
    std::vector<Yonetici> liste = listedekiler(*kullanicilar);
    // Rows the threshold does not admit are dropped before sorting, so the sort only orders listed
    // managers.
    std::erase_if(liste, [&](const Yonetici& y) { return !sikayet::listelenir(y.seviye, esik); });
    // Sorted by nick, the same on every desktop whatever its language.
    std::stable_sort(liste.begin(), liste.end(), [](const Yonetici& a, const Yonetici& b) {
        // Case-insensitive comparison of the strings, not the locale's collation; nicks equal
        // apart from case keep their user-list order because the sort is stable.
        return QString::compare(a.nick, b.nick, Qt::CaseInsensitive) < 0;
    });
    for (const Yonetici& y : liste) {
        auto* row = new QTreeWidgetItem(ListView1, QStringList{y.nick});
        guarded([&] {
            // The icon index comes from column 1 of the same nick's row; if that lookup fails the
            // row stays without an icon.
            row->setIcon(0, imageList2().icon(
                                numbers::whole16(kullanicilar->onlineuserozellik2(y.nick, 1))));
        });
    }
    // On an empty list topLevelItem(0) is null, which leaves no current item.
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void Form19::salonYoneticileri()
{
    // Filled afresh, so that a window still open from an earlier complaint does not
    // list a manager twice.
    ListView1->clear();
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    if (!kullanicilar) return;
    // A threshold of 0 instead of the user's own, and no sort, so the order is the user list's.
    for (const Yonetici& y : listedekiler(*kullanicilar))
        if (sikayet::listelenir(y.seviye, 0)) new QTreeWidgetItem(ListView1, QStringList{y.nick});
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void Form19::sikayetet(const QString& manager)
{
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    // Without a user table the complaint is still built, addressed to id "0".
    const QString id =
        kullanicilar ? kullanicilar->onlineuserozellik2(manager, 7) : QStringLiteral("0");
    // Text1 inherits the window's Tahoma 9, so the size sent reads "9" in the system's format.
    const QFont f = Text1->font();
    Module1::gonder(sikayet::mesaj(id, manager, f.family(), chat::yaziBoyutu(f.pointSizeF()),
                                   Label2->text(), Text1->text()));
}

void Form19::Command1_Click()
{
    // With an empty list the button does nothing, not even a prompt.
    if (ListView1->topLevelItemCount() == 0) return;
    const QTreeWidgetItem* secili = ListView1->currentItem();
    // A current row that is not selected counts as no choice.
    if (!secili || !secili->isSelected()) {
        prompts().bilgi(this, programTitle, QStringLiteral("Şikayet edeceğiniz yöneticiyi seçin."));
        return;
    }
    const QString manager = secili->text(0);
    // A manager who left after the list was filled has no id to send to: the user
    // chooses again, the complaint stays.
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    // A count of 0 here is taken to mean the manager is no longer online.
    if (!kullanicilar || kullanicilar->onlineuserozellik(manager) == 0) {
        prompts().bilgi(this, programTitle,
                        manager + QStringLiteral(" salondan ayrıldı, şikayetiniz gönderilmedi. "
                                                 "Başka bir yönetici seçin."));
        return;
    }
    sikayetet(manager);
    // Close after sending; with WA_DeleteOnClose the window and its list are destroyed.
    close();
}

void Form19::Command2_Click()
{
    close();
}

void Form19::closeEvent(QCloseEvent* event)
{
    // Cleared only when theWindow still points here, so closing an older window cannot forget a
    // newer one.
    if (theWindow == this) theWindow = nullptr;
    QWidget::closeEvent(event);
}
