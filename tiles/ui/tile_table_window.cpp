// Form20, the tile-table window: its load and its layout. Every control of the window
// is made here; the rack's places 2..40 come with yuklemeayarlari.
#include "tiles/ui/tile_table_window.h"

#include "core/connection_state.h"
#include "core/step_failure.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/drawn_icons.h"
#include "widgets/flat_button.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace
{

using forms::etiket;
using forms::twips;

// Captions of the button column, in order: caption i becomes Flatbutton2[i]. Index 14 is kept as
// titresimDugmesi and 15 as esimEliDugmesi, and index 16 ("Pas") is hidden at load.
const char16_t* const sutunYazilari[17] = {
    u"Başlat",       u"Devam",         u"Davet",       u"Mola",
    u"Yardım",       u"yazboz",        u"Masadan Çık", u"Otomatik Seri Aç",
    u"Oto. Çift Aç", u"Masadan At",    u"Geri Al",     u"Geri Topla",
    u"Renk",         u"Toplantı Modu", u"Titreşim",    u"Eşimin Eli",
    u"Pas"};

// The board's green, as the felt of the table.
const QColor cuha(0x2E, 0x6B, 0x3E);

// A black one-pixel line. A rectangle one pixel wide gives a vertical line, any other gives a
// horizontal one. Mouse events pass through it to the pictures beneath, and callers may restyle it
// afterwards (duzenle turns four lines white).
QFrame* cizgi(QWidget* parent, const QString& ad, const QRect& yer)
{
    auto* f = new QFrame(parent);
    f->setObjectName(ad);
    f->setFrameShape(yer.width() == 1 ? QFrame::VLine : QFrame::HLine);
    f->setGeometry(yer);
    f->setStyleSheet(QStringLiteral("color: black; background: black;"));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

// A hidden outline frame in the given colour, with a transparent middle, drawn over a place or a
// cell. It ignores the mouse so that clicks still reach the picture under it.
QFrame* cerceve(QWidget* parent, const QString& ad, const QString& renk)
{
    auto* f = new QFrame(parent);
    f->setObjectName(ad);
    f->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(renk));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->hide();
    return f;
}

// The type for a caption that must stay on one line of its button: the font given,
// smaller (and at last not bold) while the caption is wider than the room.
QFont sigan(QFont f, const QString& yazi, int genislik)
{
    // The point size drops one step at a time down to 7, then bold is dropped. If the caption is
    // still too wide at 7 points without bold, the loop stops and the caption is left as it is.
    // For the column buttons the room is 1335/15 - 4 = 85 pixels.
    while (QFontMetrics(f).horizontalAdvance(yazi) > genislik) {
        if (f.pointSize() > 7)
            f.setPointSize(f.pointSize() - 1);
        else if (f.bold())
            f.setBold(false);
        else
            break;
    }
    return f;
}

} // namespace

// d refers to the table state, which outlives the window. Everything visible is built by Form_Load
// before the constructor returns.
Form20::Form20(TasMasasiNesnesi& nesne)
    : MasaPenceresi(nesne.durum, nesne.masa(), false), d(nesne.durum)
{
    setObjectName(QStringLiteral("Form20"));
    Form_Load();
}

Form20::~Form20() = default;

void Form20::duzenle()
{
    // Twips divided by 15 give pixels throughout this layout: 13920/15 x 10260/15 is a fixed 928 x
    // 684 window.
    setFixedSize(13920 / 15, 10260 / 15);

    // The board and the pairs area, with their titles and lines: 8295 x 5490 and
    // 2580 x 4230 twips, between the left player's dominoes and the right player's.
    Picture2 = new PictureCanvas(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // The board is 553 x 366 pixels at (49, 48). It ends at x 601, so the pairs area at 603 starts
    // two pixels to its right.
    Picture2->setGeometry(49, 48, 8295 / 15, 5490 / 15);
    Picture2->setBackground(cuha);
    Picture2->setMouseTracking(true);
    Picture1 = new PictureCanvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(603, 48, 2580 / 15, 4230 / 15);
    Picture1->setBackground(cuha);
    Picture1->setMouseTracking(true);
    const char16_t* basliklar[2] = {u"Seri Açma Alanı", u"Çift Açma Alanı"};
    // The board's title starts clear of the top left discard pile.
    Label1[0] = etiket(this, QStringLiteral("Label1_0"), QString::fromUtf16(basliklar[0]),
                       QRect(Picture2->x() + 8, 30, 190, 16));
    Label1[1] = etiket(this, QStringLiteral("Label1_1"), QString::fromUtf16(basliklar[1]),
                       QRect(Picture1->x(), 30, Picture1->width(), 16));
    // Connects one picture's mouse signals to a pair of handlers. Pixel positions are multiplied
    // by 15, so the handlers get twips of the picture: a press at pixel (10, 4) arrives as (150,
    // 60). Each call runs inside guarded.
    auto fare = [this](PictureCanvas* alan, void (Form20::*basti)(Qt::MouseButton, int, int),
                       void (Form20::*gezdi)(int, int)) {
        connect(alan, &PictureCanvas::mouseDown, this, [this, basti](Qt::MouseButton b, QPoint p) {
            guarded([&] { (this->*basti)(b, p.x() * 15, p.y() * 15); });
        });
        connect(alan, &PictureCanvas::mouseMove, this, [this, gezdi](QPoint p) {
            guarded([&] { (this->*gezdi)(p.x() * 15, p.y() * 15); });
        });
    };
    fare(Picture2, &Form20::Picture2_MouseDown, &Form20::Picture2_MouseMove);
    fare(Picture1, &Form20::Picture1_MouseDown, &Form20::Picture1_MouseMove);
    // The cursors over the cells: 320 x 430 and 315 x 435 twips.
    const QSize imlecler[2] = {{320 / 15, 430 / 15}, {315 / 15, 435 / 15}};
    // The cursors are children of their pictures, so they move in picture coordinates. The 2-pixel
    // border that cerceve sets is replaced by a 1-pixel one. The sizes come to 21 x 28 and 21 x 29
    // pixels.
    for (int i = 0; i < 2; ++i) {
        Shape4[size_t(i)] = cerceve(i == 0 ? Picture2 : Picture1,
                                    QStringLiteral("Shape4_%1").arg(i), QStringLiteral("#FFFFFF"));
        Shape4[size_t(i)]->setStyleSheet(
            QStringLiteral("QFrame { border: 1px solid #FFFFFF; background: transparent; }"));
        Shape4[size_t(i)]->resize(imlecler[i]);
    }
    const QRect tahta = Picture2->geometry(), ciftler = Picture1->geometry();
    Line1 = cizgi(this, QStringLiteral("Line1"), QRect(112, 445, 602, 1));
    // 4125/15 = 275 pixels from the board's left edge, about its middle (553 / 2 ≈ 276).
    Line2 = cizgi(this, QStringLiteral("Line2"), QRect(tahta.x() + 4125 / 15, 48, 1, tahta.height()));
    Line3 = cizgi(this, QStringLiteral("Line3"), QRect(ciftler.x() - 1, 48, 1, ciftler.height()));
    // The pair columns' dividers stand in the 10-twip gaps between the columns; the
    // last line is the area's right edge.
    for (int k = 0; k < 4; ++k)
        Line4[size_t(k)] = cizgi(
            this, QStringLiteral("Line4_%1").arg(k),
            QRect(k < 3 ? ciftler.x() + ((k + 1) * 640 - 5) / 15 : ciftler.right() + 1, 48, 1,
                  ciftler.height()));
    // Only the board's divider and the three column dividers turn white. Line1, Line3 and the
    // pairs area's right edge stay black.
    for (QFrame* l : {Line2, Line4[0], Line4[1], Line4[2]})
        l->setStyleSheet(QStringLiteral("color: white; background: white;"));

    // The score frame over the board.
    puanCercevesi->setObjectName(QStringLiteral("Frame1"));
    // The score frame's children are placed in the frame's own coordinates. The totals caption is
    // found by its object name, and the four totals follow it 100 pixels apart from x 130.
    puanCercevesi->setGeometry(62, 40, 556, 330);
    ListView2->setGeometry(8, 20, 540, 260);
    findChild<QLabel*>(QStringLiteral("toplamlarBasligi"))->setGeometry(8, 290, 80, 18);
    for (int k = 0; k < 4; ++k)
        Label10[size_t(k)]->setGeometry(130 + k * 100, 290, 95, 18);
    // The "x" button closes the score frame through Command6_Click(0).
    Command6_0 = new QPushButton(QStringLiteral("x"), puanCercevesi);
    Command6_0->setObjectName(QStringLiteral("Command6_0"));
    Command6_0->setGeometry(530, 2, 20, 16);
    connect(Command6_0, &QPushButton::clicked, this,
            [this] { guarded([&] { Command6_Click(0); }); });

    // Seat labels: the side ones are centred on the height of 248 pixels.
    oyuncu[0]->move(360, 424);
    oyuncu[1]->move(796, 180);
    oyuncu[2]->move(360, 4);
    oyuncu[3]->move(12, 180);
    // Indexed like Label11 by screen position: bottom, right, top, left.
    const QRect acmaYerleri[4] = {
        {2, 452, 66, 16}, {776, 312, 56, 16}, {440, 6, 90, 16}, {2, 330, 46, 16}};
    for (size_t p = 0; p < Label11.size(); ++p)
        Label11[p] = etiket(this, QStringLiteral("Label11_%1").arg(p), QStringLiteral("Açmadı"),
                            acmaYerleri[p]);

    // The rack: place 1 and the three piles are part of the layout.
    auto yer = [this](int k, const QRect& r) { rafYeri(k)->setGeometry(r); };
    // The rack places are made on demand by rafYeri, so each yer call below creates its place and
    // then sets its geometry.
    yer(1, QRect(112, 449, 30, 38));
    yer(tiles::yanTasSlotu, QRect(70, 469, 30, 38));
    yer(tiles::atilanSlot, QRect(724, 469, 30, 38));
    yer(tiles::ortaSlot, QRect(664, 340, 30, 38));
    Shape2 = cerceve(this, QStringLiteral("Shape2"), QStringLiteral("#FFD700"));
    Shape3 = cerceve(this, QStringLiteral("Shape3"), QStringLiteral("#FF4040"));
    // This depends on place 41 having been placed just above: Shape3 takes its geometry, 3 pixels
    // larger on every side.
    Shape3->setGeometry(Image1[tiles::yanTasSlotu]->geometry().adjusted(-3, -3, 3, 3));
    Command1 = new FlatButton(QStringLiteral("Geri Bırak"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(2, 496, 66, 22);
    Command1->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });

    // The other piles, the indicator, the pile count, the clock and the turn.
    for (int i = 1; i <= 2; ++i) {
        // Only indexes 1 (right, x 776) and 2 (top left, x 24) are made here; Image3[0] stays
        // null.
        Image3[size_t(i)] = etiket(this, QStringLiteral("Image3_%1").arg(i), QString(),
                                   QRect(i == 1 ? 776 : 24, 6, 30, 38));
        Image3[size_t(i)]->setScaledContents(true);
    }
    Image4 = new TasResmi(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setScaledContents(true);
    Image4->setGeometry(626, 340, 30, 38);
    // The indicator reacts only to the left button, whereas rack places pass any button on to
    // Image1_MouseDown.
    connect(Image4, &TasResmi::basildi, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) guarded([&] { Image4_Click(); });
    });
    // A 14-pixel yellow marker beside the clock, hidden until it blinks.
    Image2 = etiket(this, QStringLiteral("Image2"), QString(), QRect(698, 352, 14, 14));
    Image2->setStyleSheet(QStringLiteral("background: #FFD700; border: 1px solid black;"));
    Image2->hide();
    Label6_8 =
        etiket(this, QStringLiteral("Label6_8"), QStringLiteral("00:00"), QRect(716, 350, 56, 18));
    Label6_8->setStyleSheet(QStringLiteral("color: white; font: bold;"));
    Label8 = etiket(this, QStringLiteral("Label8"), QStringLiteral("Taş Toplam :  "),
                    QRect(620, 384, 110, 16));
    // The centre pile's count stays blank until the rack is drawn.
    Label4 = etiket(this, QStringLiteral("Label4"), QString(), QRect(730, 384, 44, 16));

    Label3 = etiket(this, QStringLiteral("Label3"), QStringLiteral("Sıra Sizde"),
                    QRect(620, 404, 156, 20));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: red; font: bold;"));
    Label3->hide();

    // The points box of "Puan Hesapla", shown in front of the board when asked.
    Image9 = etiket(this, QStringLiteral("Image9"), QString(), QRect(556, 418, 60, 24));
    Image9->setStyleSheet(QStringLiteral("background: #FFFFE0; border: 1px solid #806020;"));
    Image9->hide();
    Label13 = etiket(this, QStringLiteral("Label13"), QString(), QRect(556, 418, 60, 24));
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setStyleSheet(QStringLiteral("color: black; font: bold;"));
    Label13->hide();

    // The pot.
    Image10 = etiket(this, QStringLiteral("Image10"), QString(), QRect(782, 332, 24, 24));
    // The pot picture, a round brown badge, and its "Pot : 0" caption are both hidden at load.
    Image10->setToolTip(QStringLiteral("Çanak"));
    Image10->setStyleSheet(
        QStringLiteral("background: #C89030; border: 2px solid #704010; border-radius: 12px;"));
    Image10->hide();
    Label14 =
        etiket(this, QStringLiteral("Label14"), QStringLiteral("Pot : 0"), QRect(776, 358, 56, 16));
    Label14->hide();

    // The other players' dominoes face down: element 0 of each is part of the layout,
    // the rest come with the domino rack.
    for (int k = 0; k < 7; ++k) {
        // Each index k adds one face-down domino to each of three rows, 25 pixels apart. The right
        // column runs down from y 131 at x 776, the top row runs right from x 260, and the left
        // column runs down at x 32. All of them start hidden.
        Image5[size_t(k)] = etiket(this, QStringLiteral("Image5_%1").arg(k), QString(),
                                   QRect(776, 131 + 25 * k, 17, 25));
        Image6[size_t(k)] = etiket(this, QStringLiteral("Image6_%1").arg(k), QString(),
                                   QRect(260 + 25 * k, 30, 25, 17));
        Image8[size_t(k)] = etiket(this, QStringLiteral("Image8_%1").arg(k), QString(),
                                   QRect(32, 131 + 25 * k, 17, 25));
        for (QLabel* l : {Image5[size_t(k)], Image6[size_t(k)], Image8[size_t(k)]}) {
            l->setScaledContents(true);
            l->hide();
        }
    }

    // A hidden list, never placed, that holds the domino move log.
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();

    // A centred notice in the middle of the board, hidden until shown.
    Label2 = etiket(this, QStringLiteral("Label2"), QString(), QRect(180, 190, 400, 24));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("background: #FFFFE0; color: black; font: bold;"));
    Label2->hide();

    // The settings labels at the bottom left, top to bottom, and "Masa Ayarları".
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(0, 8040, 1545, 2190));
    // One design caption for each Label5 index, from 0 to 9. The last two both start as "Ceza: 0".
    static const char16_t* const tasarim[10] = {
        u"Herkes Kendine", u"11 El",     u"1. El",  u"İzleyici Açık", u"Sohbet Açık",
        u"Yeni Masa",      u"101 Oyunu", u"Cezalı", u"Ceza: 0",       u"Ceza: 0"};
    // The row order from top to bottom: row j shows Label5[sira[j]]. For example, row 0 is "101
    // Oyunu" (index 6) and row 6 is index 8. Indexes 3 and 4 are never placed, so they stay
    // hidden.
    const int sira[8] = {6, 5, 0, 7, 1, 2, 8, 9};
    for (size_t i = 0; i < Label5.size(); ++i) {
        Label5[i]->setParent(Frame2);
        Label5[i]->setText(QString::fromUtf16(tasarim[i]));
        Label5[i]->hide();
    }
    // Eight rows of 15 pixels fill y 2 to 122. The "Masa Ayarları" button sits just below them at
    // 124.
    for (int j = 0; j < 8; ++j) {
        QLabel* l = Label5[size_t(sira[j])];
        l->setGeometry(4, 2 + j * 15, 96, 15);
        l->show();
    }
    // Label5[8] keeps its row 6 place but is hidden again right after the loop showed it.
    Label5[8]->hide();
    Command6_8 = new QPushButton(QStringLiteral("Masa Ayarları"), Frame2);
    Command6_8->setObjectName(QStringLiteral("Command6_8"));
    Command6_8->setGeometry(2, 124, 98, 20);
    Command6_8->setFont(QFont(QStringLiteral("Tahoma"), 8));
    connect(Command6_8, &QPushButton::clicked, this,
            [this] { guarded([&] { Command6_Click(8); }); });

    // The chat area and the member list.
    Picture3->setGeometry(twips(1560, 8055, 7935, 2190));
    chatweb->setGeometry(twips(0, 0, 7935, 1815));
    Text2->setGeometry(twips(0, 1800, 7575, 330));
    ifadeDugmesi->setGeometry(twips(7560, 1800, 375, 340));
    Command2[1]->setGeometry(twips(7020, 30, 200, 220));
    Command2[0]->setGeometry(twips(7230, 30, 200, 220));
    Command3_2->setGeometry(twips(7440, 30, 200, 220));
    // The three small buttons overlap the top right of chatweb, so they are raised above it to
    // stay visible and clickable.
    for (QPushButton* b : {Command2[0], Command2[1], Command3_2})
        b->raise();
    ListView1->setGeometry(twips(9480, 8055, 2895, 2190));
    ListView1->setColumnWidth(0, 120);

    // The button column down the right edge.
    for (int i = 0; i < 17; ++i) {
        auto* b = new FlatButton(QString::fromUtf16(sutunYazilari[i]), this);
        b->setObjectName(QStringLiteral("Flatbutton2_%1").arg(i));
        b->setGeometry(12480 / 15, 8 + i * 28, 1335 / 15, 25);
        b->setFont(
            sigan(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold), b->text(), b->width() - 4));
        // Each button reports its own index to Flatbutton2_Click, for example 6 for "Masadan Çık".
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton2_Click(i); }); });
        Flatbutton2[size_t(i)] = b;
    }
    titresimDugmesi = Flatbutton2[14];
    esimEliDugmesi = Flatbutton2[15];
    // At design "Başlat", "Devam" and "Titreşim" are disabled, "Pas" is hidden.
    for (int i : {0, 1, 14})
        Flatbutton2[size_t(i)]->setEnabled(false);
    Flatbutton2[16]->hide();

    // Options.
    Check1->setGeometry(12480 / 15, 500, 90, 18);
    Check2 = new QCheckBox(QStringLiteral("Puan Hesapla"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(12480 / 15, 520, 95, 18);
    Check2->hide();
    Check3 = new QCheckBox(QStringLiteral("Oto Oyna"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setGeometry(12480 / 15, 540, 90, 18);
    connect(Check2, &QCheckBox::clicked, this, [this] { guarded([&] { Check2_Click(); }); });
    connect(Check3, &QCheckBox::clicked, this, [this] { guarded([&] { Check3_Click(); }); });
    // The player or bot choice. "Oyuncu" starts checked, and the whole frame stays hidden unless
    // Form_Load finds the bot flag set.
    Frame7 = new QFrame(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setGeometry(12480 / 15, 560, 95, 40);
    const char16_t* secenekler[2] = {u"Oyuncu", u"Bot"};
    for (int i = 0; i < 2; ++i) {
        Option2[size_t(i)] = new QRadioButton(QString::fromUtf16(secenekler[i]), Frame7);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        Option2[size_t(i)]->setGeometry(0, i * 18, 90, 18);
        connect(Option2[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { guarded([&] { Option2_Click(i); }); });
    }
    Option2[0]->setChecked(true);
    Frame7->hide();

    // The treat pictures in the window's corners, above everything else.
    const QSize treat(600 / 15, 600 / 15);
    // Corner order by Image7 index: 0 bottom left, 1 top left, 2 bottom right, 3 top right.
    // Raising them last puts them above every control made before.
    const QPoint koseler[4] = {{0, height() - treat.height()},
                               {0, 0},
                               {width() - treat.width(), height() - treat.height()},
                               {width() - treat.width(), 0}};
    for (size_t i = 0; i < Image7.size(); ++i) {
        Image7[i]->setGeometry(QRect(koseler[i], treat));
        Image7[i]->raise();
    }

    // Makes a named timer with the given interval and runs its handler inside guarded on every
    // timeout. Only Timer10 is started in Form_Load.
    auto zaman = [this](const char* ad, int ms, void (Form20::*tik)()) {
        QTimer* t = forms::zamanlayici(this, QLatin1String(ad), ms);
        connect(t, &QTimer::timeout, this, [this, tik] { guarded([&] { (this->*tik)(); }); });
        return t;
    };
    Timer1 = zaman("Timer1", 2000, &Form20::Timer1_Timer);
    Timer2 = zaman("Timer2", 10000, &Form20::Timer2_Timer);
    Timer4 = zaman("Timer4", 10000, &Form20::Timer4_Timer);
    Timer7 = zaman("Timer7", 1000, &Form20::Timer7_Timer);
    Timer10 = zaman("Timer10", 2000, &Form20::Timer10_Timer);
    Timer12 = zaman("Timer12", 500, &Form20::Timer12_Timer);
    Timer13 = zaman("Timer13", 1000, &Form20::Timer13_Timer);
}

// The returned reference is to the array slot itself, so the new place is stored in Image1 and a
// second call returns the same object. A new place is 30 x 38 pixels with no position set. Its
// presses report k and the button to Image1_MouseDown.
TasResmi* Form20::rafYeri(int k)
{
    TasResmi*& t = Image1[size_t(k)];
    if (t) return t;
    t = new TasResmi(this);
    t->setObjectName(QStringLiteral("Image1_%1").arg(k));
    t->setScaledContents(true);
    t->resize(30, 38);
    connect(t, &TasResmi::basildi, this,
            [this, k](Qt::MouseButton b) { guarded([&] { Image1_MouseDown(k, b); }); });
    return t;
}

void Form20::Form_Load()
{
    // duzenle only positions controls it does not create, such as the score frame, the chat
    // controls, Check1, Image7 and the seat labels. These must already exist, so
    // ortakKontrolleriKur comes first.
    ortakKontrolleriKur();
    duzenle();
    setWindowIcon(drawn::programIcon());
    // Centres the window on its screen's available area. When the window has no screen yet, it
    // keeps its position.
    guarded([&] {
        if (const QScreen* screen = this->screen()) {
            const QRect r = screen->availableGeometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
    });
    d.yuklemeVarsayilanlari();
    // Silent for the first two seconds.
    Check1->setChecked(true);
    Timer10->start();
    masaRenginiAl();
    Form_Paint();
    // The player or bot choice is visible only while the bot flag is set.
    Frame7->setVisible(Module1::state().botbayragi);
    // A window built again on the state of an earlier visit shows that state.
    rafiCiz();
    alanlariCiz();
}
