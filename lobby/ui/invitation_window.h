#pragma once

// Form11: the invitation pop-up "Davet".

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

class Form11 : public QWidget
{
    Q_OBJECT
public:
    // The one pop-up, created on first use when `create`.
    static Form11* instance(bool create = true);
    // Closes the pop-up (its buttons, the interface reset).
    static void unload();
    // Whether the pop-up is shown: further invitations are dropped meanwhile.
    static bool gosteriliyor();

    // Shows the invitation text for table text `masa`, without taking the focus.
    void davetGoster(const QString& metin, const QString& masa);
    // 0 "Kabul Et", 1 "Reddet", 2 "Davetleri Kapat".
    void Command1_Click(int index);

    QLabel* Label1_0 = nullptr; // the invitation text
    QLabel* Label2 = nullptr;   // hidden: the table text as the invitation carried it
    std::array<QPushButton*, 3> Command1{};

    // Unticks the settings window's "Davetler Açık" box when the user closes
    // invitations here. Installed by the settings window's code.
    static inline std::function<void()> davetlerKapandi;

    // One window of its kind: reach it through its accessor above.
    Form11();

protected:
    // A closed window is forgotten at once: the next use builds a new one even
    // before this one is deleted.
    void closeEvent(QCloseEvent* event) override;
};
