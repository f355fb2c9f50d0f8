#pragma once

// The four notice renderers as the rest of the client calls them directly: "ALERT"
// and "ZLERT" bodies into the hall pane, "MALERT" and "ZALERT" bodies into a table
// window's chat pane, each through the chat hooks of its pane. A body that cannot be
// read shows nothing; salonuyari, salonnotu and masanotu pass the failure
// (StepFailure) to their caller, masauyari keeps it to itself.

#include <QString>

namespace Module1 {

void salonuyari(const QString& body);
void salonnotu(const QString& body);
void masauyari(const QString& body);
void masanotu(const QString& body);

} // namespace Module1
