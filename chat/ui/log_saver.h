#pragma once

// Saving a chat pane as a log on the desktop, and the check "Sahte Kayıt Kontrol".
// Every window with a save button calls paneliKaydet with its label and notice.

#include <QDateTime>
#include <QString>
#include <functional>

class HtmlPane;
class QWidget;

namespace sohbetkaydi {

// The clock of the file names (tests fix it).
std::function<QDateTime()>& saat();

// The folder logs go to: the user's desktop (masaustuyolu when set).
QString masaustu();

// Writes the pane's body behind its stamp into the desktop folder. Only once the
// file is whole and closed does the notice (its first line, then the name) show in
// the shared notice window; a failure shows what went wrong instead. Returns the
// path, or empty on failure.
QString paneliKaydet(const HtmlPane& pane, const QString& label, const QString& notice);
// The same with the hall number of the file name given (a table window gives the
// number it checked).
QString paneliKaydet(const HtmlPane& pane, const QString& label, const QString& notice,
                     const QString& salonnumarasi);

// Asks for a log file and, once it is chosen, tells whether it is untouched ("Kayıt
// Orjinal") or not ("Sahte Kayıt"). Nothing happens when no file is chosen.
void kontrolEt(QWidget* parent);

} // namespace sohbetkaydi
