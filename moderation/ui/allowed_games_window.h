#pragma once

// Form25, "Oynanabilecek Oyunlar": the hall's allowed tables and games and its two
// point limits, shown from the last ":114" and sent back with ":114".

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Form25 : public QWidget
{
    Q_OBJECT
public:
    // The one window; once loaded it is only ever hidden.
    static Form25* instance(bool create = true);

    // Loads the controls from the stored settings (salonayarlari).
    void ayarlar();
    // 0 "Tamam": sends the settings and hides; 1 "İptal": hides.
    void Command1_Click(int index);

    std::array<QCheckBox*, 19> Check1{};
    std::array<QLineEdit*, 2> Text1{}; // entry and chat point limits
    std::array<QPushButton*, 2> Command1{};

    // One window of its kind: reach it through its accessor above.
    Form25();

protected:
    // Each showing starts from the stored settings; while it stays shown, moving to
    // another window and back keeps what the user changed.
    void showEvent(QShowEvent* event) override;
    // The close box only hides it.
    void closeEvent(QCloseEvent* event) override;
};
