#pragma once

// What the client sent to the fake hall since the last look: everything up to (not
// including) a marker that the client sends now through its link, so that the read
// ends at the marker and never on a pause.

#include "core/hall_link.h"
#include "support/fake_hall.h"

#include <QStringList>

inline QStringList sentBeforeMark(FakeHall& hall)
{
    // Without a live link the marker cannot go out: what the hall already has is all
    // there is, taken without waiting for a marker that never comes.
    const HallLink* link = Module1::link();
    const bool live = link && link->isConnected();
    Module1::gonder(QStringLiteral("MARK"));
    QStringList out;
    while (auto m = hall.next(live ? waitLimitMs : 0)) {
        if (*m == QLatin1String("MARK")) break;
        out << *m;
    }
    return out;
}
