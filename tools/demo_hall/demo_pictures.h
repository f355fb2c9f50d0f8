#pragma once

#include <QByteArray>

// Stand-in pictures of the demo web host, drawn here.
namespace demo
{

// Background pattern n (1..17) of the chat panes, as a JPEG (PNG where the JPEG
// writer is missing).
QByteArray patternPicture(int n);
// A small round face for an emoticon or a system icon, keyed by its file name.
QByteArray iconPicture(const QString& name);

} // namespace demo
