#pragma once

// What the staff windows share: the check that the hall link is up before a dialog
// sends and closes, and the id of a nick in the hall.

#include <QString>

namespace moderation::ui
{

// True while the hall link is up. Otherwise tells the user that nothing was sent,
// so that a dialog stays open with what was typed instead of closing as if it sent.
bool baglantiVar();

// The id of a nick in the hall, "0" for a nick nobody holds.
QString kullaniciId(const QString& nick);

} // namespace moderation::ui
