// Form13, the start-up splash.
#include "app/splash_window.h"

#include "app/login_window.h"
#include "core/program_end.h"
#include "core/step_failure.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"
#include "widgets/win_colour.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace {

// The one splash pointer. The constructor sets it, and the destructor clears it only while it
// still points at the window being destroyed.
Form13* theSplash = nullptr;
using forms::px;
constexpr int32_t background = 0xF0CAA6;

} // namespace

Form13* splashWindow() { return theSplash; }

// The window flags make it a tool window that has a title bar and a close button, with no other
// frame buttons.
Form13::Form13(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(programTitle);
    setFixedSize(px(3735), px(615));

    Label1 = new QLabel(QStringLiteral("Oyun yükleniyor ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Tahoma"), 12);
    font.setBold(true);
    Label1->setFont(font);
    // The label takes the top 360 units and the bar the bottom 255, which together fill the
    // 615-unit height.
    Label1->setGeometry(0, 0, px(3735), px(360));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(0, px(360), px(3735), px(255));

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(300);
    connect(Timer2, &QTimer::timeout, this, [this] { guarded([&] { Timer2_Timer(); }); });

    // The pointer is set before Form_Load runs, so splashWindow() already finds this window during
    // start-up.
    theSplash = this;
    Form_Load();
}

Form13::~Form13()
{
    if (theSplash == this)
        theSplash = nullptr;
}

void Form13::Form_Load()
{
    guarded([&] {
        if (const QScreen* screen = this->screen()) {
            const QRect s = screen->geometry();
            // The window is centred horizontally, but its top edge sits at the screen's vertical
            // middle rather than being centred.
            move(s.x() + (s.width() - width()) / 2, s.y() + s.height() / 2);
        }
    });
    adim_ = 0;
    bilerekkapat_ = false;
    Timer2->start(); // its ticks run once the start-up handler has returned
}

void Form13::Timer2_Timer()
{
    // The check comes before the counter moves. On the sixth tick adim_ is 5, so the timer stops
    // and the login window opens. A failure there still lets the counter and bar advance.
    guarded([&] {
        if (adim_ >= 5) {
            Timer2->stop();
            loginWindow()->ac();
        }
    });
    // The counter stops at 6. If the timer ever restarts, the first check stops it again at once.
    if (adim_ < 6)
        ++adim_;
    // The bar gains 5 per tick, so it stands at 30 of 100 when the timer stops.
    ProgressBar1->setValue(std::min(ProgressBar1->maximum(), ProgressBar1->value() + 5));
    static const QString dots[3] = {QStringLiteral("Oyun yükleniyor."), QStringLiteral("Oyun yükleniyor.."),
                                    QStringLiteral("Oyun yükleniyor...")};
    if (adim_ >= 1)
        Label1->setText(dots[(adim_ - 1) % 3]);
}

void Form13::benikapat()
{
    // The flag must be set before close(), because closeEvent's Form_Unload reads it to decide
    // whether the program ends.
    bilerekkapat_ = true;
    close();
}

void Form13::closeEvent(QCloseEvent* event)
{
    // Every close is accepted. What happens next depends only on the flag.
    event->accept();
    Form_Unload();
}

void Form13::Form_Unload()
{
    if (!bilerekkapat_)
        Module1::programiSonlandir();
}

void Form13::paintEvent(QPaintEvent*)
{
    // A soft vertical wash of the window's colour with a thin darker rim.
    QPainter p(this);
    const QColor base = winColour(background);
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, base.lighter(118));
    wash.setColorAt(1, base.darker(108));
    p.fillRect(rect(), wash);
    p.setPen(base.darker(150));
    // The rectangle is shrunk by one pixel so the rim's right and bottom lines fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
