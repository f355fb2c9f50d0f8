#pragma once

// Form14, "Oyuncu Karşılama Botu": the welcome bot's greeting and switch, and the
// automatic points corrector's switch, which the lobby and the point updates read.

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Form14 : public QWidget
{
    Q_OBJECT
public:
    // The one window; created hidden on first use when `create`.
    static Form14* instance(bool create = true);
    // Unloads it: the next use starts again from the design state.
    static void unload();
    QLineEdit* Text2 = nullptr;        // the greeting, 400 characters
    QCheckBox* Check1 = nullptr;       // "Karşılama Botunu Çalıştır"
    QCheckBox* Check2 = nullptr;       // "Puan Düzelticiyi Çalıştır"
    QPushButton* Command1_1 = nullptr; // "Kapat": hides, keeping the settings

    // One window of its kind: reach it through its accessor above.
    Form14();

protected:
    void closeEvent(QCloseEvent* event) override;
};
