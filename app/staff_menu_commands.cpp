// Form1's staff menu items: what each one does when it is chosen.
#include "app/lobby_window.h"
#include "chat/ui/hall_chat.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "moderation/authority.h"
#include "moderation/moderation_hooks.h"
#include "moderation/operation_codes.h"
#include "moderation/staff_commands.h"
#include "moderation/ui/allowed_games_window.h"
#include "moderation/ui/bot_page_window.h"
#include "moderation/ui/bot_window.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/operation_dialog.h"
#include "moderation/ui/staff_list_window.h"
#include "moderation/ui/staff_send.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QPointer>
#include <QUrlQuery>

namespace
{

// Shows a window and brings it to the front.
void goster(QWidget* w)
{
    w->show();
    // Raising the window and activating it bring it to the front even when it is already shown.
    w->raise();
    w->activateWindow();
}

} // namespace

// The checks run in order: authority first, then the operation dialogs, then the direct questions,
// then the named items. The first match handles the name, and a name that matches none does
// nothing.
void Form1::staffMenuClick(const QString& name)
{
    // The menus show only what the authority allows; an item that cannot be
    // reached does nothing, whoever chose it.
    if (!moderation::yetkiMenuleri().erisilebilir(name, Module1::state())) return;

    if (const moderation::IslemAcici* a = moderation::islemAcici(name)) {
        Form16::ac(*a);
        return;
    }
    // dogrudanKomut looks the question up again and returns if it finds none.
    if (moderation::dogrudanSoru(name, islemnick)) {
        dogrudanKomut(name);
        return;
    }

    const Module1::ConnectionState& s = Module1::state();
    if (name == u"bankoy")
        Form15::banKoy(islemnick);
    else if (name == u"offlinebankoy")
        Form15::offlineBanKoy();
    else if (name == u"removeban1")
        Form17::listeIste(QStringLiteral("BANLIST 0 -"));
    else if (name == u"golduyeyapbunu")
        Form17::listeIste(QStringLiteral(":202 0 -"));
    else if (name == u"openhalfgames")
        Form17::listeIste(QStringLiteral("SISLIST 0 -"));
    else if (name == u"karsilamabotuac")
        goster(Form14::instance());
    else if (name == u"salonayardegis")
        goster(Form25::instance());
    else if (name == u"salon_botu")
        goster(Form27::instance());
    else if (name == u"yoneticimesaj1")
        moderation::hooks().yonetimPenceresiAc(1);
    else if (name == u"ustyonetimpanel")
        moderation::hooks().yonetimPenceresiAc(2);
    else if (name == u"sahtecopykont")
        sohbet->sahtecopykont_Click();
    else if (name == u"yoneticikurallari")
        sayfaAc(Module1::webAdresi(s.websunucusu, QStringLiteral("/kurallar.html")));
    else if (name == u"yeniradyoekle") {
        // The radio admin page receives the current hall code as its "salon" query item.
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("salon"), s.salonkodu);
        const QUrl url = Module1::webAdresi(s.websunucusu, QStringLiteral("/radyoadmin.php"), q);
        // The page opens in the hooked web window when one is set, and otherwise through sayfaAc.
        if (const auto& yeni = moderation::hooks().yeniWebPenceresi)
            yeni(url);
        else
            sayfaAc(url);
    }
}

void Form1::dogrudanKomut(const QString& name)
{
    const auto soru = moderation::dogrudanSoru(name, islemnick);
    if (!soru) return;
    // An empty title falls back to the program's title. A question marked dur uses the critical
    // icon.
    const QString baslik = soru->baslik.isEmpty() ? programTitle : soru->baslik;
    const Prompts::Icon simge = soru->dur ? Prompts::Icon::Critical : Prompts::Icon::Information;
    // The command acts on the user it was asked about, on the connection it was asked
    // on: a reset while the box is up ends it unanswered.
    QObject* sahip = Prompts::baglanti();
    // The target nick is copied now, so changing islemnick while the box is open does not change
    // who the command acts on.
    const auto yap = [name, hedef = islemnick, sahip](const std::optional<QString>& cevap) {
        const moderation::Sonuc sonuc =
            moderation::dogrudanKomut(name, cevap, hedef, moderation::ui::kullaniciId);
        // The messages are captured by value and sent in order. When there is a warning, sending
        // is handed to the warning box as its callback.
        const auto gonder = [mesajlar = sonuc.mesajlar] {
            for (const QString& m : mesajlar)
                Module1::gonder(m);
        };
        if (sonuc.uyari.isEmpty())
            gonder();
        else
            prompts().mesaj(sahip, Prompts::Icon::Information, sonuc.uyariBasligi, sonuc.uyari,
                            gonder);
    };
    switch (soru->tur) {
    case moderation::Soru::Yok:
        // A command with no question runs at once with an empty-string answer.
        yap(QString());
        break;
    case moderation::Soru::Girdi:
        prompts().girdi(sahip, baslik, soru->metin, soru->varsayilan, yap);
        break;
    case moderation::Soru::EvetHayir:
        prompts().soru(sahip, simge, baslik, soru->metin, [yap](bool evet) {
            // Yes becomes the answer "1", and No becomes no answer at all.
            yap(evet ? std::optional(QStringLiteral("1")) : std::nullopt);
        });
        break;
    case moderation::Soru::Renk:
        // The dialog opens on the colour chosen last.
        prompts().renkSec(sahip, renkSecimi,
                          [yap, lobi = QPointer<Form1>(this)](std::optional<int32_t> renk) {
                              // The chosen colour is remembered only while the lobby still exists.
                              // It is passed on as decimal text, so 255 becomes "255".
                              if (renk && lobi) lobi->renkSecimi = *renk;
                              yap(renk ? std::optional(QString::number(*renk)) : std::nullopt);
                          });
        break;
    }
}
