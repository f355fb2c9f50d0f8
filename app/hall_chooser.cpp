// Form6, the hall chooser.
#include "app/hall_chooser.h"

#include "chat/styled_text.h"
#include "widgets/win_colour.h"

#include "app/lobby_window.h"
#include "app/login_window.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "widgets/form_building.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// arkaRengi is every pair's background at rest; uzerindeRengi and beyaz are the background and
// text of the pair under the mouse.
constexpr int32_t arkaRengi = 15790320;  // light grey
constexpr int32_t uzerindeRengi = 16750899; // light blue under the mouse
constexpr int32_t beyaz = 0xFFFFFF;

using forms::px;


// The mark shown beside a listed hall: a green 8-pixel disc centred in a transparent 16-pixel
// square.
QPixmap isaret()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x2E, 0xA0, 0x43));
    g.setPen(Qt::NoPen);
    g.drawEllipse(4, 4, 8, 8);
    return p;
}

// False when there is no link at all, as well as when the link is down.
bool isConnected()
{
    const HallLink* l = Module1::link();
    return l && l->isConnected();
}

} // namespace

// The chooser belongs to the login window; this returns its Form6_.
Form6* hallChooser() { return loginWindow()->Form6_; }

Form6::Form6(Form7& login, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), login_(login)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Salon Seç"));
    setFixedSize(px(11685), px(6030));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, winColour(arkaRengi));
    setPalette(pal);
    // Label2 stays hidden and holds the mode Label1_Click reads: "0" takes the choice into the
    // login window, "1" moves the session to another hall.
    Label2 = new QLabel(QStringLiteral("0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
}

void Form6::kanallistele()
{
    // Built once: Label1[0] set means the grid exists, and later calls do nothing.
    if (Label1[0])
        return;
    // Per column, the left edges of the caption, the count and the mark.
    static constexpr int lefts[4][3] = {
        {0, 2390, 2280}, {2970, 5300, 5190}, {5880, 8200, 8030}, {8770, 11130, 11010}};
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    const QPixmap mark = isaret();
    for (int i = 0; i <= 100; ++i) {
        // 25 pairs per column: i 30 gives column 1 and row 5, so top is px(1200) and the caption
        // sits at px(2970); i 100 falls to row 25 of the last column.
        const int col = std::min(i / 25, 3);
        const int top = px((i - col * 25) * 240);
        auto* caption = new QLabel(QString::number(i) + QStringLiteral("- "), this);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(i));
        caption->setTextFormat(Qt::PlainText);
        caption->setGeometry(px(lefts[col][0]), top, px(2600), px(255));
        auto* users = new QLabel(this);
        users->setObjectName(QStringLiteral("Label3_%1").arg(i));
        users->setTextFormat(Qt::PlainText);
        users->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        users->setGeometry(px(lefts[col][1]), top, px(525), px(255));
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("Image1_%1").arg(i));
        img->setPixmap(mark);
        img->setGeometry(px(lefts[col][2]), top, px(240), px(240));
        img->hide();
        for (QLabel* l : {caption, users}) {
            l->setFont(font);
            l->setAutoFillBackground(true);
            // The pair's number rides on both labels for eventFilter to read.
            l->setProperty("salon", i);
            l->installEventFilter(this);
            l->setMouseTracking(true);
        }
        Label1[size_t(i)] = caption;
        Label3[size_t(i)] = users;
        Image1[size_t(i)] = img;
        // Every pair starts with the rest background and text colour 0 until listeolustur colours
        // it.
        paintPair(i, arkaRengi, 0);
    }
}

void Form6::paintPair(int i, int32_t backColour, int32_t textColour)
{
    for (QLabel* l : {Label1[size_t(i)], Label3[size_t(i)]}) {
        if (!l)
            continue;
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, winColour(backColour));
        pal.setColor(QPalette::WindowText, winColour(textColour));
        l->setPalette(pal);
    }
}

void Form6::listeolustur(int mode)
{
    // Mode 2 only forgets the hall data; the labels keep what they show until the next mode 1.
    if (mode == 2) {
        salonlar.clear();
        return;
    }
    // Mode 1 redraws only after kanallistele has built the grid; other modes do nothing.
    if (mode != 1 || !Label1[0])
        return;
    // Only pairs 0 to 99 are refreshed; pair 100 keeps its first state.
    for (int i = 0; i < 100; ++i) {
        const auto n = size_t(i);
        QString caption = QString::number(i) + QStringLiteral("- ");
        if (salonlar.exists(i)) {
            caption += salonlar.salonadlari[n];
            Label3[n]->setText(salonlar.salondoluluk[n]);
            Image1[n]->show();
            Image1[n]->raise();
        } else {
            // A hall that has left the list loses its count and mark with it.
            Label3[n]->clear();
            Image1[n]->hide();
        }
        Label1[n]->setText(caption);
        // Each redraw picks a new random caption colour and keeps it in salonrenkleri, which the
        // hover code uses to restore the pair.
        salonrenkleri[n] = Module4::rastgelerenk();
        QPalette pal = Label1[n]->palette();
        pal.setColor(QPalette::WindowText, winColour(salonrenkleri[n]));
        Label1[n]->setPalette(pal);
        // The count takes the caption's palette, so both share the colour.
        Label3[n]->setPalette(pal);
    }
}

void Form6::Label1_MouseMove(int i)
{
    // The previous pair is restored first; a value outside 0 to 100 is skipped.
    const int p = uzerindekisalon;
    if (p >= 0 && p <= 100)
        paintPair(p, arkaRengi, salonrenkleri[size_t(p)]);
    paintPair(i, uzerindeRengi, beyaz);
    if (p >= 0 && p <= 100) {
        // Within the same pair this gives it its own text colour back on the blue.
        for (QLabel* l : {Label1[size_t(p)], Label3[size_t(p)]}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, winColour(salonrenkleri[size_t(p)]));
            l->setPalette(pal);
        }
    }
    // Remembered so the next move can restore this pair.
    uzerindekisalon = int16_t(i);
}

void Form6::Label1_Click(int i)
{
    // Pair 100 is never drawn; numbers outside the grid choose nothing.
    if (i < 0 || i > 99 || !Label1[size_t(i)])
        return;
    Module1::ConnectionState& s = Module1::state();
    const auto n = size_t(i); // the caption begins with the hall number
    const QString caption = Label1[n]->text();
    Form1* lobby = lobbyWindow();
    auto lobbyCaption = [&] {
        if (lobby && lobby->Flatbutton1[0])
            lobby->Flatbutton1[0]->setText(caption);
    };
    const QString host = salonlar.salonsunuculari[n];
    const int32_t port = salonlar.salonportlari[n];

    // Mode "0": the caption goes to the login window's label and button and the lobby's button,
    // the hall's server goes to giris2, the chooser hides, and the lobby's connection is reset
    // with cncserver.
    if (Label2->text() == QLatin1String("0")) {
        login_.Label3_3->setText(caption);
        guarded(lobbyCaption);
        login_.ARButton1->setText(QStringLiteral("» ") + caption + QStringLiteral(" «"));
        s.salonkodu = QString::number(i);
        login_.giris2(host, port, salonlar.salonadlari[n], int16_t(i));
        hide();
        if (lobby)
            lobby->cncserver(QString(), 0, 2);
        s.salonnumarasi = QString::number(i);
    } else if (Label2->text() == QLatin1String("1")) {
        guarded(lobbyCaption);
        s.salonkodu = QString::number(i);
        if (isConnected())
            Module1::gonder(QStringLiteral(":364"));
        login_.Timer5->stop();
        login_.giris2(host, port, salonlar.salonadlari[n], int16_t(i));
        // The same number as a choice from the login window: the chat logs and the
        // web addresses agree on the hall.
        s.salonnumarasi = QString::number(i);
        hide();
        if (!isConnected())
            login_.baglanti(host, port);
    }
}

void Form6::randomsalonsec()
{
    // Clicks the hall firstFreeHall returns; with none, nothing happens.
    if (const auto hall = halllist::firstFreeHall(salonlar))
        Label1_Click(*hall);
}

bool Form6::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant salon = watched->property("salon");
    // Only the pair labels carry "salon"; every other object goes to the default filter.
    if (salon.isValid()) {
        // The press stays with the label: passed on, it would reach the background.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            const int i = salon.toInt();
            // Defer: the click may hide this window while its label still handles the event.
            QTimer::singleShot(0, this, [this, i] { guarded([&] { Label1_Click(i); }); });
            return true;
        }
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
            guarded([&] { Label1_MouseMove(salon.toInt()); });
            // Returned false so the label still gets the move.
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form6::mousePressEvent(QMouseEvent* event)
{
    // A click on the background (or outside, for a popup) hides the chooser.
    QWidget::mousePressEvent(event);
    // The base handler runs before the hide.
    hide();
}
