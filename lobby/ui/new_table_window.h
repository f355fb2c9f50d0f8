#pragma once

// Form3: the new-table dialog "Yeni Masa Aç": opens a table (mode "1"), changes the
// own table's settings (mode "2"), or shows another table's settings read-only. The
// rules live in lobby::YeniMasa; the window shows its state and feeds it the clicks.

#include "lobby/new_table_rules.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form3 : public QWidget
{
    Q_OBJECT
public:
    // The one dialog, created (loaded) on first use when `create`.
    static Form3* instance(bool create = true);
    // Closes (unloads) it: the next opening starts from the loaded state.
    static void unload();

    // The lobby's new-table button: show, then mode "1".
    static Form3* yeniMasa();
    // A table window's settings button: show, mode "2", preload the table's record,
    // and lock the dialog unless the user owns the table.
    static Form3* masaAyarlari(int table, bool sahibi);

    void ayarlar2(int table);
    void kilitle();
    bool salonayar();
    void ayarlar();  // "OPEN "
    void ayarlar1(); // "MOPEN "
    void Command1_Click();
    void Option1_Click(int index);

    const lobby::YeniMasa& durum() const { return state_; }

    QLineEdit* Text1 = nullptr;
    std::array<QRadioButton*, lobby::YeniMasa::optionCount> Option1{};
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr,
              *Check5 = nullptr, *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr;
    std::array<QLabel*, 10> Label1{}; // labels beside the boxes and the hands list
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;        // hidden mode
    QPushButton* Command1 = nullptr; // "Tamam"
    QPushButton* Command2 = nullptr; // "İptal"

    // One window of its kind: reach it through its accessor above.
    Form3();

protected:
    // A closed window is forgotten at once: the next use builds a new one even
    // before this one is deleted.
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the state in the controls.
    void goster();
    void gonder(const QString& anahtar);

    lobby::YeniMasa state_;
    QButtonGroup* options_ = nullptr;
};
