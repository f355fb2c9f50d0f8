// Form7's login: "Bağlan", the saved login and the server's login replies.
#include "app/login_window.h"

#include "app/hall_chooser.h"
#include "app/interface_reset.h"
#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

const QString kNick = QStringLiteral("Nick");
const QString kHatirla = QStringLiteral("Hatirla");
const QString kSalon = QStringLiteral("Salon");
// The password's name in the secret store. The settings file never holds it.
const QString kSifre = QStringLiteral("Sifre");
const QString kBaslik = QStringLiteral("Dizizozi");
const QString kSalonYok = QStringLiteral("Salon :");
const QString yanlisGiris =
    QStringLiteral("Kullanıcı adı veya şifre hatalı, kontrol ederek tekrar deneyiniz");
const QString lobiBasligi = QStringLiteral("Pelvat(Hoşkin) Oyunu, 101 Oyunu, Batak, King, Okey");

void soketiKapat()
{
    if (Form1* lobby = lobbyWindow())
        lobby->cncserver(QString(), 0, 2);
}

// Only these four letters are folded; every other letter reaches the server as typed.
QString nickKatla(QString nick)
{
    nick.replace(u'ı', u'i');
    nick.replace(u'İ', u'i');
    nick.replace(u'ş', u's');
    nick.replace(u'Ş', u's');
    return nick;
}

} // namespace

QString Form7::girisAnahtari()
{
    // The same key whether the host is spoken over http or https.
    const QString host = Module1::hostWithoutScheme(Module1::state().websunucusu);
    // The host's name without "www." and its last four characters; a host too short
    // for that keeps its whole name.
    const QString name = host.size() > 8 ? host.mid(4, host.size() - 8) : host;
    return QStringLiteral("Software/") + name;
}

void Form7::setPasswordStore(std::unique_ptr<PasswordStore> store)
{
    if (store)
        store_ = std::move(store);
}

void Form7::connectLogin()
{
    // Unticking "Beni Hatırla" forgets the nick and the password at once.
    connect(Check1, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            return;
        guarded([&] {
            QSettings st;
            st.beginGroup(girisAnahtari());
            st.remove(kNick);
            st.setValue(kHatirla, QStringLiteral("0"));
            store_->remove(girisAnahtari(), kSifre);
        });
    });
}

void Form7::girdileriAc(bool boxes)
{
    Command1->setEnabled(true);
    if (boxes) {
        Text1[0]->setEnabled(true);
        Text1[1]->setEnabled(true);
    }
}

void Form7::Command1_Click()
{
    if (Label3_3->text() == kSalonYok) {
        prompts().bilgi(this, kBaslik, QStringLiteral("Bir Salon Seçiniz"));
        return;
    }
    // Halls 0 and 50 let a guest in without nick or password.
    if (secilisalonno != 0 && secilisalonno != 50 &&
        (Text1[0]->text().isEmpty() || Text1[1]->text().isEmpty())) {
        prompts().bilgi(this, kBaslik, QStringLiteral("Kullanıcı Adı ve Şifrenizi Girin"));
        return;
    }
    Command1->setEnabled(false);
    Text1[0]->setEnabled(false);
    Text1[1]->setEnabled(false);
    Text1[0]->setText(nickKatla(Text1[0]->text()));
    giris();
    Module1::state().benimnick = Text1[0]->text();
    guarded([&] { baglanti(secilisalonip, secilisalonport); });
    guarded([&] {
        QSettings st;
        st.beginGroup(girisAnahtari());
        st.remove(kSifre); // never kept here, whatever an older file held
        if (Check1->isChecked()) {
            st.setValue(kNick, Text1[0]->text());
            store_->write(girisAnahtari(), kSifre, Text1[1]->text());
        } else {
            st.remove(kNick);
            store_->remove(girisAnahtari(), kSifre);
        }
        st.setValue(kHatirla, Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        st.setValue(kSalon, QString::number(secilisalonno));
    });
}

void Form7::bilgilericagir()
{
    QSettings st;
    st.beginGroup(girisAnahtari());
    const QString nick = st.value(kNick).toString();
    const QString hatirla = st.value(kHatirla).toString();
    const QString salon = st.value(kSalon).toString();

    // The saved hall is chosen while no hall has been; a later list leaves the choice
    // that the user made alone.
    if (Label3_3->text() == kSalonYok) {
        Module1::state().salonkodu = salon;
        Form6_->Label2->setText(QStringLiteral("0"));
        if (!salon.isEmpty())
            guarded([&] { Form6_->salonsec(numbers::whole16(salon)); });
        else
            guarded([&] { Form6_->randomsalonsec(); });
    }
    // Nick and password are put back once, when the window opens, never over what
    // the user has typed since.
    if (girisGeriYuklendi_)
        return;
    girisGeriYuklendi_ = true;
    if (hatirla != QLatin1String("1"))
        return;
    Text1[0]->setText(nick);
    Check1->setChecked(true);
    QPointer<Form7> self(this);
    store_->read(girisAnahtari(), kSifre, [self](std::optional<QString> secret) {
        if (self && secret && self->Text1[1]->text().isEmpty())
            self->Text1[1]->setText(*secret);
    });
}

// ---- The login replies -------------------------------------------------------------

void Form7::compate(bool accepted)
{
    if (accepted)
        return;
    guarded([&] { durum(yanlisGiris); });
    guarded([&] { girdileriAc(true); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { soketiKapat(); });
}

void Form7::Xcompate(bool accepted)
{
    Form1* lobby = lobbyWindow();
    if (accepted) {
        if (lobby)
            lobby->show();
        guarded([&] { hide(); });
        const QString& nick = Module1::state().benimnick;
        if (!nick.isEmpty())
            Text1[0]->setText(nick);
        guarded([&] {
            if (!lobby)
                return;
            const QString shown = Text1[0]->text();
            const qsizetype blanks = 50 - shown.size() - secilisalonadi.size();
            if (blanks < 0)
                return; // too long: the lobby keeps its caption
            lobby->setWindowTitle(QStringLiteral("[Nick : ") + shown +
                                  QStringLiteral("] [Salon : ") + secilisalonadi +
                                  QStringLiteral("] ") + QString(blanks, u' ') +
                                  lobiBasligi);
        });
        return;
    }
    guarded([&] { Label5->setVisible(true); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { soketiKapat(); });
    Timer2->stop();
    // As after "denied": the user may try again.
    guarded([&] { girdileriAc(true); });
}

void Form7::icerde()
{
    guarded([&] { durum(Text1[0]->text() + QStringLiteral(" Şu An Sistemde")); });
    guarded([&] { soketiKapat(); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { girdileriAc(false); });
}

void Form7::uyelikiptal()
{
    guarded([&] { Label5->setVisible(true); });
    guarded([&] { soketiKapat(); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { girdileriAc(true); });
}
