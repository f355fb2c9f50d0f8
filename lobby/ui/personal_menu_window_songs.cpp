// Form8, the special menu: choosing songs in the list pages, buying one to listen to
// and dedicating one to another user.
#include "lobby/ui/personal_menu_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "lobby/media.h"
#include "lobby/ui/song_player.h"
#include "lobby/user_table.h"
#include "widgets/prompts.h"
#include "widgets/web_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Warnings shown by the song handlers below.
const QString secimYok = QStringLiteral("Sanatçı ve Parçasını Seçtiginize Emin Olun");
const QString istekSecimYok =
    QStringLiteral("Yan Menuden Sanatçı ve Parça Seçtiginizden Emin Olun");
const QString istekBos = QStringLiteral("İSTEK İÇİN ÖNCE SAĞDAN SANATÇI VE PARÇASINI SEÇİN");
const QString salondaDegil = QStringLiteral("OYUNCU SALONDA DEGİL");

// A label's text after its prefix; nothing when the label is shorter than the prefix
// (nothing was chosen).
std::optional<QString> onEkSonrasi(const QLabel* label, const QString& prefix)
{
    const QString text = label->text();
    // A text exactly equal to the prefix gives an empty string, not nullopt; Command2_Click
    // catches that case through istekAlani.
    if (text.size() < prefix.size()) return std::nullopt;
    return text.mid(prefix.size());
}

} // namespace

void Form8::WebBrowser2_DocumentComplete(int pane, const QUrl& address)
{
    // Any pane index other than 0 or 1 is ignored.
    if (pane != 0 && pane != 1) return;
    QLabel* sanatci = Label8[pane == 0 ? 0 : 2];
    QLabel* parca = Label8[pane == 0 ? 1 : 3];
    // The parsed selection comes from the loaded address together with the artist label's current
    // text, so both labels are rewritten on every load.
    const medya::ListeEtiketleri e = medya::listeSecimi(address, sanatci->text());
    sanatci->setText(e.sanatci);
    parca->setText(e.parca);
    // Only the listen list re-enables "Dinle", which Command3_Click disabled.
    if (pane == 1) Command3[0]->setEnabled(true);
}

void Form8::Command3_Click()
{
    // "Dinle" stays disabled until the listen list loads a page again; the server's answer arrives
    // in dinlemebaslat.
    Module1::gonder(QStringLiteral(":731 "));
    Command3[0]->setEnabled(false);
}

void Form8::dinlemebaslat(const QString& text)
{
    // Only this exact answer is treated as missing credit; any other text goes on to play.
    if (text == u"kredi yetersiz") {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, QStringLiteral("KREDİ YETERSİZ"));
        return;
    }
    const auto sanatci = onEkSonrasi(Label8[2], medya::sanatciOnEki);
    const auto parca = onEkSonrasi(Label8[3], medya::parcaOnEki);
    if (!sanatci || !parca) {
        prompts().mesaj(this, Prompts::Icon::Critical, QStringLiteral("Uyarı"), secimYok);
        return;
    }
    // The hidden player page loads the song's address, built from the web host, the artist and the
    // song and fully percent-encoded.
    WebBrowser3->navigate(medya::sarkiAdresi(Module1::state().websunucusu, *sanatci, *parca)
                              .toString(QUrl::FullyEncoded));
    Module1::ConnectionState& s = Module1::state();
    // The waiting-credit balance is lowered locally and never goes below 0; nothing is sent to the
    // server here.
    if (s.bekleyenkredi >= 1) --s.bekleyenkredi;
    Label2[1]->setText(QString::number(s.bekleyenkredi));
    calar_->calmayaBasla();
}

void Form8::Command2_Click()
{
    const auto sanatciEtiketi = onEkSonrasi(Label8[0], medya::sanatciOnEki);
    const auto parcaEtiketi = onEkSonrasi(Label8[1], medya::parcaOnEki);
    if (!sanatciEtiketi || !parcaEtiketi) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, istekSecimYok);
        return;
    }
    // istekAlani can yield an empty field even when a prefix was present, which the next check
    // catches.
    const QString sanatci = medya::istekAlani(*sanatciEtiketi);
    const QString parca = medya::istekAlani(*parcaEtiketi);
    if (sanatci.isEmpty() || parca.isEmpty()) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, istekBos);
        return;
    }
    const QString nick = Text2->text();
    QString id;
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
        id = kullanicilar->onlineuserozellik2(nick, 7);
    if (numbers::leadingValue(id) == 0) {
        prompts().mesaj(this, Prompts::Icon::None, programTitle, salondaDegil);
        return;
    }
    // The request is sent as ":733 id nick artist song", joined by single spaces.
    Module1::gonder(QStringLiteral(":733 ") + id + u' ' + nick + u' ' + sanatci + u' ' + parca);
    prompts().mesaj(this, Prompts::Icon::Information, QStringLiteral("Bilgi"),
                    QStringLiteral("İstek Parçanızı ") + nick +
                        QStringLiteral(" Oyuncusu Dinlemekte..."));
}
