#pragma once

// Form18: the managers' chat window. Two live as long as the lobby: salonyonetim, the
// hall managers' ("ADMINMSG"), and ustyonetim, the upper management's ("UDMINMSG").
// Closing one only hides it, so its pane keeps its lines for the whole run; sending
// adds nothing to the pane, which shows only the lines the server relays.

#include <QWidget>
#include <array>
#include <optional>

class HtmlPane;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class Form18 : public QWidget
{
    Q_OBJECT
public:
    explicit Form18(QWidget* parent = nullptr);

    // Renders one "ADMINMSG" or "UDMINMSG" body into the pane and scrolls to it.
    void kanalamesaj(const QString& gelenmesaj);
    void yonetimmesaj(const QString& gelenmesaj);
    // A line the dispatcher relays ("ADMINMSG" label 1 into salonyonetim, "UDMINMSG"
    // label 2 into ustyonetim): a shown window adds it; a hidden one is shown with it
    // and takes the label as its role, unless its pane holds no page yet: then the
    // pane only gets one and the line is dropped, and the result is true (the
    // dispatcher returns at once).
    bool satirIlet(int label, const std::optional<QString>& line);
    // Sends the input (Enter).
    void mesajyolayak();
    // The copy and select-all commands on the pane.
    void secilikopyala();
    void tumunusec();

    // Whether the pane holds a page (its LocationURL): none until it is first sent to
    // the empty page, which the start-up does.
    bool sayfaVar() const { return sayfaVar_; }
    // Sends the pane to the empty page.
    void bosSayfa();
    // The pane's background: the pattern picture of desenno.
    void arkaplan();

    void Command1_Click();          // the emoticon picker
    void Command2_Click(int index); // 1 save, 0 clear
    void Command3_Click();          // the hidden colour button
    void Text1_Change();
    void Text1_KeyDown(int key);

    // The menus' openers (Form1.yoneticimesaj_Click, Form1.ustyonetimpanel_Click).
    static void yoneticimesajAc();
    static void ustyonetimpanelAc();

    HtmlPane* chatweb = nullptr;
    QLineEdit* Text1 = nullptr; // the input, 150 typed characters
    QPushButton* Command1 = nullptr;
    std::array<QPushButton*, 2> Command2{}; // 0 "x" clear, 1 "k" save
    QPushButton* Command3 = nullptr;        // "B", hidden
    QLabel* Label1 = nullptr;               // role: "1" hall managers, "2" upper management
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ekle(const QString& html);
    bool sayfaVar_ = false;
};

namespace Module1
{

// The two windows; null before the lobby made them and after it has gone.
Form18* salonyonetim();
Form18* ustyonetim();
// Makes both windows, hidden, their panes on the empty page with the pattern's
// background; they go with the lobby window.
void yonetimPencereleriniKur();

} // namespace Module1
