#pragma once

// Form13: the start-up splash. It animates a loading text and a bar, opens the login
// window on its sixth tick of 300 ms, and stays until the login window has the hall
// list and closes it. Closing it by hand ends the program.

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

class Form13 : public QWidget {
    Q_OBJECT
public:
    explicit Form13(QWidget* parent = nullptr);
    ~Form13() override;

    void Form_Load();
    void Timer2_Timer();
    // Closes the splash for good without ending the program (the hall list arrived).
    void benikapat();

    int adimSayaci() const { return adim_; }
    bool bilerekkapat() const { return bilerekkapat_; }

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();

    int adim_ = 0;
    bool bilerekkapat_ = false;
};

// The splash of this run; null before the lobby's start-up shows it.
Form13* splashWindow();
