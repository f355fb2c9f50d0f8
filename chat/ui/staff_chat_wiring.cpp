// The managers' windows, the complaint window and the emoticon picker, tied to the
// lobby and to the chat hooks through which the other windows reach them.
#include "chat/ui/staff_chat_wiring.h"

#include "chat/chat_hooks.h"
#include "chat/ui/complaint_window.h"
#include "chat/ui/emoticon_picker.h"
#include "chat/ui/managers_window.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "core/ui/interface_reset.h"
#include "core/ui/lobby_window.h"
#include "moderation/moderation_hooks.h"
#include "widgets/html_pane.h"

void yonetimSohbetiniKur()
{
    guarded([&] { Module1::yonetimPencereleriniKur(); });
    // The picker is made now, its page asked for; its browser starts when it is
    // first shown.
    guarded([] { Form9::instance(); });

    chathooks::Hooks& h = chathooks::hooks();
    h.ifadeSeciciAc = [](const QString& hedef, int16_t numara) {
        guarded([&] { Form9::instance()->ac(hedef, numara); });
    };
    h.sikayetAc = [](const QString& koken, const QString& metin) {
        bool acildi = false;
        guarded([&] { acildi = Form19::ac(koken, metin); });
        return acildi;
    };
    // The staff menu's openers of the two windows.
    moderation::hooks().yonetimPenceresiAc = [](int label) {
        guarded([&] { label == 1 ? Form18::yoneticimesajAc() : Form18::ustyonetimpanelAc(); });
    };
    h.yonetimArkaplani = [](int desenno) {
        if (Form18* w = Module1::salonyonetim())
            w->chatweb->setBackground(
                webadres::arkaplanResmi(Module1::state().websunucusu, desenno));
    };

    Module4::sifirlamaAdimi(QStringLiteral("salonyonetim"), [] {
        if (Form18* w = Module1::salonyonetim()) w->hide();
    });
    Module4::sifirlamaAdimi(QStringLiteral("Form19"), [] { Form19::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form9"), [] {
        if (Form9* picker = Form9::instance(false)) picker->kapatmaIstegi();
    });
}
