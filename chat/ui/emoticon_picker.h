#pragma once

// Form9: the emoticon picker "İconlar", one for the whole program. It shows the web
// host's emoticon page; a chosen emoticon's code goes into the input of the window
// that opened the picker last, named by the target in Label1 ("form1" the hall,
// "form24" a table, "salonyonetim" and "ustyonetim" the managers, "form10" a private
// window) and, for a table or a private window, the number in Label2. Every close
// only hides it.

#include <QWidget>
#include <array>
#include <cstdint>

class ClickLabel;
class QFrame;
class QLabel;
class WebPane;

class Form9 : public QWidget
{
    Q_OBJECT
public:
    // The one picker; made on first use when `create`, gone with the lobby.
    static Form9* instance(bool create = true);

    // An opener: shows the picker (not modal) and names its target; the number goes
    // to Label2 for a table or a private window only.
    void ac(const QString& hedef, int16_t numara);
    void goster();
    void hedefYaz(const QString& hedef);

    // The page's title changed: a title that names an emoticon chooses it.
    void WebBrowser1_TitleChange(const QString& title);
    // A click on picture i chooses emoticon i + 1.
    void Picture1_Click(int index);
    // Gives the focus back to the target's input.
    void Set_Focus_Text();
    // A request to unload (the interface reset): refused; the picker hides instead.
    void kapatmaIstegi();

    WebPane* WebBrowser1 = nullptr;
    std::array<ClickLabel*, 1> Picture1{};
    QLabel* Label1 = nullptr; // target name, hidden
    QLabel* Label2 = nullptr; // target number, hidden
    QLabel* Label3 = nullptr; // "Hareketli İconlar"
    QLabel* Label4 = nullptr; // "Mesaj Kodu : "
    QFrame* Line1 = nullptr;

    Form9();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Emoticon n chosen: its code into the target's input and into Label4.
    void sec(int n);
    // Appends to the target's input, or gives it the focus for "setfocus".
    void hedefe(const QString& metin);
    void gizleVeDon();
};
