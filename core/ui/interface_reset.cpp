/*
 * Hides the lobby's Command5 buttons and empties its four list views; with no lobby window nothing
 * happens.
 */
#include "core/ui/interface_reset.h"

#include "core/ui/lobby_window.h"

#include <QPushButton>
#include <QTreeWidget>

namespace Module4 {

void arayuzusifirla()
{
    Form1* f = lobbyWindow();
    if (!f)
        return;
    // Null slots are skipped.
    for (QPushButton* b : f->Command5)
        if (b)
            b->hide();
    for (QTreeWidget* list : {f->ListView4, f->ListView1, f->ListView2, f->ListView3})
        if (list)
            list->clear();
}

} // namespace Module4
