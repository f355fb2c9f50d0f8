#pragma once

// Form16, "Yönetici Paneli": the staff operation dialog. A menu item opens it with
// an operation code and prepares its boxes; "Tamam" sends the one message of the
// code and closes it.

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace moderation
{
struct IslemAcici;
}

class Form16 : public QWidget
{
    Q_OBJECT
public:
    // The one dialog; created on first use when `create`.
    static Form16* instance(bool create = true);
    // Unloads the dialog (the interface reset): nothing is sent.
    static void unload();
    // An opener: shows the dialog, back in its design state, and prepares it for the
    // item's code. Checks nothing and sends nothing.
    static Form16* ac(const moderation::IslemAcici& acici);
    // The lobby's radio openers: code, operation text, first label and first box.
    static Form16* ac(const QString& kod, const QString& islem, const QString& etiket,
                      const QString& deger);

    // 4 "Tamam": builds and sends the code's message, then closes; 5 "İptal" closes.
    void Flatbutton1_Click(int index);

    std::array<QLabel*, 4> Label6{};           // 0 value label, 1 first label, 2 operation, 3 code
    std::array<QLineEdit*, 2> Text4{};         // 0 first box, 1 value box
    QLabel* Label1 = nullptr;                  // a super ban's hours
    std::array<QPushButton*, 2> Flatbutton1{}; // elements 4 "Tamam" and 5 "İptal"
    QFrame* Frame1_1 = nullptr;

    // One dialog of its kind: reach it through its accessor above.
    Form16();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Back to the design state: captions, boxes, the hidden value row.
    void tasarim();
};
