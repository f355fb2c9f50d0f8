// Form1: what ties the lobby's frame to the windows that the subsystems build: the
// toolbar, the splash's hand-over to the login window, and the parts of the interface
// reset that belong to those windows.
#include "core/ui/lobby_window.h"

#include "chat/chat_hooks.h"
#include "core/step_failure.h"
#include "core/ui/hall_chooser.h"
#include "core/ui/interface_reset.h"
#include "core/ui/login_window.h"
#include "core/ui/splash_window.h"
#include "lobby/ui/invitation_window.h"
#include "lobby/ui/new_table_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/staff_list_window.h"

#include <QLabel>
#include <QPushButton>

void Form1::connectWindows()
{
    // The splash hands over to the login window, which closes the splash once it is up.
    Form7* login = loginWindow();
    login->splashiKapat = [this] {
        if (Form13_)
            Form13_->benikapat();
    };

    // Toolbar: "Kanallar" switches halls through the hall chooser in its lobby mode,
    // placed 2000 twips right of and 1000 twips below the lobby's top left corner.
    if (QPushButton* b = Flatbutton1[0])
        connect(b, &QPushButton::clicked, this, [this] {
            guarded([&] {
                Form6* chooser = hallChooser();
                chooser->show();
                chooser->Label2->setText(QStringLiteral("1"));
                chooser->move(frameGeometry().left() + 2000 / 15, frameGeometry().top() + 1000 / 15);
            });
        });
    // "Yeni Masa Aç" and "Ayarlar".
    if (QPushButton* b = Flatbutton1[1])
        connect(b, &QPushButton::clicked, this, [] { Form3::yeniMasa(); });
    if (QPushButton* b = Flatbutton1[2])
        connect(b, &QPushButton::clicked, this, [] { form2().goster(); });

    // "Davetleri Kapat" on an invitation unticks "Davetler Açık" in the settings.
    Form11::davetlerKapandi = [] {
        form2().ayarlar.Check1 = 0;
        form2().yenile();
    };

    // What the chat code reads of the settings and login windows.
    chathooks::Hooks& chat = chathooks::hooks();
    chat.yaziRengi = [] { return form2().ayarlar.yaziRengi; };
    chat.ayarlarPenceresi = [] { form2().goster(); };
    chat.ayarlarGorunur = [] { return form2().gorunur(); };
    chat.kaydirmayiCoz = [](const QString& s) { return loginWindow()->decodeencode(s, 2); };

    Module4::sifirlamaAdimi(QStringLiteral("Form2"), [] { form2().unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form3"), [] { Form3::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form11"), [] { Form11::unload(); });
    Module4::sifirlamaAdimi(QStringLiteral("Form17"), [] { Form17::unload(); });
}
