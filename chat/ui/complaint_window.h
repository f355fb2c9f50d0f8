#pragma once

// Form19: the complaint window "Yöneticiler". It lists the managers whom the user may
// address and sends the chosen one the complaint ("SRIVMSG") with its origin and the
// quoted chat lines. One window; each opening after an unload starts afresh.

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class Form19 : public QWidget
{
    Q_OBJECT
public:
    static Form19* instance(bool create = true);
    // Unloads the window (sending done, "Çıkış", the close box, the interface reset).
    static void unload();
    // Opens the window for a complaint from `koken` ("form1" the hall, a table's
    // number, "ozel" a private window) quoting `metin`, with its manager list.
    static bool ac(const QString& koken, const QString& metin);

    // The managers the user may address by his rank, sorted by nick.
    void yoneticiler();
    // The hall's own list: every staff member online, in the user list's order.
    void salonYoneticileri();
    // Builds and sends the complaint to `manager`.
    void sikayetet(const QString& manager);

    void Command1_Click(); // "Şikayet Et"
    void Command2_Click(); // "Çıkış"

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label2 = nullptr; // the origin, hidden
    QLabel* Text1 = nullptr;  // the complaint text, hidden, kept as given

    Form19();

protected:
    // A closed window is forgotten at once: the next opening builds a new one.
    void closeEvent(QCloseEvent* event) override;
};
