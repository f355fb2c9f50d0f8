/*
 * Builds, in its constructor alone, a static copy of the lobby's widgets for comparison. Every
 * geometry is written in twips and turned into pixels by px(). The chat, user and table rows come
 * from the same halltraffic generators the probe feeds to the client. After construction, the only
 * activity is the timer that swaps the two top lists.
 */
#include "bare_lobby.h"

#include "chat/chat_lines.h"
#include "support/hall_traffic.h"
#include "widgets/image_list.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Integer division truncates: 375 twips give 25 px and 1050 give 70.
constexpr int px(int twips) { return twips / 15; }

// Makes a flat list (no root decoration, uniform row heights, 32×16 icons) placed by a rectangle
// given in twips.
QTreeWidget* list(QWidget* parent, const QStringList& headers, QRect twips)
{
    auto* l = new QTreeWidget(parent);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setHeaderLabels(headers);
    l->setIconSize(QSize(32, 16));
    l->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    return l;
}

} // namespace

BareLobby::BareLobby(quint16 webPort)
{
    // The window is fixed at 945×683 px.
    setFixedSize(14175 / 15, 10245 / 15);
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(webPort);
    const struct {
        const char* path;
        QRect twips;
    } pages[] = {{"/orta.html", {75, 60, 3495, 375}},
                 {"/reklamframe2.html", {3675, 75, 7020, 900}},
                 {"/mesaj/mesaj.php", {0, 6240, 10960, 540}}};
    for (const auto& p : pages) {
        auto* view = new QWebEngineView(this);
        // JavaScript is turned off before the page loads, so the panes show each page without its
        // scripts.
        view->page()->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        view->setGeometry(px(p.twips.x()), px(p.twips.y()), px(p.twips.width()),
                          px(p.twips.height()));
        view->load(QUrl(base + QLatin1String(p.path)));
    }

    auto* chat = new QTextBrowser(this);
    chat->setGeometry(0, px(6720), px(10980), px(2835));
    const QString host = QStringLiteral("127.0.0.1:%1").arg(webPort);
    for (int i = 0; i < 40; ++i)
        chat->append(chat::salonSatiri(halltraffic::chatBody(i, (i * 7) % 200), host,
                                       [](const QString&) { return QStringLiteral("11"); }));
    auto* input = new QLineEdit(this);
    input->setGeometry(0, px(6720 + 2850), px(9360), px(360));

    QTreeWidget* tables = list(this,
                               {QStringLiteral("Masa İsmi"), QStringLiteral("Masa Ayarları"),
                                QStringLiteral("Masa No"), QStringLiteral("Oyuncu1"),
                                QStringLiteral("Oyuncu2"), QStringLiteral("Oyuncu3"),
                                QStringLiteral("Oyuncu4"), QStringLiteral("İzle")},
                               QRect(0, 1050, 10965, 5205));
    QTreeWidget* users = list(this, {QStringLiteral("Nick"), QStringLiteral("Puan"),
                                     QStringLiteral("Masa"), QString()},
                              QRect(10920, 1050, 3195, 5685));
    const ImageList2& icons = imageList2();
    // Adds two hundred user rows, each with icon 11 and a dark red nick.
    for (int i = 0; i < 200; ++i) {
        auto* row = new QTreeWidgetItem(QStringList{halltraffic::nickOf(i), QStringLiteral("1600"),
                                                    QStringLiteral("-"), QStringLiteral("9")});
        row->setIcon(0, icons.icon(11));
        row->setForeground(0, QColor(0x80, 0, 0));
        users->addTopLevelItem(row);
    }
    // Tables 1..500 seat nickOf(t), nickOf(t+1) and nickOf(t+2), with the third seat empty. The
    // last column holds t % 9, and the icon is 21 + t % 10: table 13 gets icon 24.
    for (int t = 1; t <= 500; ++t) {
        const QString no = QString::number(t);
        auto* row = new QTreeWidgetItem(QStringList{QStringLiteral("Masa ") + no,
                                                    QStringLiteral("5 EL,Eşli"), no,
                                                    halltraffic::nickOf(t), halltraffic::nickOf(t + 1),
                                                    QString(), halltraffic::nickOf(t + 2),
                                                    QString::number(t % 9)});
        row->setIcon(0, icons.icon(21 + t % 10));
        for (int c = 3; c < 7; ++c)
            row->setIcon(c, icons.icon(33));
        tables->addTopLevelItem(row);
    }
    // The two top lists that share one place and take turns every 30 seconds, as the
    // lobby's do: the one visible thing that happens at rest.
    QTreeWidget* top10 = list(this, {QStringLiteral("Nick (Top 10)"), QStringLiteral("Puan")},
                              QRect(10965, 6720, 3180, 3180));
    // Both top lists share one rectangle, so exactly one may be visible; topTime starts hidden.
    QTreeWidget* topTime =
        list(this, {QStringLiteral("Nick (Sistem Süresi)"), QStringLiteral("Puan")},
             QRect(10965, 6720, 3180, 3180));
    for (int i = 0; i < 10; ++i) {
        top10->addTopLevelItem(new QTreeWidgetItem({halltraffic::nickOf(i), QStringLiteral("9000")}));
        topTime->addTopLevelItem(new QTreeWidgetItem({halltraffic::nickOf(i), QStringLiteral("1 Gün")}));
    }
    topTime->hide();
    auto* turns = new QTimer(this);
    turns->setInterval(30000);
    // top10 flips first, then topTime takes the opposite of top10's new state. The order keeps
    // exactly one of them shown.
    connect(turns, &QTimer::timeout, this, [top10, topTime] {
        top10->setHidden(!top10->isHidden());
        topTime->setHidden(!top10->isHidden());
    });
    turns->start();

    // Lays out 19 rows of 5 buttons, 255 twips (17 px) apart. Columns 0 to 3 read "Oyna" and
    // column 4 reads "İzle", but only columns 2 and 4 are shown.
    static constexpr int lefts[5] = {4200, 5700, 7180, 8700, 9960};
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* b = new QPushButton(c == 4 ? QStringLiteral("İzle") : QStringLiteral("Oyna"),
                                      this);
            b->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
            b->setGeometry(px(lefts[c]), px(1370 + r * 255), px(720), px(220));
            b->setVisible(c == 4 || c == 2);
        }
    input->setFocus();
}
