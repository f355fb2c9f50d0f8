#pragma once

// Form21: the partner's-hand viewer "Eşinin Eli", one window for the whole client: 40
// pictures in two rows of 20, filled from the codes of a partner's hand with tile,
// Pelvat card or 52-card pictures.

#include <QWidget>
#include <array>

class QLabel;

class Form21 : public QWidget
{
    Q_OBJECT
public:
    Form21();

    // The picture sets, each picture found by its code.
    enum class ResimSeti { Taslar, PelvatKartlari, Kartlar }; // ImageList1, 2 and 5

    // Picture `yer` (0..39) shows the set's picture of `kod`; a position beyond the
    // last picture or a code the set lacks changes nothing.
    void resimKoy(int yer, ResimSeti set, int kod);

    std::array<QLabel*, 40> Image1{};

private:
    void Form_Load();
};

// The one viewer, built at its first use.
Form21& form21();
// Removes it (the program's end, tests).
void form21Kaldir();
