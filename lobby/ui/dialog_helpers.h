#pragma once

// Small pieces the lobby's dialogs share.

#include "core/ui/lobby_window.h"

#include <QPointer>
#include <QPushButton>

namespace lobby::ui
{

// Layout sizes are kept in twips, as the windows' designs give them.
constexpr int px(int twips)
{
    return twips / 15;
}

// Gives a window the lobby window's back colour.
inline void lobiRengi(QWidget* w)
{
    if (Form1* lobby = lobbyWindow()) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, lobby->palette().color(QPalette::Window));
        w->setPalette(pal);
    }
}

// A button of a control array: objectName "Command1_<index>", geometry in twips.
inline QPushButton* dugme(QWidget* parent, const QString& text, int index, QRect twips,
                          const char* array = "Command1")
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index));
    b->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
    return b;
}

// The one window of a kind: created on first use when `create`, forgotten when it
// is closed (the windows delete themselves on close).
template <typename W> W* tekPencere(QPointer<W>& slot, bool create)
{
    if (!slot && create) slot = new W;
    return slot;
}

// A window that goes with the lobby window (it has no lobby to go with in a run
// without one).
inline void lobiyleGitsin(QWidget* w)
{
    if (Form1* lobby = lobbyWindow())
        QObject::connect(lobby, &QObject::destroyed,
                         [p = QPointer<QWidget>(w)] { delete p.data(); });
}

// The one window of a kind that lives as long as the lobby window: made on first use
// when `create`.
template <typename W> W* lobiPenceresi(QPointer<W>& slot, bool create)
{
    if (!slot && create) {
        slot = new W;
        lobiyleGitsin(slot);
    }
    return slot;
}

} // namespace lobby::ui
