#pragma once

// Form17: the staff list window (bans, operators, approvals) as far as the server's
// list replies fill it: its list, its mode label, its buttons and the loaders that
// set it up for each kind of list. What the buttons send is in staff_list_actions.cpp.

#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;
class QPushButton;
class QTreeWidget;

class Form17 : public QWidget
{
    Q_OBJECT
public:
    // The one window; created hidden on first use when `create`.
    static Form17* instance(bool create = true);
    // Unloads the window (the interface reset); the next use starts afresh.
    static void unload();

    // Appends a row ("add") or sets column `column` 1..5 of the last row ("sub").
    void view2add(const QString& text, const QString& kind, int column);
    void oplist();
    void bnlist();
    void sbnlist();
    void onaylist();
    void onaymesaj();

    QTreeWidget* ListView1 = nullptr;
    QLabel* Label2 = nullptr;        // hidden: "0" removes bans by nick, "1" by id
    ClickLabel* Label1_2 = nullptr;  // "Ban Kaldır"
    QPushButton* Command1 = nullptr; // "Yonetici İptal"
    QPushButton* Command2 = nullptr; // "Kapat"
    std::array<QPushButton*, 2> Command3{};
    QPushButton* Command4 = nullptr;
    // Mode of the two Command3 buttons; kept when the window closes.
    static inline int16_t dugmeturu = 0;

    // A staff menu's list request: empties the list (loading the window, hidden)
    // and sends the request; the window comes up with the answer.
    static void listeIste(const QString& istek);
    // The buttons, each on the selected row, which then leaves the list.
    void Command1_Click();          // "Yonetici İptal"
    void Label1_Click();            // "Ban Kaldır"
    void Command3_Click(int index); // the two list buttons

    // One window of its kind: reach it through its accessor above.
    Form17();

protected:
    // A closed window is forgotten at once: the next use builds a new one even
    // before this one is deleted.
    void closeEvent(QCloseEvent* event) override;

private:
    void basliklar(const QStringList& headers, const std::array<int, 6>& twips);
};
