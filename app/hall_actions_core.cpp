#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "chat/ui/hall_chat.h"
#include "core/numbers.h"
#include "core/program_end.h"
#include "core/step_failure.h"
#include "widgets/win_colour.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

void HallActions::gonder(const QString& text)
{
    Module1::gonder(text);
}

void HallActions::sescal(int sound)
{
    f.sescal(sound);
}

void HallActions::programiBitir()
{
    Module1::programiSonlandir();
}

void HallActions::canliTutBaslat()
{
    // A second ":152" leaves the one timer running on its own beat.
    if (!f.Timer9->isActive()) f.Timer9->start();
}

void HallActions::desenDugmesi(const QString& caption)
{
    f.Flatbutton1[6]->setText(caption);
}

void HallActions::arkaplanrengi(const QString& colour)
{
    // No guard of its own: a colour that does not read stops here and nothing changes.
    const int32_t c = numbers::whole32(colour);
    f.setBackColor(c);
    f.tuslariboya(1, c);
    if (QWidget* alan = f.sohbet ? f.sohbet->Picture1 : nullptr) {
        QPalette p = alan->palette();
        p.setColor(QPalette::Window, winColour(c));
        alan->setPalette(p);
        alan->setAutoFillBackground(true);
    }
}

void HallActions::tuslariboya(int mode, int32_t colour)
{
    f.tuslariboya(mode, colour);
}

void HallActions::uyariCubugu(const Body& text)
{
    // A bare ":220" shows the strip with the text it had.
    guarded([&] {
        if (text) f.sohbet->Label4_0->setText(*text);
    });
    guarded([&] { f.sohbet->uyariGoster(f.sohbet->Label4_0->text()); });
}
