// Form24: the card controls on and around the trick picture: the last-trick box, the
// notice, the turn arrows, the bid, taken and score-row labels, the phase panels (the
// points box, the trump choice, the Batak bid buttons, King's contracts, the trump and
// bid frame) and the card timers.
#include "cards/ui/card_table_window.h"

#include "cards/king_contracts.h"
#include "core/step_failure.h"
#include "widgets/form_building.h"
#include "widgets/picture_canvas.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace
{

using forms::etiket;
using forms::twips;

// Makes a raised panel frame that fills its own background, so it covers what lies under it. It
// starts hidden and stays so until a rule step shows it. The frame belongs to its parent under
// Qt's ownership.
QFrame* cerceve(QWidget* parent, const QString& name, const QRect& place)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    f->setGeometry(place);
    f->hide();
    return f;
}

// The turn arrow of a place, pointing from the place to the table's middle.
QPixmap ok(int yer)
{
    // Draws a 16 by 16 transparent pixmap with a gold triangle. Before the turn, the tip sits at
    // (0,7), below the centre. The turn is about the pixmap's middle, so with yer 0 the 180 degree
    // rotation puts the tip at the top.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    p.setPen(QPen(Qt::black, 1));
    p.translate(8, 8);
    p.rotate(180 + 90 * yer); // 0 bottom points up, 1 right points left, ...
    const QPointF uc[3] = {{0, 7}, {-6, -5}, {6, -5}};
    p.drawPolygon(uc, 3);
    return pm;
}

} // namespace

// Builds every card control on the trick picture Picture2 and the window, all hidden at first. It
// then sets the stacking order, makes the card timers and wires every signal through a guard. It
// reads puanCercevesi and the hand slots Image1, so both must exist before this runs.
void Form24::kartKontrolleri()
{
    auto* p2 = Picture2;

    // The last-trick box in the trick picture's top right corner.
    Picture4 = new PictureCanvas(p2);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    // Shown only when a rule step asks for it, through kontrol and uygula.
    Picture4->setGeometry(twips(6720, 120, 1095, 880));
    Picture4->setBackground(QColor(0x00, 0x80, 0x40));
    Picture4->hide();

    // Gets its text only from uyari, which shows it until Timer1 fires and hides it.
    Label1 = etiket(p2, QStringLiteral("Label1"), {}, twips(1200, 1920, 5655, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black; font: bold 9pt;"));
    Label1->hide();
    // Sits on the window rather than the trick picture, and its text never changes. uyari shows it
    // instead of Label1 when the game type is 12.
    Label15 = etiket(this, QStringLiteral("Label15"),
                     QStringLiteral("Oynayacak yeriniz olmadığı için el karşı oyuncuya geçti."),
                     twips(1320, 3240, 8055, 375));
    Label15->setAlignment(Qt::AlignCenter);
    Label15->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black; font: bold 9pt;"));
    Label15->hide();

    // Per place: the arrow, the bid ("0 Dedi") and the count taken ("0 Aldı").
    const QPoint oklar[4] = {{3480, 2700}, {4680, 2280}, {3480, 1140}, {2760, 2280}};
    // The three tables are indexed by place 0 to 3, in the same order as the arrows in ok.
    const QRect teklifler[4] = {twips(4560, 3630, 1200, 255), twips(6480, 1680, 1200, 255),
                                twips(4560, 660, 1200, 255), twips(660, 1680, 1200, 255)};
    const QRect alinanlar[4] = {twips(4560, 3900, 1200, 255), twips(6480, 3240, 1200, 255),
                                twips(2520, 660, 1200, 255), twips(660, 3240, 1200, 255)};
    // The bid and taken labels use indices y + 1, so entries 1 to 4 of Label6 and Label9 are the
    // places. Entries 0 and 5 to 8 of Label6 are the frame, clock and points-box labels made
    // below.
    for (int y = 0; y < 4; ++y) {
        auto* ok_ = new QLabel(p2);
        ok_->setObjectName(QStringLiteral("Image2_%1").arg(y));
        ok_->setPixmap(ok(y));
        // The arrow spots are stored in the same large units as the rectangles and are divided by
        // 15 here to get widget pixels. For example, 3480 becomes 232.
        ok_->setGeometry(oklar[y].x() / 15, oklar[y].y() / 15, 16, 16);
        ok_->hide();
        Image2[size_t(y)] = ok_;
        Label6[size_t(y + 1)] = etiket(p2, QStringLiteral("Label6_%1").arg(y + 1),
                                       QStringLiteral("0 Dedi"), teklifler[y]);
        Label6[size_t(y + 1)]->hide();
        Label9[size_t(y + 1)] = etiket(p2, QStringLiteral("Label9_%1").arg(y + 1),
                                       QStringLiteral("0 Aldı"), alinanlar[y]);
        Label9[size_t(y + 1)]->hide();
    }

    // The score row of the reveal: seats 1..4 from left to right under their blocks.
    for (int s = 0; s < 4; ++s) {
        // Each seat's column starts 2200 apart and is 2100 wide, leaving a gap of 100 between
        // columns. Seat 3, for example, starts at 6600.
        Label8[size_t(s)] =
            etiket(p2, QStringLiteral("Label8_%1").arg(s), {}, twips(s * 2200, 4380, 2100, 255));
        Label2[size_t(s)] =
            etiket(p2, QStringLiteral("Label2_%1").arg(s), {}, twips(s * 2200, 4635, 2100, 255));
        Label8[size_t(s)]->hide();
        Label2[size_t(s)]->hide();
    }

    // Trump, bidder and bid; the clock under them, clear of the bid and contract panels.
    Frame3 = cerceve(p2, QStringLiteral("Frame3"), twips(60, 60, 1800, 840));
    Label6[0] = etiket(Frame3, QStringLiteral("Label6_0"), QStringLiteral("Koz : "),
                       twips(60, 30, 1700, 255));
    Label6[5] = etiket(Frame3, QStringLiteral("Label6_5"), QStringLiteral("İhale : "),
                       twips(60, 285, 1700, 255));
    Label6[6] = etiket(Frame3, QStringLiteral("Label6_6"), QStringLiteral("Teklif : "),
                       twips(60, 540, 1700, 255));
    Label6[7] =
        etiket(p2, QStringLiteral("Label6_7"), QStringLiteral("00:00"), twips(60, 960, 1800, 255));
    Label6[7]->setAlignment(Qt::AlignCenter);
    Label6[7]->setStyleSheet(QStringLiteral("color: black; font: bold 9pt;"));
    Label6[7]->hide();

    // The points box, the trump choice and the Batak bid frame all share this one rectangle, so
    // they overlap. uygula raises a frame whenever it shows it, so the newest one is on top.
    const QRect orta = twips(1920, 1440, 4335, 2055);
    // Slot 2 is the points frame built elsewhere, so kontrol with Frame1 and index 2 reaches it
    // like the others.
    Frame1[2] = puanCercevesi;

    // The points bid of the Pelvat games.
    Frame1[0] = cerceve(p2, QStringLiteral("Frame1_0"), orta);
    Label4[0] = etiket(Frame1[0], QStringLiteral("Label4_0"),
                       QStringLiteral("Teklif Vermeniz Bekleniyor..."), twips(120, 120, 4095, 255));
    Label4[0]->setAlignment(Qt::AlignCenter);
    Label4[1] = etiket(Frame1[0], QStringLiteral("Label4_1"), QStringLiteral("Teklifiniz :"),
                       twips(420, 600, 1200, 285));
    // Starts at 350 and takes at most four characters.
    Text1 = new QLineEdit(QStringLiteral("350"), Frame1[0]);
    Text1->setObjectName(QStringLiteral("Text1_0"));
    Text1->setMaxLength(4);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setGeometry(twips(1740, 570, 1000, 330));
    Label6[8] = etiket(Frame1[0], QStringLiteral("Label6_8"), QStringLiteral("00:00"),
                       twips(2940, 600, 900, 285));
    // Only buttons 0, 1 and 3 of Command4 are made in this method, and the connection loop below
    // wires exactly these three.
    Command4[0] = forms::dugme(Frame1[0], QStringLiteral("Command4_0"), QStringLiteral("Tamam"),
                                {}, twips(780, 1200, 1200, 375));
    Command4[1] = forms::dugme(Frame1[0], QStringLiteral("Command4_1"), QStringLiteral("Pas"), {},
                                twips(2340, 1200, 1200, 375));

    // The trump choice.
    Frame1[1] = cerceve(p2, QStringLiteral("Frame1_1"), orta);
    // The order of these names sets the Option1 index that Option1_Click and kozsecimi refer to.
    static const char16_t* const renkler[4] = {u"Karo", u"Maça", u"Kupa", u"Sinek"};
    for (int j = 0; j < 4; ++j) {
        auto* o = new QRadioButton(QString::fromUtf16(renkler[j]), Frame1[1]);
        o->setObjectName(QStringLiteral("Option1_%1").arg(j));
        o->setGeometry(twips(420 + j * 900, 600, 900, 330));
        Option1[size_t(j)] = o;
    }
    // Index 1 is checked to match the starting text of Label4[3].
    Option1[1]->setChecked(true);
    Label4[3] = etiket(Frame1[1], QStringLiteral("Label4_3"), QStringLiteral("Koz : Maça"),
                       twips(120, 120, 4095, 255));
    Label4[3]->setAlignment(Qt::AlignCenter);
    Command4[3] = forms::dugme(Frame1[1], QStringLiteral("Command4_3"), QStringLiteral("Tamam"),
                                {}, twips(1560, 1260, 1200, 375));

    // The Batak bids "4" to "13" and "Pas".
    Frame1[3] = cerceve(p2, QStringLiteral("Frame1_3"), orta);
    // Indices 3 to 13 give eleven buttons. Index i shows i + 1, so the captions run 4 to 13, and
    // index 13 is Pas. They fill rows of six: k = 7 (index 10, caption 11) lands in column 1, row
    // 1, at 960, 960.
    for (int i = 3; i <= 13; ++i) {
        const int k = i - 3;
        Command1[size_t(i)] =
            forms::dugme(Frame1[3], QStringLiteral("Command1_%1").arg(i),
                          i == 13 ? QStringLiteral("Pas") : QString::number(i + 1), {},
                          twips(360 + (k % 6) * 600, 360 + (k / 6) * 600, 540, 450));
    }

    // King's contracts: the six penalty rows with their two ticks, the four trumps.
    Frame4 = cerceve(p2, QStringLiteral("Frame4"), twips(3000, 720, 4935, 3495));
    auto* ceza = new QGroupBox(QStringLiteral("Ceza Oyunları"), Frame4);
    ceza->setObjectName(QStringLiteral("Frame5"));
    ceza->setGeometry(twips(60, 60, 2640, 3360));
    auto* kozlar = new QGroupBox(QStringLiteral("Koz Oyunları"), Frame4);
    kozlar->setObjectName(QStringLiteral("Frame6"));
    kozlar->setGeometry(twips(2760, 60, 2100, 2100));
    // Contracts 0 to 5 go in the penalty box, 500 apart. Contracts 6 to 9 go in the trump box, 440
    // apart. Their captions come from kontratAdi with numbers 1 to 10.
    for (int i = 0; i < 10; ++i) {
        const bool cezaOyunu = i < 6;
        const QRect yer = cezaOyunu ? twips(120, 300 + i * 500, 1560, 420)
                                    : twips(120, 300 + (i - 6) * 440, 1860, 380);
        Command8[size_t(i)] =
            forms::dugme(cezaOyunu ? ceza : kozlar, QStringLiteral("Command8_%1").arg(i),
                          cards::kontratAdi(i + 1), {}, yer);
    }
    // Twelve ticks, two per penalty row. i % 2 picks the column and i / 2 the row, with the same
    // 500 spacing as the row buttons. For example, i = 5 is row 2, second column, at 2220, 1360.
    for (int i = 0; i < 12; ++i) {
        auto* c = new QCheckBox(ceza);
        c->setObjectName(QStringLiteral("Check2_%1").arg(i));
        c->setGeometry(twips(1800 + (i % 2) * 420, 360 + (i / 2) * 500, 360, 300));
        // The ticks only show what was played: a click leaves them as they are.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
        Check2[size_t(i)] = c;
    }

    // Lifts the bid panels above the other children of the trick picture. Picture4 and Label1 are
    // raised after them, so the last-trick box and the notice stay visible over an open panel.
    for (QFrame* f : {Frame1[0], Frame1[1], Frame1[3], Frame4})
        f->raise();
    Picture4->raise();
    Label1->raise();

    // Every timer is made on this window with its name and interval. The intervals decide how
    // often each handler below runs.
    auto saat = [this](const char* ad, int aralik) {
        return forms::zamanlayici(this, QString::fromLatin1(ad), aralik);
    };
    Timer1 = saat("Timer1", 2000);
    Timer2 = saat("Timer2", 10000);
    Timer4 = saat("Timer4", 10000);
    Timer5 = saat("Timer5", 15000);
    Timer7 = saat("Timer7", 1000);
    Timer8 = saat("Timer8", 100);
    Timer10 = saat("Timer10", 5000);
    Timer11 = saat("Timer11", 50);
    Timer12 = saat("Timer12", 1000);

    // Every event of the card controls runs under a guard: nothing leaves a handler.
    auto bagla = [this](auto* sender, auto signal, auto handler) {
        // The handler is copied into the slot lambda, and guarded runs it, so an exception from a
        // handler is caught there. Because this window is the context object, Qt drops each
        // connection when the window goes away.
        connect(sender, signal, this, [this, handler] { guarded([&] { handler(this); }); });
    };
    bagla(Timer1, &QTimer::timeout, [](Form24* w) { w->Timer1_Timer(); });
    bagla(Timer2, &QTimer::timeout, [](Form24* w) { w->Timer2_Timer(); });
    bagla(Timer4, &QTimer::timeout, [](Form24* w) { w->Timer4_Timer(); });
    bagla(Timer5, &QTimer::timeout, [](Form24* w) { w->Timer5_Timer(); });
    bagla(Timer7, &QTimer::timeout, [](Form24* w) { w->Timer7_Timer(); });
    bagla(Timer8, &QTimer::timeout, [](Form24* w) { w->Timer8_Timer(); });
    bagla(Timer11, &QTimer::timeout, [](Form24* w) { w->Timer11_Timer(); });
    bagla(Timer12, &QTimer::timeout, [](Form24* w) { w->Timer12_Timer(); });
    for (int i : {0, 1, 3})
        bagla(Command4[size_t(i)], &QPushButton::clicked, [i](Form24* w) { w->Command4_Click(i); });
    for (int i = 3; i <= 13; ++i)
        bagla(Command1[size_t(i)], &QPushButton::clicked, [i](Form24* w) { w->Command1_Click(i); });
    for (int j = 0; j < 4; ++j)
        bagla(Option1[size_t(j)], &QRadioButton::clicked, [j](Form24* w) { w->Option1_Click(j); });
    for (int i = 0; i < 10; ++i)
        bagla(Command8[size_t(i)], &QPushButton::clicked, [i](Form24* w) { w->Command8_Click(i); });
    // Clicks and mouse moves on hand slots 1 to elSlotu reach eventFilter, which turns them into
    // Image1_MouseDown and Image1_MouseMove.
    for (int i = 1; i <= cards::elSlotu; ++i)
        Image1[size_t(i)]->installEventFilter(this);
}
