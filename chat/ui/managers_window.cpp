// Form18: the managers' chat windows salonyonetim and ustyonetim.
#include "chat/ui/managers_window.h"

#include "chat/chat_hooks.h"
#include "chat/chat_log.h"
#include "chat/managers_chat.h"
#include "chat/styled_text.h"
#include "chat/ui/emoticon_picker.h"
#include "chat/ui/log_saver.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"
#include "widgets/prompts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using forms::px;

namespace
{

// QPointers, so salonyonetim() and ustyonetim() return null once a window is destroyed.
QPointer<Form18> salon;
QPointer<Form18> ust;

// The sender's rank icon for a line.
QString ikonu(const QString& nick)
{
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    // Before the user table exists, every sender gets icon "0".
    return kullanicilar ? kullanicilar->onlineuserozellik2(nick, 1) : QStringLiteral("0");
}

} // namespace

// Qt::Window keeps it a separate top-level window even when it has a parent.
Form18::Form18(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Yöneticilere Mesaj"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(205, 206, 155));
    setPalette(pal);
    resize(px(6120), px(5685));

    chatweb = new HtmlPane(this);
    chatweb->setObjectName(QStringLiteral("chatweb"));
    chatweb->setGeometry(0, 0, px(6100), px(5295));
    connect(chatweb, &HtmlPane::wordDoubleClicked, this,
            [this](const QString& word) { Text1->setText(Text1->text() + u' ' + word); });

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, px(5280), px(5775), px(375));
    Text1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    Text1->setValidator(new forms::YazmaSiniri(Text1));
    connect(Text1, &QLineEdit::textChanged, this, [this] { guarded([&] { Text1_Change(); }); });
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { guarded([&] { Text1_KeyDown(Qt::Key_Return); }); });

    Command1 = forms::dugme(this, QStringLiteral("Command1"), QStringLiteral(":)"), {},
                             forms::twips(5760, 5280, 375, 375));
    Command2[1] = forms::dugme(this, QStringLiteral("Command2_1"), QStringLiteral("k"),
                                QStringLiteral("Kaydet"), forms::twips(5280, 0, 255, 255));
    Command2[0] = forms::dugme(this, QStringLiteral("Command2_0"), QStringLiteral("x"),
                                QStringLiteral("Temizle"), forms::twips(5520, 0, 255, 255));
    // Hidden, and placed beyond the window's 6120-twip width.
    Command3 = forms::dugme(this, QStringLiteral("Command3"), QStringLiteral("B"), {},
                             forms::twips(8040, 4920, 255, 255));
    QFont kalin = Command3->font();
    kalin.setBold(true);
    Command3->setFont(kalin);
    Command3->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    for (int i : {0, 1})
        connect(Command2[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Command2_Click(i); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guarded([&] { Command3_Click(); }); });

    // Label1 holds "1" for salonyonetim and "2" for ustyonetim. It chooses the line renderer in
    // satirIlet, the picker target, and is passed to yonetimGonderimi.
    Label1 = new QLabel(QStringLiteral("1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(px(840), px(5760), px(495), px(255));
    Label1->hide();

    // Nothing starts it; whatever touches the window switches it off.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    // Each timeout stops the timer itself, so it never repeats.
    connect(Timer1, &QTimer::timeout, Timer1, &QTimer::stop);
}

// ---- Lines ------------------------------------------------------------------------

void Form18::ekle(const QString& html)
{
    // Unlike the hall pane, appends here are not limited in lines.
    chatweb->appendHtml(html);
    chatweb->scrollToBottom();
}

void Form18::kanalamesaj(const QString& gelenmesaj)
{
    ekle(chat::yonetimSatiri(gelenmesaj, Module1::state().websunucusu, ikonu));
}

void Form18::yonetimmesaj(const QString& gelenmesaj)
{
    ekle(chat::ustYonetimSatiri(gelenmesaj, Module1::state().websunucusu, ikonu));
}

// Returns true only when the window is hidden and has no page yet. Then it prepares the page and
// background but writes and shows nothing. A missing line throws inside yaz, which is contained by
// guarded, so the alert still runs.
bool Form18::satirIlet(int label, const std::optional<QString>& line)
{
    auto yaz = [&] {
        if (!line) throw StepFailure("no body");
        if (label == 1)
            kanalamesaj(*line);
        else
            yonetimmesaj(*line);
    };
    auto isaret = [&] { QApplication::alert(this); };
    if (isVisible()) {
        guarded(yaz);
        guarded(isaret);
        return false;
    }
    if (!sayfaVar()) {
        guarded([&] { bosSayfa(); });
        guarded([&] { arkaplan(); });
        return true;
    }
    guarded([&] { show(); });
    guarded(yaz);
    guarded(isaret);
    guarded([&] { arkaplan(); });
    // Label1 takes the label of the line that opened the window.
    guarded([&] { Label1->setText(label == 1 ? QStringLiteral("1") : QStringLiteral("2")); });
    return false;
}

void Form18::mesajyolayak()
{
    const QFont font = Text1->font();
    const chat::YonetimGonderimi g =
        chat::yonetimGonderimi(Text1->text(), Label1->text(), font.family(),
                               chat::yaziBoyutu(font.pointSizeF()), chathooks::hooks().yaziRengi());
    // yonetimGonderimi decides both what is sent, if anything, and what the input keeps
    // afterwards.
    if (g.mesaj) Module1::gonder(*g.mesaj);
    Text1->setText(g.girdi);
}

void Form18::secilikopyala()
{
    chatweb->copy();
}

void Form18::tumunusec()
{
    chatweb->selectAll();
}

// ---- The pane's page ----------------------------------------------------------------

void Form18::bosSayfa()
{
    chatweb->clearBody();
    // sayfaVar_ marks the page as prepared, so the openers below prepare it only once.
    sayfaVar_ = true;
}

void Form18::arkaplan()
{
    const Module1::ConnectionState& s = Module1::state();
    chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno));
}

// ---- Controls ---------------------------------------------------------------------

void Form18::Command1_Click()
{
    Form9* picker = Form9::instance();
    picker->goster();
    // If Label1 is neither "1" nor "2", the picker keeps whatever target it had.
    if (Label1->text() == u"1")
        picker->hedefYaz(QStringLiteral("salonyonetim"));
    else if (Label1->text() == u"2")
        picker->hedefYaz(QStringLiteral("ustyonetim"));
    Timer1->stop();
}

void Form18::Command2_Click(int index)
{
    if (index == 1) {
        sohbetkaydi::paneliKaydet(*chatweb, QString::fromUtf16(sohbetkaydi::yonetimEtiketi),
                                  QString::fromUtf16(sohbetkaydi::yonetimNotu));
    } else if (index == 0) {
        // Clearing reapplies the background from the current pattern.
        chatweb->clearBody();
        guarded([&] { arkaplan(); });
    }
}

void Form18::Command3_Click()
{
    // The colour chosen here is not used; the dialog opens on white.
    prompts().renkSec(this, 0xFFFFFF, {});
}

void Form18::Text1_Change()
{
    Timer1->stop();
    forms::satirSonlariniSil(Text1);
}

void Form18::Text1_KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) mesajyolayak();
}

// ---- The window ---------------------------------------------------------------------

void Form18::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window: its pane keeps its lines.
    event->ignore();
    hide();
}

void Form18::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Skipped while minimized, so the controls keep their layout.
    if (isMinimized()) return;
    Timer1->stop();
    // Laid out from the window's outer size.
    const int w = frameGeometry().width() * 15;
    const int h = frameGeometry().height() * 15;
    guarded([&] { Command1->move(px(w - 510), px(h - 885)); });
    guarded([&] { Text1->setGeometry(Text1->x(), px(h - 885), px(w - 495), Text1->height()); });
    guarded([&] { chatweb->resize(px(w - 195), px(h - 870)); });
    guarded([&] { Command2[0]->move(px(w - 750), Command2[0]->y()); });
    guarded([&] { Command2[1]->move(px(w - 990), Command2[1]->y()); });
}

// Shows the window each time. The page, background and Label1 "1" are set only the first time.
void Form18::yoneticimesajAc()
{
    Form18* w = Module1::salonyonetim();
    if (!w) return;
    guarded([&] { w->show(); });
    if (w->sayfaVar()) return;
    guarded([&] { w->bosSayfa(); });
    guarded([&] { w->arkaplan(); });
    guarded([&] { w->Label1->setText(QStringLiteral("1")); });
}

// Label1, the title and the background are reapplied at every call. The blank page is made only
// once, with the background set again after it.
void Form18::ustyonetimpanelAc()
{
    Form18* w = Module1::ustyonetim();
    if (!w) return;
    guarded([&] { w->show(); });
    guarded([&] {
        w->Label1->setText(QStringLiteral("2"));
        w->setWindowTitle(QStringLiteral("Üst Yönetim Konuşma Paneli"));
    });
    guarded([&] { w->arkaplan(); });
    if (w->sayfaVar()) return;
    guarded([&] { w->bosSayfa(); });
    guarded([&] { w->arkaplan(); });
}

// ---- The two windows ----------------------------------------------------------------

namespace Module1
{

Form18* salonyonetim()
{
    return salon;
}

Form18* ustyonetim()
{
    return ust;
}

void yonetimPencereleriniKur()
{
    // Only a missing window is made, so repeated calls keep the existing ones. Each new window is
    // handed to forms::lobiyleGitsin and gets its page and background at once.
    for (QPointer<Form18>* slot : {&salon, &ust}) {
        if (*slot) continue;
        auto* w = new Form18;
        w->setObjectName(slot == &salon ? QStringLiteral("salonyonetim")
                                        : QStringLiteral("ustyonetim"));
        *slot = w;
        forms::lobiyleGitsin(w);
        guarded([&] { w->bosSayfa(); });
        guarded([&] { w->arkaplan(); });
    }
}

} // namespace Module1
