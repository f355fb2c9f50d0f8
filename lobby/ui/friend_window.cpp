// Form23, the friend finder and password change window.
#include "lobby/ui/friend_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/step_failure.h"
#include "lobby/account.h"
#include "lobby/ui/page_request.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using forms::px;

namespace
{

// The single Form23 window. The QPointer goes null when the window is deleted on close, and goster
// then builds a new one.
QPointer<Form23>& tekPencere()
{
    static QPointer<Form23> w;
    return w;
}

QRect tw(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QLabel* etiket(QWidget* parent, const QString& text, QRect place, int index)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Label2_%1").arg(index));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

} // namespace

Form23::Form23()
{
    setObjectName(QStringLiteral("Form23"));
    // Deleted once closed, which clears the pointer that tekPencere holds.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Arkadaşım Nerede"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(5190), px(1980));
    forms::lobiRengi(this);

    // Both frames share one place, and goster shows exactly one of them.
    const QRect yer = tw(60, 60, 5070, 1860);
    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(yer);
    Label2[3] = etiket(Frame2, QStringLiteral("Nick :"), tw(60, 90, 600, 255), 3);
    Text1[0] = new QLineEdit(Frame2);
    Text1[0]->setGeometry(tw(720, 45, 2340, 315));
    Flatbutton1[1] = new QPushButton(QStringLiteral("Arkadaşım Nerede"), Frame2);
    Flatbutton1[1]->setGeometry(tw(3180, 45, 1830, 330));
    Text2 = new QPlainTextEdit(Frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setGeometry(tw(60, 480, 4950, 1320));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(yer);
    const char16_t* basliklar[] = {u"Yeni Şifre (II)", u"Eski Şifre :", u"Yeni Şifre (I)"};
    const int kutular[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        // Labels are made in the order of basliklar, but each sits on its box's row: old password
        // (box 1) at 90, new I (box 2) at 510 and new II (box 3) at 930. Text1[0] is the nick box.
        const int top = 90 + (kutular[i] - 1) * 420;
        Label2[size_t(i)] =
            etiket(Frame1, QString::fromUtf16(basliklar[i]), tw(60, top, 1500, 255), i);
        auto* kutu = new QLineEdit(Frame1);
        kutu->setEchoMode(QLineEdit::Password);
        kutu->setGeometry(tw(1620, top - 45, 1800, 315));
        Text1[size_t(kutular[i])] = kutu;
    }
    Picture1_0 = new QLabel(Frame1);
    Picture1_0->setObjectName(QStringLiteral("Picture1_0"));
    // The square sits level with box 3's row, at 930 minus 45.
    Picture1_0->setGeometry(tw(3480, 45 + 840, 240, 240));
    Picture1_0->setAutoFillBackground(true);
    Flatbutton1[2] = new QPushButton(QStringLiteral("Şifremi Değiştir"), Frame1);
    Flatbutton1[2]->setGeometry(tw(1620, 1380, 1800, 330));

    // Each of the four boxes, the nick box included, reruns the match check on every change, under
    // guarded.
    for (int i = 0; i < 4; ++i) {
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        connect(Text1[size_t(i)], &QLineEdit::textChanged, this,
                [this] { guarded([&] { Text1_Change(); }); });
    }
    // Only buttons 1 and 2 are made; Flatbutton1[0] stays null.
    for (int i : {1, 2}) {
        Flatbutton1[size_t(i)]->setObjectName(QStringLiteral("Flatbutton1_%1").arg(i));
        connect(Flatbutton1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton1_Click(i); }); });
    }

    // Red until the new passwords are typed alike.
    QPalette p = Picture1_0->palette();
    p.setColor(QPalette::Window, Qt::red);
    Picture1_0->setPalette(p);

    Web1 = new SayfaIstegi(this);
    // Results of the page request come back through these two handlers.
    Web1->cevap = [this](const QString& text) { Web1_DocumentComplete(text); };
    Web1->basarisiz = [this] { Web1_Failed(); };
}

Form23* Form23::goster(bool sifre)
{
    QPointer<Form23>& w = tekPencere();
    if (!w) w = new Form23;
    w->show();
    w->raise();
    w->activateWindow();
    // An open window is reused: only its face and title change.
    w->Frame1->setVisible(sifre);
    w->Frame2->setVisible(!sifre);
    w->setWindowTitle(sifre ? QStringLiteral("Şifremi Değiştir")
                            : QStringLiteral("Arkadaşım Nerde"));
    return w;
}

Form23* Form23::acik()
{
    return tekPencere();
}

void Form23::tuslariac()
{
    for (QLineEdit* t : Text1)
        t->setEnabled(true);
    for (int i : {1, 2})
        Flatbutton1[size_t(i)]->setEnabled(true);
}

void Form23::arknerde(const QString& answer)
{
    // The answer text is built from the nick that was asked for and the server's reply. Then the
    // boxes that the ":301" request locked are unlocked.
    Text2->setPlainText(hesap::arkadasCevabi(Text1[0]->text(), answer));
    tuslariac();
}

void Form23::Text1_Change()
{
    // Two empty boxes also agree, so the first change to any box while both new boxes are empty
    // turns the square green.
    yesil_ = Text1[3]->text() == Text1[2]->text();
    QPalette p = Picture1_0->palette();
    p.setColor(QPalette::Window, yesil_ ? Qt::green : Qt::red);
    Picture1_0->setPalette(p);
}

void Form23::Flatbutton1_Click(int index)
{
    if (index == 1) {
        // The nick box and this button stay locked until arknerde calls tuslariac.
        Module1::gonder(QStringLiteral(":301 ") + Text1[0]->text());
        Flatbutton1[1]->setEnabled(false);
        Text1[0]->setEnabled(false);
        return;
    }
    if (index != 2) return;
    // Only the old password and the first new one are checked for emptiness, and the second new
    // one must then equal the first.
    if (Text1[1]->text().isEmpty() || Text1[2]->text().isEmpty()) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, QStringLiteral("Bilgileri Girin"));
        return;
    }
    if (Text1[3]->text() != Text1[2]->text()) {
        prompts().mesaj(this, Prompts::Icon::Critical, programTitle,
                        QStringLiteral("Girdiğiniz Yeni Şifreler Farklı"));
        return;
    }
    // The web host checks the login nick with the old and new passwords, and its reply arrives in
    // Web1_DocumentComplete.
    Web1->baslat(hesap::sifreAdresi(Module1::state().websunucusu, Module1::girisKutulari().nick(),
                                    Text1[1]->text(), Text1[2]->text()));
}

void Form23::Web1_DocumentComplete(const QString& text)
{
    switch (hesap::sifreCevabi(text)) {
    case hesap::SifreCevabi::Uyusmuyor:
        // The window closes once its box is closed; a ":302" that closes it first
        // takes the box along.
        prompts().mesaj(this, Prompts::Icon::Information, programTitle,
                        QStringLiteral("Kullanıcı Adı ve Şifre Uyuşmuyor"), [this] { close(); });
        break;
    case hesap::SifreCevabi::Tamam:
        // The change goes to the hall server as ":302 old new" only after the web host accepts it.
        // The button and the three password boxes then stay locked, since only tuslariac unlocks
        // them.
        Module1::gonder(QStringLiteral(":302 ") + Text1[1]->text() + u' ' + Text1[2]->text());
        Flatbutton1[2]->setEnabled(false);
        for (int i = 1; i <= 3; ++i)
            Text1[size_t(i)]->setEnabled(false);
        break;
    case hesap::SifreCevabi::Degistirilemiyor:
        prompts().mesaj(
            this, Prompts::Icon::Information, programTitle,
            QStringLiteral("Şifreniz Şu An Değiştirilemiyor, Daha Sonra Tekrar Deneyin"),
            [this] { close(); });
        break;
    }
}

void Form23::Web1_Failed()
{
    // Nothing happened: the window stays as it was, and says so.
    prompts().mesaj(this, Prompts::Icon::Information, programTitle, sayfaYuklenemedi);
}

void Form23::closeEvent(QCloseEvent* event)
{
    // The window is deleted once its events are done; its boxes go with it now.
    Prompts::sahipGitti(this);
    QWidget::closeEvent(event);
}
