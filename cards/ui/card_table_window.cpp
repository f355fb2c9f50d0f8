// Form24, the card-table window: its load and its layout.
#include "cards/ui/card_table_window.h"

#include "backgammon/backgammon_panel.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "tables/table_hooks.h"
#include "widgets/drawn_icons.h"
#include "widgets/flat_button.h"
#include "widgets/form_building.h"
#include "widgets/game_pictures.h"
#include "widgets/html_pane.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace
{

using forms::twips;

// The right column's eleven labels by index; Flatbutton1_Click receives the index, and indices 7
// and 8 are kept as titresimDugmesi and esimEliDugmesi.
const char16_t* const sutunYazilari[11] = {
    u"Başlat",      u"Devam",    u"Davet",      u"Mola",       u"Yardım",       u"Puan Tablosu",
    u"Masadan Çık", u"Titreşim", u"Eşimin Eli", u"Masadan At", u"Toplantı Modu"};

// The pointer marker: a small arrow under the hand, pointing up at the card below the
// mouse. It sits between the cards' bottom edge and the table area's lower line, where
// neither a card raised for the bury nor the backgammon board covers it.
QPixmap isaretci()
{
    // 10 by 7 pixels, the size Image4 is given; the tip at (5, 0) points up at the card.
    QPixmap pm(10, 7);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD7, 0x00));
    const QPointF uc[3] = {{5, 0}, {10, 7}, {0, 7}};
    p.drawPolygon(uc, 3);
    return pm;
}

} // namespace

// Form_Load runs inside the constructor, so every control exists once construction returns.
Form24::Form24(KartMasasiNesnesi& nesne)
    : MasaPenceresi(nesne.durum, nesne.masa(), true), d(nesne.durum), nesne_(nesne)
{
    setObjectName(QStringLiteral("Form24"));
    Form_Load();
}

Form24::~Form24() = default;

void Form24::duzenle()
{
    // Twips divided by 15 give pixels: 13005 by 9990 twips is a fixed 867 by 666.
    setFixedSize(13005 / 15, 9990 / 15);

    Picture2 = new PictureCanvas(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(1320, 1080, 8055, 4935));
    Picture2->setBackground(QColor(0xC0, 0xC0, 0xC0));

    // The other seats' backs and the own hand's slots (laid out by Label7_Change).
    const QPixmap dik =
        resimler::kartArkasi().scaled(30, 41, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The side backs are 41 by 30 and the top backs 30 by 41, each scaled from the one card-back
    // picture.
    const QPixmap sag = resimler::kartArkasi(resimler::Yon::Sag)
                            .scaled(41, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPixmap sol = resimler::kartArkasi(resimler::Yon::Sol)
                            .scaled(41, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int i = 1; i <= cards::arkaSayisi; ++i) {
        auto arka = [&](const char* name, const QPixmap& pm) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            l->setPixmap(pm);
            l->resize(pm.size());
            return l;
        };
        Image6[size_t(i)] = arka("Image6", sag);
        Image8[size_t(i)] = arka("Image8", dik);
        Image9[size_t(i)] = arka("Image9", sol);
    }
    for (int i = 1; i <= cards::elSlotu; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image1_%1").arg(i));
        // Each slot starts hidden at 88,440 with 53 by 72 pixels (795 and 1080 twips); its picture
        // and place are set later.
        l->setGeometry(88, 440, 795 / 15, 1080 / 15);
        l->setMouseTracking(true); // moves without a button held move the marker
        l->hide();
        Image1[size_t(i)] = l;
    }
    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(isaretci());
    // The marker sits one pixel under a slot's bottom edge: 440 + 72 + 1 = 513, moved isaretciPayi
    // to the right.
    Image4->setGeometry(88 + isaretciPayi, 440 + 1080 / 15 + 1, 10, 7);
    Image4->hide();

    // The score frame over the table centre.
    puanCercevesi->setObjectName(QStringLiteral("Frame1_2"));
    puanCercevesi->setGeometry(twips(1320, 1080, 8115, 4965));
    ListView2->setGeometry(8, 20, 525, 260);
    // The totals heading and the four Label10 columns share one row under the list, 100 pixels
    // apart from x 130.
    findChild<QLabel*>(QStringLiteral("toplamlarBasligi"))->setGeometry(8, 290, 80, 18);
    for (int k = 0; k < 4; ++k)
        Label10[size_t(k)]->setGeometry(130 + k * 100, 290, 95, 18);
    Command6 = new QPushButton(QStringLiteral("x"), puanCercevesi);
    Command6->setObjectName(QStringLiteral("Command6"));
    Command6->setGeometry(515, 2, 20, 16);
    connect(Command6, &QPushButton::clicked, this, [this] { guarded([&] { Command6_Click(); }); });

    // Seat labels and the seat scores.
    oyuncu[0]->move(4560 / 15, 6360 / 15);
    oyuncu[1]->move(10320 / 15, 2880 / 15);
    oyuncu[2]->move(4800 / 15, 30 / 15);
    oyuncu[3]->move(120 / 15, 2880 / 15);
    // Label11(4), the own backgammon score, belongs to the board frame (below).
    const QRect puanYerleri[4] = {twips(6840, 6360, 1200, 420), twips(10320, 1920, 1200, 420),
                                  twips(4800, 345, 1200, 420), twips(120, 1920, 1200, 420)};
    // Label11 indices 0..3 use the same places; index 4 is set below with the board.
    for (size_t i = 0; i < 4; ++i) {
        Label11[i] = new QLabel(QStringLiteral("Puan: 0"), this);
        Label11[i]->setObjectName(QStringLiteral("Label11_%1").arg(i));
        Label11[i]->setTextFormat(Qt::PlainText);
        Label11[i]->setGeometry(puanYerleri[i]);
    }

    // The user's own-turn notice; oyunkazananelpuan hides it for seat 0.
    Label3 = new QLabel(QStringLiteral("Sira Sizde"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twips(1320, 6000, 8175, 255));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: red; font: bold;"));
    Label3->hide();

    // The settings labels at the bottom left.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(0, 7800, 1455, 2175));
    Command5_8 = new QPushButton(QStringLiteral("Masa Ayarları"), Frame2);
    Command5_8->setObjectName(QStringLiteral("Command5_8"));
    Command5_8->setGeometry(2, 2, 93, 20);
    connect(Command5_8, &QPushButton::clicked, this,
            [this] { guarded([&] { Command5_Click(8); }); });
    // Label5 indices 0..6 take these texts by index; sira lays out indices 6, 5, 0, 1, 2, 3, 4
    // from the top, 16 pixels apart.
    static const char16_t* const tasarim[7] = {u"Herkes Kendine", u"11 El",       u"1. El",
                                               u"İzleyici Açık",  u"Sohbet Açık", u"Yeni Masa",
                                               u"Batak"};
    const int sira[7] = {6, 5, 0, 1, 2, 3, 4}; // top to bottom: game, name, then the rest
    for (int j = 0; j < 7; ++j) {
        QLabel* l = Label5[size_t(sira[j])];
        l->setParent(Frame2);
        l->setText(QString::fromUtf16(tasarim[sira[j]]));
        l->setGeometry(4, 24 + j * 16, 92, 16);
    }
    // Label5 entries from index 7 on are hidden.
    for (size_t i = 7; i < Label5.size(); ++i)
        Label5[i]->hide();

    // The chat area.
    Picture3->setGeometry(twips(1440, 7800, 7335, 2175));
    chatweb->setGeometry(twips(0, 0, 7335, 1815));
    Text2->setGeometry(twips(0, 1800, 6975, 330));
    ifadeDugmesi->setGeometry(twips(6960, 1800, 375, 340));
    Command2[1]->setGeometry(twips(6480, 30, 200, 220));
    Command2[0]->setGeometry(twips(6660, 30, 200, 220));
    Command3_2->setGeometry(twips(6840, 30, 200, 220));
    // Raised so the three small chat buttons draw over chatweb, which overlaps their row.
    for (QPushButton* b : {Command2[0], Command2[1], Command3_2})
        b->raise();

    ListView1->setGeometry(twips(8760, 7800, 2775, 2175));
    ListView1->setColumnWidth(0, 120);

    // The button column down the right edge.
    for (int i = 0; i < 11; ++i) {
        auto* b = new FlatButton(QString::fromUtf16(sutunYazilari[i]), this);
        b->setObjectName(QStringLiteral("Flatbutton1_%1").arg(i));
        b->setGeometry(twips(11640, 120 + i * 450, 1335, 375));
        b->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton1_Click(i); }); });
        Flatbutton1[size_t(i)] = b;
    }
    // The partner's-hand button starts hidden.
    Flatbutton1[8]->hide();
    titresimDugmesi = Flatbutton1[7];
    esimEliDugmesi = Flatbutton1[8];
    Arbutton1 = new FlatButton(QStringLiteral("Yere Göm"), this);
    Arbutton1->setObjectName(QStringLiteral("Arbutton1"));
    Arbutton1->setGeometry(twips(9960, 6000, 1335, 375));
    // The bury button starts hidden.
    Arbutton1->hide();
    connect(Arbutton1, &QPushButton::clicked, this,
            [this] { guarded([&] { Arbutton1_Click(); }); });

    Frame7 = new QFrame(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setGeometry(twips(10200, 0, 1300, 300));
    const char16_t* secenekler[2] = {u"Oyuncu", u"Bot"};
    for (int i = 0; i < 2; ++i) {
        Option2[size_t(i)] = new QRadioButton(QString::fromUtf16(secenekler[i]), Frame7);
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        Option2[size_t(i)]->setGeometry(i * 45, 0, 45, 20);
    }
    Option2[0]->setChecked(true);
    // Each radio button passes its index to Option2_Click: 0 Oyuncu, 1 Bot.
    for (int i = 0; i < 2; ++i)
        connect(Option2[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { guarded([&] { Option2_Click(i); }); });
    // Form_Load decides from botbayragi whether Frame7 shows.
    Frame7->hide();
    Check4 = new QCheckBox(QStringLiteral("Oto Oyna"), this);
    Check4->setObjectName(QStringLiteral("Check4"));
    Check4->setGeometry(twips(11760, 7440, 1200, 255));
    connect(Check4, &QCheckBox::clicked, this, [this] { guarded([&] { Check4_Click(); }); });
    Check1->setGeometry(twips(11760, 9600, 1200, 255));

    if (const auto& tahta = tables::hooks().tavlaTahtasi) {
        // The hook builds the board inside the window and returns its frame together with the
        // user's backgammon score label.
        std::tie(Frame8, Label11[4]) = tahta(tavlaPaneli(), this);
    } else {
        // A run without the backgammon code (no lobby was built): a bare frame and label
        // hold the board's places.
        Frame8 = new QFrame(this);
        Frame8->setObjectName(QStringLiteral("Frame8"));
        Label11[4] = new QLabel(Frame8);
    }
    // Frame8 covers nearly the whole table area and starts hidden.
    Frame8->setGeometry(twips(15, 555, 11415, 7200));
    Frame8->hide();
    // The top seat's name and points mark the backgammon opponent above the frame.
    oyuncu[2]->raise();
    Label11[2]->raise();

    // The treat pictures in the window's corners, above everything else.
    const QSize treat(600 / 15, 600 / 15);
    // Corners run bottom-left, top-left, bottom-right, top-right; setFixedSize above has already
    // fixed width() and height().
    const QPoint koseler[4] = {{0, height() - treat.height()},
                               {0, 0},
                               {width() - treat.width(), height() - treat.height()},
                               {width() - treat.width(), 0}};
    for (size_t i = 0; i < Image7.size(); ++i) {
        Image7[i]->setGeometry(QRect(koseler[i], treat));
        Image7[i]->raise();
    }

    Timer13 = new QTimer(this);
    Timer13->setObjectName(QStringLiteral("Timer13"));
    // A one-second interval; nothing here starts it.
    Timer13->setInterval(1000);

    kartKontrolleri();
}

void Form24::Form_Load()
{
    // The shared controls come first: duzenle moves and reparents ListView2, chatweb, Label5,
    // Label10 and others it does not create.
    ortakKontrolleriKur();
    duzenle();
    setWindowIcon(drawn::programIcon());
    guarded([&] {
        if (const QScreen* screen = this->screen()) {
            const QRect r = screen->availableGeometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
    });
    // Slots 2..elSlotu copy slot 1's cursor.
    for (int i = 2; i <= cards::elSlotu; ++i)
        Image1[size_t(i)]->setCursor(Image1[1]->cursor());
    d.yuklemeVarsayilanlari();
    tavlaPaneli().tavlahazirla();
    Flatbutton1[3]->setEnabled(true);
    masaRenginiAl();
    Form_Paint();
    // The bot option shows only on connections the server marked as a bot.
    Frame7->setVisible(Module1::state().botbayragi);
}

void Form24::paintEvent(QPaintEvent* event)
{
    // The base paints first; the outline drawn over it frames 11520 by 7800 twips, 768 by 520
    // pixels.
    MasaPenceresi::paintEvent(event);
    // The table area's four lines.
    QPainter p(this);
    p.setPen(QColor(0xF0, 0xF0, 0xF0));
    p.drawRect(QRect(0, 0, 11520 / 15, 7800 / 15));
}
