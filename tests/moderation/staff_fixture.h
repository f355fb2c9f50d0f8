#pragma once

// A lobby window connected to the fake hall, with scripted prompts, the own user
// ("Ben") and two others in the hall, and the staff menus' items at hand.

#include "moderation/ui/allowed_games_window.h"
#include "moderation/ui/bot_window.h"
#include "moderation/ui/hall_detail_window.h"
#include "moderation/ui/invite_list_window.h"
#include "moderation/ui/operation_dialog.h"
#include "moderation/ui/staff_list_window.h"
#include "support/qt_printers.h"
#include "support/scripted_prompts.h"
#include "tests/lobby/lobby_fixture.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QMenu>

// Answers the program's questions from a script and writes down what was asked.
class StaffPrompts final : public ScriptedPrompts
{
public:
    QStringList asked; // caption, "|" and text (input boxes: also "|" and the default)
    QList<int32_t> renkBaslangici; // the colour dialogs' first colours

protected:
    void goster(const Kutu& k, Cevap c) override
    {
        if (k.tur == Kutu::Tur::Renk)
            renkBaslangici << k.renk;
        else if (k.tur != Kutu::Tur::Dosya)
            asked << satir(k);
        ScriptedPrompts::goster(k, std::move(c));
    }

private:
    static QString satir(const Kutu& k)
    {
        QString s = k.baslik + u'|' + k.metin;
        if (k.tur == Kutu::Tur::Girdi) s += u'|' + k.varsayilan;
        return s;
    }
};
class StaffTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        installPrompts(&prompts);
        LobbyTest::SetUp();
        if (HasFatalFailure()) return;
        Module1::state().benimnick = QStringLiteral("Ben");
        // The own user, a hall admin (level 7), and two players.
        Line ben{QStringLiteral("660Ben")};
        ben.id = QStringLiteral("5");
        Line veli{QStringLiteral("860Veli")};
        veli.id = QStringLiteral("101");
        Line ayse{QStringLiteral("870Ayşe")};
        ayse.id = QStringLiteral("102");
        in(QStringLiteral(":105 ") + ben.text() + u' ' + veli.text() + u' ' + ayse.text());
        sent();
    }

    void TearDown() override
    {
        Form16::unload();
        Form14::unload();
        Form17::unload();
        if (Form15* w = Form15::banPenceresi(false)) delete w;
        if (Form22* w = Form22::instance(false)) delete w;
        if (Form25* w = Form25::instance(false)) w->hide();
        LobbyTest::TearDown();
        installPrompts(nullptr);
    }

    // Every authority reply: all the staff menus shown.
    void allMenus()
    {
        for (const char* r : {":995", ":996", ":997", ":998", ":999"})
            in(QLatin1String(r));
    }

    QAction* action(const char* name) const
    {
        return f->ymanu->findChild<QAction*>(QLatin1String(name));
    }

    // Chooses a staff menu item.
    void choose(const char* name)
    {
        QAction* a = action(name);
        ASSERT_TRUE(a) << name;
        a->trigger();
    }

    template <typename W, typename T = QWidget> T* child(W* w, const QString& name) const
    {
        return w->template findChild<T*>(name);
    }

    StaffPrompts prompts;
};
