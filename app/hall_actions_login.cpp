/*
 * Carries out the login replies on the login window: ban and refusal texts go to its status line
 * before the membership is cancelled, an identity challenge is answered from machine probes and
 * the typed nick and password, and yes/no prompts send a follow-up keyword only on yes.
 * installIdentitySources lets other code replace the probe and marker sources used for that
 * answer.
 */
#include "app/hall_actions.h"

#include "app/interface_reset.h"
#include "app/lobby_window.h"
#include "app/login_identity.h"
#include "app/login_window.h"
#include "core/dispatcher.h"
#include "core/identification.h"
#include "core/identity_probes.h"
#include "core/login_constants.h"
#include "core/step_failure.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

// The login and link replies, carried out on the login window.

namespace {

// Both stay null until installIdentitySources sets them; while null, kimlikbildir uses its own
// Linux probes and on-disk marker.
identification::Probes* testProbes = nullptr;
identification::MarkerFile* testMarker = nullptr;


// A bare keyword has no body: the step that needs one fails.
const QString& govde(const Module1::DispatchActions::Body& body)
{
    // The StepFailure ends the enclosing guarded step, so a bare keyword leaves the status line
    // unchanged.
    if (!body)
        throw StepFailure("no body");
    return *body;
}

// The status line takes the reason, then the suspension runs.
void askiya(const QString& reason)
{
    guarded([&] { loginWindow()->Label5->setText(reason); });
    loginWindow()->uyelikiptal();
}

} // namespace

void installIdentitySources(identification::Probes* probes, identification::MarkerFile* marker)
{
    testProbes = probes;
    testMarker = marker;
}

void HallActions::compate(bool accepted) { loginWindow()->compate(accepted); }
void HallActions::icerde() { loginWindow()->icerde(); }
void HallActions::Xcompate(bool accepted) { loginWindow()->Xcompate(accepted); }
void HallActions::giris() { loginWindow()->giris(); }

void HallActions::banSuresi(const Body& text)
{
    Form7* login = loginWindow();
    // Each step has its own guard: an empty body skips only the status text, and the cancellation
    // and chat notice still run.
    guarded([&] { login->Label5->setText(govde(text)); });
    guarded([&] { login->uyelikiptal(); });
    guarded([&] {
        // The chat notice appears only while the lobby window is visible.
        if (!f.isVisible())
            return;
        // The status line is plain text; in the chat pane it stays text.
        salonnotu(QStringLiteral("99 1<strong>Sistem: <font color=#80000 size=2 face=tahoma>") +
                  login->Label5->text().toHtmlEscaped() + QStringLiteral("</font></strong>"));
    });
}

void HallActions::uyelikAskida() { askiya(QStringLiteral("Üyeliğiniz Askıya Alınmıştır")); }

void HallActions::bilgisayarAskida()
{
    askiya(QStringLiteral("Bu Bilgisayardan Girişler Askıya Alınmıştır."));
}

void HallActions::girisReddi(const Body& text)
{
    Form7* login = loginWindow();
    guarded([&] { login->Label5->setText(govde(text)); });
    guarded([&] { login->uyelikiptal(); });
}

void HallActions::kimlikbildir(const QString& challenge)
{
    // Created on the first challenge and reused for every later one.
    static identity::LinuxProbes linuxProbes;
    static identification::MarkerFileOnDisk markerOnDisk(
        identification::MarkerFileOnDisk::defaultPath());
    const Form7* login = loginWindow();
    identification::Inputs in;
    in.challenge = challenge;
    in.nick = login->Text1[0]->text();
    in.password = login->Text1[1]->text();
    in.now = identification::dateTimeText(QDateTime::currentDateTime());
    // The reply goes out as soon as it is built, using the installed probe and marker when set and
    // the statics above otherwise.
    Module1::gonder(identification::kimlikyaniti(
        in, testProbes ? *testProbes : static_cast<identification::Probes&>(linuxProbes),
        testMarker ? *testMarker : static_cast<identification::MarkerFile&>(markerOnDisk),
        Module1::loginConstants()));
}

void HallActions::evethayirsor(const QString& prompt)
{
    prompts().evetHayir(Prompts::baglanti(), programTitle, prompt, [](bool evet) {
        if (evet) Module1::gonder(QStringLiteral(":460"));
    });
}

void HallActions::dikkatSor(const QString& prompt)
{
    prompts().evetHayir(Prompts::baglanti(), QStringLiteral("Dikkat"), prompt, [](bool evet) {
        if (evet) Module1::gonder(QStringLiteral(":362"));
    });
}

void HallActions::yenidenbaglan()
{
    // No guard of its own: a failing step leaves the later ones undone.
    loginWindow()->Timer4->start();
    f.cncserver(QString(), 0, 2);
    Module4::arayuzusifirla();
    Module1::mesajisle(QStringLiteral(
        "ZLERT 99 3<strong>Sistem : 10 Saniye İçinde Salona Bağlanacaksınız, Eğer "
        "Bağlanamazsanız Programı  Kapatıp Yeniden Açın</strong>"));
}

void HallActions::cikisEngeli()
{
    prompts().bilgi(nullptr, programTitle, QStringLiteral("Oyunu Bitirmeden Çıkış Yapamazsınız"));
}
