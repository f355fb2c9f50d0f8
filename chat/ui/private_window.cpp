// Form10, the private-message window: its controls and layout, activation, closing and
// the conversation pane's upkeep.
#include "chat/ui/private_window.h"

#include "chat/chat_hooks.h"
#include "chat/private_messages.h"
#include "chat/ui/private_registry.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "widgets/click_label.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/web_pane.h"
#include "widgets/win_colour.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using forms::dugme;
using forms::twips;
using forms::zamanlayici;

namespace
{

// The design's colour, until the lobby's replaces it.
const QColor turuncu(255, 128, 0);

// Builds a plain-text Tahoma label placed at the given rectangle, 8.25 points by default.
QLabel* etiket(QWidget* parent, const QString& name, const QString& text, const QRect& place,
               double points = 8.25, bool kalin = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Plain text keeps a nick or title from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(kalin);
    l->setFont(font);
    l->setGeometry(place);
    return l;
}

// The gold members' mark: a gold medal with a star.
QPixmap goldResmi()
{
    // A 32x38 transparent picture: two ribbon tabs at the top, a gradient medal below them, and a
    // star on the medal.
    QPixmap p(32, 38);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 30, 30));
    g.drawPolygon(QPolygon({{8, 0}, {14, 0}, {16, 12}, {10, 12}}));
    g.drawPolygon(QPolygon({{18, 0}, {24, 0}, {22, 12}, {16, 12}}));
    QRadialGradient grad(QPointF(13, 20), 14);
    grad.setColorAt(0, QColor(255, 236, 140));
    grad.setColorAt(1, QColor(200, 150, 20));
    g.setBrush(grad);
    g.setPen(QPen(QColor(150, 100, 0), 1.5));
    g.drawEllipse(QRectF(3, 10, 26, 26));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 250, 220));
    QPolygonF yildiz;
    // There are ten points, alternating radius 9 and radius 4, starting straight up and stepping
    // 36 degrees; i=0 gives (16, 14) and i=1 gives about (18.4, 19.8).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 4.0 : 9.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        yildiz << QPointF(16 + r * std::cos(a), 23 + r * std::sin(a));
    }
    g.drawPolygon(yildiz);
    return p;
}

// The profile picture box: a small figure on a card.
QPixmap profilResmi()
{
    // A 16x16 card holding a head circle and a shoulder chord.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(40, 60, 120));
    g.setBrush(QColor(230, 236, 250));
    g.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 60, 120));
    g.drawEllipse(QRectF(5, 2.5, 6, 6));
    // Qt's angles are in sixteenths of a degree, so 180*16 draws the upper half of the ellipse.
    g.drawChord(QRectF(2.5, 9, 11, 10), 0, 180 * 16);
    return p;
}

} // namespace

Form10::Form10(std::shared_ptr<OzelDurum> d)
    : QWidget(nullptr), durum(*d), durumSahibi_(std::move(d))
{
    setObjectName(QStringLiteral("Form10"));
    // Closing deletes the window, which emits destroyed for the registry's handler.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form10"));
    // Fixed size, a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // 4575 and 6705 divided by 15 give a fixed 305 by 447.
    setFixedSize(4575 / 15, 6705 / 15);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // Orange until lobiRenginiAl copies the lobby's colour.
    pal.setColor(QPalette::Window, turuncu);
    setPalette(pal);
    // The controls must exist before baglantilariKur connects them.
    kontrolleriKur();
    baglantilariKur();
    Label2->setText(QString::number(durum.numara));
    // The conversation pane loads its empty page as the window loads.
    paneliYukle();
}

Form10::~Form10() = default;

void Form10::kontrolleriKur()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twips(40, 60, 2200, 2030));
    Frame1->setAutoFillBackground(true);
    Frame1->setStyleSheet(QStringLiteral("QFrame#Frame1 { background: white; }"));
    WebBrowser1 = new WebPane(Frame1);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(twips(0, 80, 1815, 1875));
    Image2 = etiket(Frame1, QStringLiteral("Image2"), {}, twips(1920, 120, 195, 240));
    Image3 = etiket(Frame1, QStringLiteral("Image3"), {}, twips(1880, 480, 255, 240));
    Image4 = etiket(Frame1, QStringLiteral("Image4"), {}, twips(1880, 840, 255, 240));
    // The gold mark starts hidden; basligiYaz shows it.
    Image1 = etiket(Frame1, QStringLiteral("Image1"), {}, twips(1770, 1440, 480, 570));
    Image1->setPixmap(goldResmi());
    // Image4 is left visible.
    for (QLabel* l : {Image1, Image2, Image3})
        l->hide();

    // Five caption rows at fixed tops down the right-hand side.
    static const char16_t* satirlar[] = {u"Puan :", u"Oynadığı :", u"Kazandığı :", u"Kaybettiği :",
                                         u"Yarım Bıraktığı :"};
    static constexpr int tepeler[] = {20, 220, 440, 650, 850};
    for (int i = 0; i < 5; ++i)
        Label4[size_t(i)] =
            etiket(this, QStringLiteral("Label4_%1").arg(i), QString::fromUtf16(satirlar[i]),
                   twips(2340, tepeler[i], 1815, 195));
    // Label4[5] is filled by the registry with the peer's rank text, and Label4[6] with the
    // optional title, centred in white.
    Label4[5] = etiket(this, QStringLiteral("Label4_5"), {}, twips(2340, 1080, 1815, 195));
    Label4[6] = etiket(this, QStringLiteral("Label4_6"), {}, twips(2340, 1320, 1575, 195));
    Label4[6]->setAlignment(Qt::AlignCenter);
    Label4[6]->setStyleSheet(QStringLiteral("color: white;"));

    // Rows: points, played, won, then lost in the row "Kaybettiği :" and unfinished in
    // the row "Yarım Bıraktığı :".
    const QRect yerler[5] = {twips(3840, 20, 615, 195), twips(3840, 220, 615, 195),
                             twips(3840, 440, 615, 195), twips(3840, 850, 615, 195),
                             twips(3120, 650, 1335, 195)};
    for (int i = 0; i < 5; ++i) {
        // Each value starts at "0", right-aligned against its caption.
        Label5[size_t(i)] =
            etiket(this, QStringLiteral("Label5_%1").arg(i), QStringLiteral("0"), yerler[i]);
        Label5[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Label5[5] is larger and bold, and holds attribute 16.
    Label5[5] = etiket(this, QStringLiteral("Label5_5"), QStringLiteral("0"),
                       twips(4200, 1080, 255, 255), 9.75, true);
    Label5[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < 2; ++i) {
        // Two click boxes sit side by side at x 3960 and 4200; only the second gets the profile
        // picture and a hand cursor.
        auto* p = new ClickLabel(this);
        p->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        p->setGeometry(twips(3960 + 240 * i, 1380, 240, 240));
        p->setAutoFillBackground(true);
        Picture1[size_t(i)] = p;
    }
    Picture1[1]->setPixmap(profilResmi());
    Picture1[1]->setCursor(Qt::PointingHandCursor);

    Command6[0] = dugme(this, QStringLiteral("Command6_0"), ozel::gozardiEt, {},
                        twips(2320, 1650, 1100, 255));
    Command6[1] =
        dugme(this, QStringLiteral("Command6_1"), ozel::izinVer, {}, twips(3420, 1650, 1040, 255));
    // The permission button starts disabled until a button rule enables it.
    Command6[1]->setEnabled(false);
    Command2 = dugme(this, QStringLiteral("Command2"), QStringLiteral("Titreşim"), {},
                     twips(2340, 1920, 2130, 255));

    chatweb = new HtmlPane(this);
    chatweb->setObjectName(QStringLiteral("chatweb"));
    chatweb->setGeometry(twips(45, 2175, 4440, 4080));
    Command3 = dugme(this, QStringLiteral("Command3"), QStringLiteral("x"),
                     QStringLiteral("Temizle"), twips(3960, 2280, 220, 220));
    Command4 = dugme(this, QStringLiteral("Command4"), QStringLiteral("ş"),
                     QStringLiteral("Şikayet Et"), twips(3960, 2520, 220, 220));
    Command5[0] = dugme(this, QStringLiteral("Command5_0"), QStringLiteral("k"),
                        QStringLiteral("Kaydet"), twips(3960, 2760, 220, 220));
    Command7 = dugme(this, QStringLiteral("Command7"), QStringLiteral("i"),
                     QStringLiteral("İşlem Yap"), twips(3960, 3000, 220, 220));
    // These small buttons lie inside chatweb's rectangle and are kept above it.
    for (QPushButton* b : {Command3, Command4, Command5[0], Command7})
        b->raise();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(80, 6320, 4050, 315));
    Text1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    Text1->setValidator(new forms::YazmaSiniri(Text1));
    // The filter catches Escape and mouse presses on the input.
    Text1->installEventFilter(this);
    Command1 = dugme(this, QStringLiteral("Command1"), QStringLiteral(":)"), {},
                     twips(4170, 6330, 330, 330));

    // These labels are hidden data holders: the registry reads Label1 as the peer's nick and shows
    // the number in Label2, the title in Label3 and the id in Label6.
    Label1 = etiket(this, QStringLiteral("Label1"), {}, {});
    Label2 = etiket(this, QStringLiteral("Label2"), {}, {});
    Label3 = etiket(this, QStringLiteral("Label3"), {}, {}, 8.25, true);
    Label6 = etiket(this, QStringLiteral("Label6"), {}, {});
    for (QLabel* l : {Label1, Label2, Label3, Label6})
        l->hide();

    // Only Timer1 starts here; this file never starts Timer3 and only stops it on activity.
    Timer1 = zamanlayici(this, QStringLiteral("Timer1"), 3000);
    Timer2 = zamanlayici(this, QStringLiteral("Timer2"), 200);
    Timer3 = zamanlayici(this, QStringLiteral("Timer3"), 500);
    // The shake moves as fast as a step a few milliseconds allows.
    sarsinti = zamanlayici(this, QStringLiteral("sarsinti"), 5);
    Timer1->start();
}

void Form10::baglantilariKur()
{
    // Each button handler runs inside guarded, like every other slot here.
    auto tikla = [this](QPushButton* b, auto handler) {
        connect(b, &QPushButton::clicked, this, [handler] { guarded([&] { handler(); }); });
    };
    tikla(Command1, [this] { Command1_Click(); });
    tikla(Command2, [this] { Command2_Click(); });
    tikla(Command3, [this] { Command3_Click(); });
    tikla(Command4, [this] { Command4_Click(); });
    tikla(Command5[0], [this] { Command5_Click(0); });
    tikla(Command6[0], [this] { Command6_Click(0); });
    tikla(Command6[1], [this] { Command6_Click(1); });
    tikla(Command7, [this] { Command7_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(Picture1[size_t(i)], &ClickLabel::clicked, this,
                [this, i] { guarded([&] { Picture1_Click(i); }); });
        Picture1[size_t(i)]->installEventFilter(this);
    }
    connect(Text1, &QLineEdit::textChanged, this, [this] { guarded([&] { Text1_Change(); }); });
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { guarded([&] { Text1_KeyDown(Qt::Key_Return); }); });
    connect(chatweb, &HtmlPane::wordDoubleClicked, this, [this](const QString& word) {
        // A double-clicked word is appended after a space: "hi" plus "ok" gives "hi ok", and an
        // empty input gives " ok".
        guarded([&] { Text1->setText(Text1->text() + u' ' + word); });
    });
    connect(Timer1, &QTimer::timeout, this, [this] { guarded([&] { Timer1_Timer(); }); });
    connect(Timer2, &QTimer::timeout, this, [this] { guarded([&] { Timer2_Timer(); }); });
    connect(sarsinti, &QTimer::timeout, this, [this] { guarded([&] { titresimAdimi(); }); });
}

// ---- Activation and closing --------------------------------------------------------------

void Form10::changeEvent(QEvent* event)
{
    // The base handler runs first, so the activation state is already current.
    QWidget::changeEvent(event);
    guarded([&] {
        if (event->type() == QEvent::ActivationChange) {
            // aktifmi tracks whether the window is active; Flash reads it.
            durum.aktifmi = isActiveWindow();
            if (!durum.aktifmi) return;
            // On activation only the user's own setting counts, not the peer's attribute.
            const ozel::Dugmeler d = ozel::etkinlesmeKurali(OzelPencereler::ozelAcik());
            Command6[0]->setEnabled(d.gozardi.etkin);
            if (d.gozardi.baslik) Command6[0]->setText(*d.gozardi.baslik);
            Command6[1]->setEnabled(d.izin.etkin);
            if (d.izin.baslik) Command6[1]->setText(*d.izin.baslik);
            lobiRenginiAl();
        } else if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
            Timer3->stop();
        }
    });
}

void Form10::closeEvent(QCloseEvent* event)
{
    // Closing unloads the window; a conversation still running is forgotten.
    guarded([&] {
        // The input is disabled only after konusmaKapandi, so an ended conversation's close does
        // not touch the table's mark.
        if (Text1->isEnabled())
            if (OzelPencereler* r = ozelpencereler()) r->ozelmesajsil(Label1->text());
    });
    durum.aktifmi = false;
    // Unloaded: the next touch builds the window afresh, while this one goes away.
    durum.pencere = nullptr;
    // Accepting lets WA_DeleteOnClose delete the window.
    event->accept();
}

bool Form10::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // The close is queued so it runs after the key event is finished; returning true keeps
            // Escape from reaching the input.
            QTimer::singleShot(0, this, &QWidget::close);
            return true;
        }
    } else if (watched == Text1 && event->type() == QEvent::MouseButtonPress) {
        // Clicking into the input stops Timer3.
        Timer3->stop();
    }
    for (int i = 0; i < 2; ++i) {
        if (watched != Picture1[size_t(i)]) continue;
        // A frame while the mouse button is down.
        if (event->type() == QEvent::MouseButtonPress)
            Picture1[size_t(i)]->setFrameStyle(QFrame::Box | QFrame::Plain);
        else if (event->type() == QEvent::MouseButtonRelease)
            Picture1[size_t(i)]->setFrameStyle(QFrame::NoFrame);
    }
    return QWidget::eventFilter(watched, event);
}

void Form10::mousePressEvent(QMouseEvent* event)
{
    // A click anywhere on the window also stops Timer3.
    Timer3->stop();
    QWidget::mousePressEvent(event);
}

void Form10::lobiRenginiAl()
{
    const QWidget* lobi = forms::lobi();
    // Without a lobby the current colour stays.
    if (!lobi) return;
    const QColor renk = lobi->palette().color(QPalette::Window);
    // The window and both picture boxes take the lobby's Window colour.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Picture1[0]),
                       static_cast<QWidget*>(Picture1[1])}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, renk);
        w->setPalette(pal);
    }
}

void Form10::Flash()
{
    if (!durum.aktifmi) QApplication::alert(this);
}

void Form10::flashkapat()
{
    Timer3->stop();
}

// ---- The conversation pane ---------------------------------------------------------------

void Form10::paneliYukle()
{
    chatweb->clearBody();
    const Module1::ConnectionState& s = Module1::state();
    // The background runs inside guarded, so a failure there still leaves the empty page appended
    // below.
    guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
    chatweb->appendHtml(ozel::bosSayfa());
}

void Form10::panelEkle(const QString& html)
{
    chatweb->appendHtml(html);
    // Each appended line scrolls the pane to the bottom.
    chatweb->scrollToBottom();
}

void Form10::Command3_Click()
{
    chatweb->clearBody();
    // Clearing writes ozel::temizSayfa rather than the empty page, then sets the background.
    chatweb->appendHtml(ozel::temizSayfa());
    const Module1::ConnectionState& s = Module1::state();
    guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
}

void Form10::secilikopyala()
{
    chatweb->copy();
}

void Form10::tumunusec()
{
    chatweb->selectAll();
}

void Form10::konusmaKapandi()
{
    // Disabling the input marks the conversation as ended for closeEvent.
    Text1->setText(ozel::kapandiMetni);
    Text1->setEnabled(false);
}

void Form10::captions(const QString& capt)
{
    // The scrolling text is derived once here; Timer2 moves it every 200 ms.
    durum.kayanbaslik = ozel::kayanBaslik(capt);
}

void Form10::Timer1_Timer()
{
    // Every 3 seconds Timer1 sets gonderkapisi back to true.
    durum.gonderkapisi = true;
}

void Form10::Timer2_Timer()
{
    // Each tick replaces the title with the next step of kaydir.
    setWindowTitle(ozel::kaydir(windowTitle(), durum.kayanbaslik));
}
