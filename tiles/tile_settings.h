#pragma once

// What the tile-table window shows of its table's settings record: its title, the
// settings labels (Label5) and the game type (oyunturu); and which controls the game
// type shows, for the window's arrangement by game type.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace tiles
{

struct TasMasaAyari {
    QString baslik; // "[name][table][nick]"
    std::array<std::optional<QString>, 10> label5;
    std::array<std::optional<bool>, 10> label5Gorunur;
    std::optional<int> oyunturu;
    int duzen = 1; // 1 runs and pairs areas, 2 one area
    bool domino = false;
    bool puanHesapla = false; // Check2 "Puan Hesapla" (101)
    bool pot = false;         // Image10 and Label14 (101 and Okey with pot)
    bool esimEli = false;     // "Eşimin Eli" at partnered tile tables
    bool ikinciCizgi = true;  // Line2
    QString alanBasligi = QStringLiteral("Seri Açma Alanı"); // Label1(0)
};

// From the record as the lobby stores it (each field followed by a comma). Nothing for
// table 0, or for a record with fewer than eleven fields.
std::optional<TasMasaAyari> tasMasaAyari(int masa, QStringView kayit, const QString& nick);

} // namespace tiles
