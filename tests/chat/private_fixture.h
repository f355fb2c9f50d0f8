#pragma once

// A lobby on a fake hall with the private windows' registry, the user's own record,
// recorded sounds and scripted boxes.

#include "chat/chat_hooks.h"
#include "chat/ui/private_registry.h"
#include "chat/ui/private_window.h"
#include "lobby/lobby_fixture.h"
#include "support/qt_printers.h"
#include "support/recording_player.h"
#include "support/scripted_prompts.h"
#include "widgets/html_pane.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

class PrivateTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        if (HasFatalFailure()) return;
        Module1::state().benimnick = QStringLiteral("Ben");
        ses = RecordingPlayer::install(*f);
        installPrompts(&dialogs);
        Line ben{QStringLiteral("860Ben")};
        ben.id = QStringLiteral("1");
        katil(ben);
    }

    void TearDown() override
    {
        LobbyTest::TearDown();
        installPrompts(nullptr);
        chathooks::hooks() = {};
    }

    OzelPencereler& r() { return *ozelpencereler(); }
    Form10* w(const QString& nick) { return r().yukluPencere(nick); }

    void katil(const Line& line) { in(QStringLiteral("JOIN ") + line.text()); }
    void katil(const QString& nick) { katil(Line{QStringLiteral("860") + nick}); }

    static QString ff() { return QStringLiteral("\u00FF"); }
    static QString bicimli(const QString& renk, const QString& metin)
    {
        return QStringLiteral("Tahoma") + ff() + u'9' + ff() + renk + ff() + metin;
    }
    // A private line from a peer, as the server relays it.
    void ozelSatir(const QString& nick, const QString& metin,
                   const QString& renk = QStringLiteral("0"))
    {
        in(QStringLiteral("PRIVMSG ") + nick + u' ' + bicimli(renk, metin));
    }
    // What the user's reply to `nick` (id `id`) looks like on the wire.
    static QString cevap(const QString& id, const QString& nick, const QString& metin)
    {
        return QStringLiteral("PRIVMSG ") + id + u' ' + nick + u' ' +
               bicimli(QStringLiteral("0"), metin);
    }

    // The numbers of the sounds played so far.
    QList<int> sesler() const
    {
        QList<int> out;
        for (const QByteArray& wav : ses->heard())
            for (int n : {105, 109})
                if (wav == f->sestablosu.entry(n)) out << n;
        return out;
    }

    static QString govde(Form10* pencere) { return pencere->chatweb->bodyHtml(); }

    RecordingPlayer* ses = nullptr;
    ScriptedPrompts dialogs;
};
