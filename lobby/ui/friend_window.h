#pragma once

// Form23: the friend finder (":301" asks the hall server where a player is) and the
// password change (the web host's "/chgpass.php", then ":302" to the hall server), one
// small window with two faces.

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SayfaIstegi;

class Form23 : public QWidget
{
    Q_OBJECT
public:
    Form23();

    // The link bar: the window (created when it is not open) in friend-finder mode
    // ("Arkadaşım Nerde") or password mode ("Şifremi Değiştir").
    static Form23* goster(bool sifre);
    static Form23* acik();

    // ":301": the answer about the player asked for.
    void arknerde(const QString& answer);
    // Enables the four boxes and both buttons.
    void tuslariac();

    void Flatbutton1_Click(int index); // 1 "Arkadaşım Nerede", 2 "Şifremi Değiştir"
    void Text1_Change();
    void Web1_DocumentComplete(const QString& text);
    void Web1_Failed();

    QFrame* Frame1 = nullptr; // password change
    QFrame* Frame2 = nullptr; // friend finder
    std::array<QLineEdit*, 4> Text1{};
    std::array<QLabel*, 4> Label2{};
    QPlainTextEdit* Text2 = nullptr;
    std::array<QPushButton*, 3> Flatbutton1{};
    QLabel* Picture1_0 = nullptr; // red or green: whether the new passwords agree
    SayfaIstegi* Web1 = nullptr;
    // Whether the two new passwords agree now (the square is green).
    bool yesil() const { return yesil_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool yesil_ = false;
};
