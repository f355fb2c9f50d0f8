#pragma once

// Form5, "Nick Değiştirme": the player takes a new nick. The nick is checked here,
// the web host's "/chgnick.php" makes the change, and its answer "request:2" tells the
// hall server the new nick with ":738".

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class SayfaIstegi;

class Form5 : public QWidget
{
    Q_OBJECT
public:
    Form5();

    // The link "[Nick Değiştir]": the window, created when it is not open, shown.
    static Form5* goster();
    static Form5* acik();

    void ARButton1_Click(); // "Tamam"
    // The page's answer, read as text.
    void Web1_DocumentComplete(const QString& text);
    // The page could not be had.
    void Web1_Failed();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* ARButton1 = nullptr;
    SayfaIstegi* Web1 = nullptr;
};
