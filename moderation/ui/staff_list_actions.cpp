// Form17's buttons and the staff menus' list requests.
#include "core/hall_link.h"
#include "moderation/staff_commands.h"
#include "moderation/ui/staff_list_window.h"
#include "moderation/ui/staff_send.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

void Form17::listeIste(const QString& istek)
{
    Form17::instance()->ListView1->clear();
    Module1::gonder(istek);
}

namespace
{

// The selected row: the current one, or the first while none is current; null only
// for an empty list. The buttons act whenever the list has rows.
QTreeWidgetItem* secili(QTreeWidget* list)
{
    if (list->topLevelItemCount() == 0) return nullptr;
    QTreeWidgetItem* row = list->currentItem();
    return row ? row : list->topLevelItem(0);
}

} // namespace

void Form17::Command1_Click()
{
    QTreeWidgetItem* row = secili(ListView1);
    if (!row || !moderation::ui::baglantiVar()) return;
    Module1::gonder(moderation::yoneticiIptal(row->text(0), moderation::ui::kullaniciId));
    delete row;
}

void Form17::Label1_Click()
{
    QTreeWidgetItem* row = secili(ListView1);
    if (!row || !moderation::ui::baglantiVar()) return;
    Module1::gonder(
        moderation::banKaldir(Label2->text(), row->text(0), moderation::ui::kullaniciId));
    delete row;
}

void Form17::Command3_Click(int index)
{
    if (ListView1->topLevelItemCount() == 0 || index < 0 || index > 1) return;
    QTreeWidgetItem* row = secili(ListView1);
    if (!row || !moderation::ui::baglantiVar()) return;
    // The approvals' mode: a click of either button leaves the first one disabled.
    if (dugmeturu == 1) Command3[0]->setEnabled(false);
    if (const auto m = moderation::listeDugmesi(dugmeturu, index, row->text(0), row->text(1)))
        Module1::gonder(*m);
    delete row;
}
