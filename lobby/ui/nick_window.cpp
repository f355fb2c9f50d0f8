// Form5, the nick change window.
#include "lobby/ui/nick_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/login_boxes.h"
#include "core/step_failure.h"
#include "lobby/account.h"
#include "lobby/ui/page_request.h"
#include "widgets/form_building.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using forms::px;

namespace
{

// A function-local static. It goes null again once the window, deleted on close, is destroyed.
QPointer<Form5>& tekPencere()
{
    static QPointer<Form5> w;
    return w;
}

void kutu(Form5* w, const QString& text)
{
    // A message with the program's title and no icon, owned by the nick window.
    prompts().mesaj(w, Prompts::Icon::None, programTitle, text);
}

} // namespace

Form5::Form5()
{
    setObjectName(QStringLiteral("Form5"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Nick Değiştirme"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(5055), px(1935));
    forms::lobiRengi(this);

    Label2 = new QLabel(
        QStringLiteral("Dikkat! Nick değişikliğinden sonra 6 saat banlanacaksınız."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setGeometry(px(120), px(120), px(4815), px(480));
    Label1 = new QLabel(QStringLiteral("Yeni Nickiniz :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(px(120), px(780), px(1335), px(255));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(1500), px(735), px(3375), px(330));
    ARButton1 = new QPushButton(QStringLiteral("Tamam"), this);
    ARButton1->setObjectName(QStringLiteral("ARButton1"));
    ARButton1->setGeometry(px(1920), px(1290), px(1215), px(375));
    connect(ARButton1, &QPushButton::clicked, this,
            [this] { guarded([&] { ARButton1_Click(); }); });
    // Enter in the box takes the same path as Tamam.
    connect(Text1, &QLineEdit::returnPressed, this,
            [this] { guarded([&] { ARButton1_Click(); }); });

    Web1 = new SayfaIstegi(this);
    // The page request answers through these two callbacks: the page text on success, or the
    // failure hook.
    Web1->cevap = [this](const QString& text) { Web1_DocumentComplete(text); };
    Web1->basarisiz = [this] { Web1_Failed(); };
}

Form5* Form5::goster()
{
    QPointer<Form5>& w = tekPencere();
    // Built only when none exists; an open window is raised and activated instead.
    if (!w) w = new Form5;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

Form5* Form5::acik()
{
    // Never creates: null when no window is open.
    return tekPencere();
}

void Form5::ARButton1_Click()
{
    const QString yeni = Text1->text();
    // A rule violation is shown in a message and no request is sent.
    if (const auto ret = hesap::nickDenetle(yeni)) {
        kutu(this, *ret);
        return;
    }
    const Module1::GirisKutulari& giris = Module1::girisKutulari();
    // The address combines the web server, the login nick and password as currently entered, and
    // the new nick.
    Web1->baslat(
        hesap::nickAdresi(Module1::state().websunucusu, giris.nick(), giris.sifre(), yeni));
}

void Form5::Web1_DocumentComplete(const QString& text)
{
    switch (hesap::nickCevabi(text)) {
    case hesap::NickCevabi::Tamam:
        // The nick as the box holds it when the answer comes.
        Module1::gonder(QStringLiteral(":738 ") + Text1->text());
        // Only a successful change closes the window. Every other answer leaves it open for
        // another try.
        close();
        break;
    case hesap::NickCevabi::Kullanimda:
        kutu(this, Text1->text() + QStringLiteral(" nicki kullanımda lütfen başka nick seçin"));
        break;
    case hesap::NickCevabi::Uyusmuyor:
        kutu(this, QStringLiteral("Kullanıcı adı ve şifre uyuşmuyor lütfen yetkiliye başvurun"));
        break;
    case hesap::NickCevabi::YenidenGir:
        kutu(this, QStringLiteral("Sistemden çıkıp yeniden girdikten sonra tekrar deneyin."));
        break;
    case hesap::NickCevabi::Bilinmiyor:
        // An unrecognised answer shows nothing.
        break;
    }
}

void Form5::Web1_Failed()
{
    // A page that fails to load shows the common message; the window stays open.
    kutu(this, sayfaYuklenemedi);
}
