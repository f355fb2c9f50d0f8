// Form1's frame: the toolbar, the user count, the radio volume bar, the bottom links,
// the floor buttons, the timers, and the recolouring that the hall's colours drive.
#include "app/lobby_window.h"

#include "core/step_failure.h"
#include "widgets/click_label.h"
#include "widgets/drawn_icons.h"
#include "widgets/form_building.h"
#include "widgets/win_colour.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

using forms::twips;

QString css(int32_t colour)
{
    return winColour(colour).name();
}

// Sets a style sheet only when it differs: restyling asks for a repaint, and the
// repaint handler recolours.
void restyle(QWidget* w, const QString& sheet)
{
    if (w && w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

QString flatButtonSheet(int32_t back, int32_t text)
{
    return QStringLiteral("QPushButton{background-color:%1;border:1px solid %1;color:%2;"
                          "padding:0px;}"
                          "QPushButton:hover{background-color:%1;color:%2;}"
                          "QPushButton:pressed{background-color:%1;color:%2;}"
                          "QPushButton:disabled{background-color:%1;color:%2;}")
        .arg(css(back), css(text));
}

} // namespace

void Form1::createFrame()
{
    // Toolbar: "Kanallar" wide at the top left, a row of three under it, and a group
    // at the right beside the radio volume bar.
    struct Tool {
        int index;
        const char16_t* caption;
        QRect place;
    };
    const Tool tools[] = {
        {0, u"Kanallar", twips(75, 480, 3465, 255)},
        {1, u"Yeni Masa Aç", twips(75, 765, 1125, 255)},
        {6, u"Desen", twips(1245, 765, 1125, 255)},
        {2, u"Ayarlar", twips(2415, 765, 1125, 255)},
        {3, nullptr, twips(11025, 690, 390, 285)},
        {4, nullptr, twips(11460, 690, 390, 285)},
        {5, u"İstek Hattı", twips(11895, 690, 1500, 285)},
        {7, nullptr, twips(13440, 690, 570, 285)},
    };
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    for (const Tool& t : tools) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Flatbutton1_%1").arg(t.index));
        if (t.caption) b->setText(QString::fromUtf16(t.caption));
        b->setFont(tahoma);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(t.place);
        Flatbutton1[size_t(t.index)] = b;
    }
    Flatbutton1[3]->setIcon(drawn::playIcon());
    Flatbutton1[4]->setIcon(drawn::stopIcon());
    Flatbutton1[7]->setIcon(drawn::radioIcon());

    Label2 = new QLabel(QStringLiteral("? Oyuncu-? Op"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(tahoma);
    Label2->setGeometry(twips(11040, 70, 3000, 240));

    // WebBrowser2, the radio page (11000,320; 3100 by 330), is the radio's pane and is
    // put in its place by the code that builds the web panes.

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(twips(10800, 120, 135, 855));

    // The black link bar along the bottom; left to right 0..4, 7, 5, 6.
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twips(0, 9950, 14175, 290));
    Frame2->setStyleSheet(QStringLiteral("QFrame#Frame2{background-color:#000000;}"));
    static constexpr const char16_t* links[8] = {
        u"[Salon Kiralama]",   u"[Gold Üyelik]", u"[Üye Resim Ekle]", u"[Arkadaşım Nerede]",
        u"[Şifre Değiştirme]", u"[Menü(Özel)]",  u"[Çıkış]",          u"[Nick Değiştir]"};
    static constexpr int order[8] = {0, 1, 2, 3, 4, 7, 5, 6};
    const int slot = 14175 / 8;
    for (int k = 0; k < 8; ++k) {
        const int i = order[k];
        auto* l = new ClickLabel(QString::fromUtf16(links[i]), Frame2);
        l->setObjectName(QStringLiteral("Label5_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(tahoma);
        l->setCursor(Qt::PointingHandCursor);
        l->setGeometry(twips(k * slot + 15, 15, slot - 30, 260));
        l->setStyleSheet(QStringLiteral("QLabel{color:#ffffff;border:1px solid #808080;}"));
        Label5[size_t(i)] = l;
    }

    // The floor buttons' bar, hidden.
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(twips(0, 0, 3600, 375));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QStringLiteral("%1.Kat").arg(i + 1), Frame3);
        b->setObjectName(QStringLiteral("ARButton3_%1").arg(i));
        b->setFont(tahoma);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(twips(30 + i * 885, 45, 855, 285));
        ARButton3[size_t(i)] = b;
    }
    Frame3->hide();

    Timer9 = new QTimer(this);
    Timer9->setObjectName(QStringLiteral("Timer9"));
    Timer9->setInterval(60000);
    connect(Timer9, &QTimer::timeout, this, &Form1::Timer9_Timer);
}

void Form1::setBackColor(int32_t colour)
{
    BackColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, winColour(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

void Form1::tuslariboya(int mode, int32_t colour)
{
    if (mode == 1) {
        // The toolbar takes the window's own colour; the bars and the floor buttons the
        // given one. The volume bar is always red on black.
        boyalar.dugmeZemin = BackColor;
        boyalar.cubukZemin = colour;
    } else if (mode == 2) {
        boyalar.dugmeYazi = colour;
        boyalar.linkYazi = colour;
    } else {
        return;
    }
    const QString toolbar = flatButtonSheet(boyalar.dugmeZemin, boyalar.dugmeYazi);
    for (QPushButton* b : Flatbutton1)
        restyle(b, toolbar);
    if (boyalar.cubukZemin >= 0) {
        restyle(Frame2,
                QStringLiteral("QFrame#Frame2{background-color:%1;}").arg(css(boyalar.cubukZemin)));
        restyle(Frame3,
                QStringLiteral("QFrame#Frame3{background-color:%1;}").arg(css(boyalar.cubukZemin)));
        const QString floor = flatButtonSheet(boyalar.cubukZemin, 0);
        for (QPushButton* b : ARButton3)
            restyle(b, floor);
    }
    restyle(ProgressBar1, QStringLiteral("QProgressBar{background-color:#000000;border:0px;}"
                                         "QProgressBar::chunk{background-color:#ff0000;}"));
    const QString link =
        QStringLiteral("QLabel{color:%1;border:1px solid #808080;}").arg(css(boyalar.linkYazi));
    for (QLabel* l : Label5)
        restyle(l, link);
}

void Form1::Form_Paint()
{
    tuslariboya(1, BackColor);
}

void Form1::paintEvent(QPaintEvent*)
{
    guarded([&] { Form_Paint(); });
}
