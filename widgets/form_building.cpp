/*
 * Keeps the single lobby-window pointer that every lobi() caller reads and writes.
 */
#include "widgets/form_building.h"

namespace forms
{

QWidget*& lobi()
{
    static QWidget* lobby = nullptr;
    return lobby;
}

} // namespace forms
