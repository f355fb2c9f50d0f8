// Form20, the tile-table window: its load and its layout.
#include "tiles/ui/tile_table_window.h"

#include "chat/ui/chat_widgets.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "core/ui/drawn_icons.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

namespace
{

using chatui::twips;

const char16_t* const sutunYazilari[17] = {
    u"Başlat",       u"Devam",         u"Davet",       u"Mola",
    u"Yardım",       u"yazboz",        u"Masadan Çık", u"Otomatik Seri Aç",
    u"Oto. Çift Aç", u"Masadan At",    u"Geri Al",     u"Geri Topla",
    u"Renk",         u"Toplantı Modu", u"Titreşim",    u"Eşimin Eli",
    u"Pas"};

} // namespace

Form20::Form20(TasMasasiNesnesi& nesne)
    : MasaPenceresi(nesne.durum, nesne.masa(), false), d(nesne.durum)
{
    setObjectName(QStringLiteral("Form20"));
    Form_Load();
}

Form20::~Form20() = default;

void Form20::duzenle()
{
    setFixedSize(13920 / 15, 10260 / 15);

    Picture2 = new PictureCanvas(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(80, 56, 560, 300);
    Picture2->setBackground(QColor(0x2E, 0x6B, 0x3E));
    Picture1 = new PictureCanvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(648, 56, 120, 300);
    Picture1->setBackground(QColor(0x2E, 0x6B, 0x3E));
    const char16_t* basliklar[2] = {u"Seri Açma Alanı", u"Çift Açma Alanı"};
    for (int i = 0; i < 2; ++i) {
        Label1[size_t(i)] = new QLabel(QString::fromUtf16(basliklar[i]), this);
        Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)]->setGeometry(i == 0 ? 80 : 648, 38, 200, 16);
    }

    // The score frame over the board.
    puanCercevesi->setObjectName(QStringLiteral("Frame1"));
    puanCercevesi->setGeometry(80, 40, 560, 330);
    ListView2->setGeometry(8, 20, 544, 260);
    findChild<QLabel*>(QStringLiteral("toplamlarBasligi"))->setGeometry(8, 290, 80, 18);
    for (int k = 0; k < 4; ++k)
        Label10[size_t(k)]->setGeometry(130 + k * 100, 290, 95, 18);

    // Seat labels: the side ones are centred on the height of 248 pixels.
    oyuncu[0]->move(360, 424);
    oyuncu[1]->move(776, 180);
    oyuncu[2]->move(360, 4);
    oyuncu[3]->move(40, 180);

    Label3 = new QLabel(QStringLiteral("Sıra Sizde"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(330, 400, 200, 20);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral("color: red; font: bold;"));
    Label3->hide();

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(180, 190, 400, 24);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setStyleSheet(QStringLiteral("background: #FFFFE0; color: black; font: bold;"));
    Label2->hide();

    Label14 = new QLabel(QStringLiteral("Pot : 0"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setTextFormat(Qt::PlainText);
    Label14->setGeometry(650, 370, 120, 16);
    Label14->hide();

    // The settings labels at the bottom left, top to bottom.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(0, 8040, 1545, 2190));
    static const char16_t* const tasarim[10] = {
        u"Herkes Kendine", u"11 El",     u"1. El",  u"İzleyici Açık", u"Sohbet Açık",
        u"Yeni Masa",      u"101 Oyunu", u"Cezalı", u"Ceza: 0",       u"Ceza: 0"};
    const int sira[8] = {6, 5, 0, 7, 1, 2, 8, 9};
    for (size_t i = 0; i < Label5.size(); ++i) {
        Label5[i]->setParent(Frame2);
        Label5[i]->setText(QString::fromUtf16(tasarim[i]));
        Label5[i]->hide();
    }
    for (int j = 0; j < 8; ++j) {
        QLabel* l = Label5[size_t(sira[j])];
        l->setGeometry(4, 4 + j * 17, 96, 16);
        l->show();
    }
    Label5[8]->hide();

    // The chat area and the member list.
    Picture3->setGeometry(twips(1560, 8040, 7935, 2190));
    chatweb->setGeometry(twips(0, 0, 7935, 1815));
    Text2->setGeometry(twips(0, 1800, 7575, 330));
    ifadeDugmesi->setGeometry(twips(7560, 1800, 375, 340));
    Command2[1]->setGeometry(twips(7020, 30, 200, 220));
    Command2[0]->setGeometry(twips(7230, 30, 200, 220));
    Command3_2->setGeometry(twips(7440, 30, 200, 220));
    for (QPushButton* b : {Command2[0], Command2[1], Command3_2})
        b->raise();
    ListView1->setGeometry(twips(9480, 8055, 2895, 2190));
    ListView1->setColumnWidth(0, 120);

    // The button column down the right edge.
    for (int i = 0; i < 17; ++i) {
        auto* b = new FlatButton(QString::fromUtf16(sutunYazilari[i]), this);
        b->setObjectName(QStringLiteral("Flatbutton2_%1").arg(i));
        b->setGeometry(12480 / 15, 8 + i * 28, 1335 / 15, 25);
        b->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton2_Click(i); }); });
        Flatbutton2[size_t(i)] = b;
    }
    titresimDugmesi = Flatbutton2[14];
    esimEliDugmesi = Flatbutton2[15];
    Flatbutton2[14]->setEnabled(false);
    Flatbutton2[15]->hide();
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
    const QPoint koseler[4] = {{0, height() - treat.height()},
                               {0, 0},
                               {width() - treat.width(), height() - treat.height()},
                               {width() - treat.width(), 0}};
    for (size_t i = 0; i < Image7.size(); ++i) {
        Image7[i]->setGeometry(QRect(koseler[i], treat));
        Image7[i]->raise();
    }

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1_Timer(); }); });
    Timer10 = new QTimer(this);
    Timer10->setObjectName(QStringLiteral("Timer10"));
    Timer10->setInterval(2000);
    connect(Timer10, &QTimer::timeout, this, [this] { guarded([&] { Timer10_Timer(); }); });
}

void Form20::Form_Load()
{
    ortakKontrolleriKur();
    duzenle();
    setWindowIcon(drawn::programIcon());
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
    Frame7->setVisible(Module1::state().botbayragi);
}
