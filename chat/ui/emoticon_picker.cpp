// Form9: the emoticon picker.
#include "chat/ui/emoticon_picker.h"

#include "chat/chat_hooks.h"
#include "chat/picker_codes.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/managers_window.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "widgets/click_label.h"
#include "widgets/form_building.h"
#include "widgets/web_pane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using forms::px;

namespace
{

// The single picker; hidden rather than closed, so it normally stays alive between uses.
QPointer<Form9> thePicker;

// The page is the web host's; its own scripts do not run here. A click on one of its
// emoticon pictures ("/zicons/N.gif") sets the document's title to N, which is how
// the page names a choice, so choosing works the same with the page's scripts off.
const QString secimBetigi = QStringLiteral(R"JS(
(function () {
    if (window.__ifadeSecici) return;
    window.__ifadeSecici = true;
    document.addEventListener('click', function (e) {
        for (var el = e.target; el; el = el.parentElement) {
            if (el.tagName !== 'IMG') continue;
            var m = /(?:^|\/)zicons\/(\d+)\.\w+(?:[?#].*)?$/i.exec(el.getAttribute('src') || '');
            if (m) {
                document.title = '';
                document.title = String(parseInt(m[1], 10));
            }
            return;
        }
    }, true);
})();
)JS");

// The input of a target that lives in a window of this program's chat.
QLineEdit* girdi(const QString& hedef)
{
    // Only these three target names map to an input line; every other target returns null and
    // hedefe falls back to the table and private-window hooks.
    if (hedef == u"form1") {
        SalonSohbeti* salon = salonSohbeti();
        return salon ? salon->Text1 : nullptr;
    }
    if (hedef == u"salonyonetim" || hedef == u"ustyonetim") {
        // Either managers' window may be absent, giving null.
        Form18* w = hedef == u"salonyonetim" ? Module1::salonyonetim() : Module1::ustyonetim();
        return w ? w->Text1 : nullptr;
    }
    return nullptr;
}

} // namespace

Form9* Form9::instance(bool create)
{
    return forms::lobiPenceresi(thePicker, create);
}

Form9::Form9() : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("İconlar"));
    setFixedSize(px(6855), px(3885));

    // Labels and the rule lie under the page, as the layout stacks them.
    Label3 = new QLabel(QStringLiteral("Hareketli İconlar"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, px(3120), px(7575), px(255));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(QFont(QStringLiteral("Verdana"), 9));
    Label3->setAutoFillBackground(true);
    Label3->setStyleSheet(QStringLiteral("color: #FFFFFF; background: #C00000;"));
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1_1"));
    Line1->setGeometry(0, px(3120), px(11040), 1);
    Line1->setStyleSheet(QStringLiteral("background: #0000FF;"));
    // The only picture label; a click on it chooses code 1, and the event filter makes Enter on it
    // close the picker.
    Picture1[0] = new ClickLabel(this);
    Picture1[0]->setObjectName(QStringLiteral("Picture1_0"));
    Picture1[0]->setGeometry(0, 0, px(375), px(375));
    Picture1[0]->setFocusPolicy(Qt::StrongFocus);
    Picture1[0]->installEventFilter(this);
    connect(Picture1[0], &ClickLabel::clicked, this,
            [this] { guarded([&] { Picture1_Click(0); }); });

    WebBrowser1 = new WebPane(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(0, 0, px(6855), px(3615));
    // Installs the click-to-title script on the page.
    WebBrowser1->addPageScript(secimBetigi);
    // The script blanks the title before writing the number, so choosing the same picture twice
    // still changes the title; sec runs only when basliktakiSayi finds a number in the new title.
    connect(WebBrowser1, &WebPane::titleChanged, this,
            [this](const QString& title) { guarded([&] { WebBrowser1_TitleChange(title); }); });
    connect(WebBrowser1, &WebPane::keyPressed, this, [this](int key) {
        // Enter in the page: the picker steps aside, the focus stays where it is.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) hide();
    });

    Label4 = new QLabel(QStringLiteral("Mesaj Kodu : "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    Label4->setGeometry(0, px(3650), px(7455), px(255));
    Label4->setFont(QFont(QStringLiteral("Tahoma"), 9));

    // Label1 holds the target's name and Label2 the table or window number; both are hidden state
    // read by hedefe.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->hide();

    forms::lobiRengi(this);
    // A failing navigation is caught, so the window is still built without its page.
    guarded([&] { WebBrowser1->navigate(QStringLiteral("/iconlist.php")); });
}

void Form9::goster()
{
    show();
    raise();
}

void Form9::hedefYaz(const QString& hedef)
{
    Label1->setText(hedef);
}

void Form9::ac(const QString& hedef, int16_t numara)
{
    goster();
    // Only tables and private windows store a number; for other targets Label2 keeps an older
    // value that hedefe never reads for them.
    if (hedef == u"form24" || hedef == u"form10") Label2->setText(QString::number(numara));
    hedefYaz(hedef);
}

// ---- Choosing ---------------------------------------------------------------------

void Form9::WebBrowser1_TitleChange(const QString& title)
{
    if (const std::optional<int> n = ifadesecici::basliktakiSayi(title)) sec(*n);
}

void Form9::Picture1_Click(int index)
{
    // Picture 0 stands for code 1.
    sec(index + 1);
}

void Form9::sec(int n)
{
    const QString kod = ifadesecici::kod(n);
    // Writing is guarded on its own, so Label4 shows the code even when the target could not take
    // it.
    guarded([&] { hedefe(u'/' + kod); });
    Label4->setText(QStringLiteral("Mesaj Kodu : /") + kod);
}

void Form9::hedefe(const QString& metin)
{
    const QString hedef = Label1->text();
    // The word "setfocus" is a command, not text to append; an emoticon code always starts with
    // "/", so the two cannot be confused.
    const bool odak = metin == u"setfocus";
    if (QLineEdit* input = girdi(hedef)) {
        if (odak) {
            input->window()->activateWindow();
            input->setFocus();
        } else {
            // The code is appended at the end of the input, not at the cursor.
            input->setText(input->text() + metin);
        }
        return;
    }
    // Tables and private windows take the text through their own doors, which check
    // the number.
    if (hedef == u"form24")
        chathooks::hooks().masaSohbetYaz(numbers::whole16(Label2->text()), metin);
    else if (hedef == u"form10")
        chathooks::hooks().ozelPencereyeYaz(numbers::whole16(Label2->text()), metin);
}

void Form9::Set_Focus_Text()
{
    guarded([&] { hedefe(QStringLiteral("setfocus")); });
}

// ---- Closing and keys ---------------------------------------------------------------

void Form9::gizleVeDon()
{
    // Hidden first, so the focus request lands in the target's window rather than in the picker.
    hide();
    Set_Focus_Text();
}

void Form9::kapatmaIstegi()
{
    gizleVeDon();
}

void Form9::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the picker alive; it is only hidden and the focus returns to the
    // target.
    event->ignore();
    gizleVeDon();
}

void Form9::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The focus moves back one control in the window that becomes active.
    hide();
    // Deferred to the event loop so that after hide another window is active and focusWidget is
    // its control, not one of the picker's.
    QTimer::singleShot(0, qApp, [] {
        if (QWidget* w = QApplication::focusWidget()) {
            // Shift+Backtab moves the focus one control back in that window.
            QKeyEvent geri(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::sendEvent(w, &geri);
        }
    });
}

bool Form9::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the picture label hides the picker and returns focus, instead of reaching
    // keyPressEvent's backtab path.
    if (watched == Picture1[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            gizleVeDon();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form9::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The lobby colours are applied again each time the picker becomes the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) forms::lobiRengi(this);
}
