// Form10: the input line, the sending rules and the lines of the user's own side.
#include "chat/ui/private_window.h"

#include "chat/chat_hooks.h"
#include "chat/private_messages.h"
#include "chat/styled_text.h"
#include "chat/ui/private_registry.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "widgets/form_building.h"
#include "widgets/html_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

// A pointer to the registry's static property lookup, called below as ozellik(nick, n).
constexpr auto ozellik = &OzelPencereler::ozellik;

// The input's point size as chat::yaziBoyutu gives it, so the sent message and its echo carry the
// same size.
QString yaziBoyutu(const QLineEdit* input)
{
    return chat::yaziBoyutu(input->font().pointSizeF());
}

} // namespace

void Form10::Text1_Change()
{
    Timer3->stop();
    forms::satirSonlariniSil(Text1);
}

void Form10::Text1_KeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        mesajgonder(false, Text1->text());
    else if (key == Qt::Key_Escape)
        QTimer::singleShot(0, this, &QWidget::close);
}

void Form10::mesajgonder(bool b1, const QString& text)
{
    Module1::ConnectionState& s = Module1::state();
    const QString nick = Label1->text();
    const QString t = ozel::gonderilecek(text, ozellik(s.benimnick, 11) != 0);
    // gonderimKurali turns the text, the notice flag, whether private messages are open, the allow
    // button's caption, the peer's properties 8 and 12 and the staff flag into flags that are
    // applied in this order: blue notice, echo, closed line, send.
    const ozel::Gonderim g =
        ozel::gonderimKurali(t, b1, OzelPencereler::ozelAcik(), Command6[1]->text(),
                             ozellik(nick, 8), ozellik(nick, 12), s.yetkidurumu > 0);
    if (g.hicbiri) return;
    if (g.maviNot) panelEkle(ozel::maviNot());
    if (g.yanki) yankila(t);
    if (g.kapaliSatiri) panelEkle(ozel::kapaliSatiri(ozellik(s.benimnick, 2)));
    if (!g.gonder) return;

    // The id is read now: the peer may have come back under a new one.
    QString id = QStringLiteral("0");
    // Without the user table the id stays "0".
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
        id = kullanicilar->onlineuserozellik2(nick, 7);
    Module1::gonder(ozel::privmsg(id, nick, Text1->font().family(), yaziBoyutu(Text1),
                                  chathooks::hooks().yaziRengi(), t));
    // Only users without sadminyetkisi have their last private message remembered.
    if (!s.sadminyetkisi) s.sonozelmesaj = t;
    Text1->clear();
    // The gate closes after each send and Timer1 reopens it; this function never reads it.
    durum.gonderkapisi = false;
}

void Form10::mesajyolayak()
{
    const QString t = Text1->text();
    // Unlike mesajgonder, this takes the id from Label6 and leaves the input, the gate and
    // sonozelmesaj untouched.
    Module1::gonder(ozel::privmsg(Label6->text(), Label1->text(), Text1->font().family(),
                                  yaziBoyutu(Text1), chathooks::hooks().yaziRengi(), t));
    yankila(t);
}

void Form10::yankila(const QString& t)
{
    ozelmesaj(ozel::satirMetni(Module1::state().benimnick, Text1->font().family(),
                               yaziBoyutu(Text1), chathooks::hooks().yaziRengi(), t));
}

void Form10::ozelmesaj(const QString& gelenmesaj)
{
    const QString& benim = Module1::state().benimnick;
    // The head carries the user's own icon and gold mark, whoever the line names.
    if (const auto html = ozel::kendiSatiri(gelenmesaj, ozellik(benim, 1), ozellik(benim, 11),
                                            Module1::state().websunucusu))
        panelEkle(*html);
}

void Form10::Command1_Click()
{
    bool ok = false;
    // A caption that is not a 16-bit number leaves the picker unopened.
    const int16_t numara = Label2->text().toShort(&ok);
    if (ok) chathooks::hooks().ifadeSeciciAc(QStringLiteral("form10"), numara);
    Timer3->stop();
}
