#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace Module4 {

// Makes the lobby forget what it showed of the previous connection: secondary
// windows, table windows, seat buttons and lists. Every step runs on its own.
void arayuzusifirla();

// The steps that belong to windows and lists built elsewhere. The code that owns each
// target registers what resetting it means; the reset runs them in this order, among
// its own steps, each guarded:
//   step 1 (unload where loaded): "Form2", "Form3", "Form4", "Form24" (a card-table
//     window outside the registry), "Form9", "Form10" (a private window outside its
//     registry), "Form11", "Form14", "Form15" (a ban dialog outside banlamaformlari),
//     "Form16", "Form17";
//   step 2: "salonyonetim" (hide; it stays loaded); step 3: "Form19" (unload);
//   step 6, between the lobby's own lists: "List1", "List2", "List3" (empty).
// Registering a target again replaces its action; an unknown name is refused.
bool sifirlamaAdimi(const QString& target, std::function<void()> action);

// Closes one table window without sending anything (step 5). Unset, the table
// management's masapenceresikapat of the lobby's actions does it.
void masaPenceresiKapatici(std::function<void(int16_t table)> closer);

} // namespace Module4
