#pragma once

// Form7: the login window: the hall list, nick and password, "Bağlan", and the
// status line that the link and the login replies write.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);

    QLabel* Label5 = nullptr;           // status line
    std::array<QLineEdit*, 2> Text1{};  // 0 nick, 1 password
    QPushButton* Command1 = nullptr;    // "Bağlan"
    QTimer* Timer4 = nullptr;           // one-shot reconnect, 10 s
    QTimer* Timer5 = nullptr;           // hall-list refresh, 60 s

    // The status line: shows the text and makes the line visible.
    void durum(const QString& text);
};

// The program's one login window, created on first use.
Form7* loginWindow();
