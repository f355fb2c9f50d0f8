#pragma once

// A user's pick in a combo box: the index becomes current and the box reports the
// pick, as it does for a choice in its list (also of the entry already shown).

#include <QComboBox>

inline void comboPick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
