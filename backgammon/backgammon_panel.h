#pragma once

// The backgammon panel of a card-table window (Frame8) without its widgets: the board
// and its pictures, the dice and the turn, the move clock, the scores and the
// acceptance buttons, picking up and dropping a checker, undo and automatic play. It
// lives as long as the table's window object; the panel widget draws it.

#include "backgammon/board.h"
#include "backgammon/board_sprites.h"
#include "backgammon/move_rules.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>

namespace backgammon
{

// What the panel needs of the card-table window that holds it.
class PanelHost
{
public:
    virtual ~PanelHost() = default;
    // The window's flags, shared with the card games.
    virtual bool sirabende() const = 0;
    virtual void setSirabende(bool on) = 0;
    virtual bool oyunbasladi() const = 0;
    virtual void setOyunbasladi(bool on) = 0;
    virtual bool izleyicibayragi() const = 0;
    virtual int benimkoltuk() const = 0;
    // Label7: the table number.
    virtual int masaNumarasi() const = 0;
    // Whether the user is still at this table: the clocks play and send for him only
    // then, since ":883 0" and the moves carry no table number.
    virtual bool masada() const = 0;
    // Check1 "Sesi Kapat".
    virtual bool sesKapali() const = 0;
    // Module1.gonder: one message to the hall server, without a table number.
    virtual void gonder(const QString& text) = 0;
    // Form1.sescal.
    virtual void sescal(int sound) = 0;
    // Module1.mesajisle: a local message, as if the server had sent it.
    virtual void mesajisle(const QString& text) = 0;
    // A Yes/No question with the stop icon, shown without waiting: `answer` gets true
    // for Yes, once the user has answered, and never when the window went meanwhile.
    virtual void evetHayir(const QString& question, std::function<void(bool)> answer) = 0;
    // WebBrowser1, the banner pane over the board, is hidden.
    virtual void bannerGizle() = 0;
    // oyuncu(2), the top seat's name: highlighted while it is the opponent's turn.
    virtual void rakipSirasi(bool highlighted) = 0;
    // Label11(2), the top seat's points label: the opponent's score.
    virtual void rakipPuani(const QString& caption) = 0;
};

// The undo record (gerialkaydi) of the last own move; ":882" carries it.
struct Gerialkaydi {
    int16_t tasresmi = 0; // moved image, 0: nothing to undo
    int16_t eskisol = 0;
    int16_t eskiust = 0;
    int16_t nereden = 0;
    int16_t nereye = 0;
    bool kirildi = false;
    int16_t kirilanresim = 0;
    int16_t kirilansol = 0;
    int16_t kirilanust = 0;
    int16_t oynananzar = 0;

    // The body of ":882" after the keyword and its blank.
    QString metin() const;
};

class BackgammonPanel : public QObject
{
    Q_OBJECT
public:
    explicit BackgammonPanel(PanelHost& host, QObject* parent = nullptr);

    // ---- Board (tavlatahtasi, its pictures and messages) ----
    Tavlatahtasi tavlatahtasi;
    Renkler renkler;
    BoardSprites sprites;
    // The target markers tShape1(0) to (3), one per die slot.
    struct Marker {
        QPoint pos;
        bool visible = false;
    };
    std::array<Marker, 4> tShape1{};

    // Form24.tavlahazirla, at every load of the table's window: the checker images and
    // labels as designed (hidden until the next board), no markers, and nothing left
    // to undo, since the images that the record names are gone. The board stays.
    void tavlahazirla();
    // Form24.taslaridiz: an incoming ":880" body after the table number replaces the
    // board whole; a malformed one is dropped and changes nothing. True when taken.
    bool taslaridiz(const QString& text);
    // Form24.taslarial: sends the board as ":880" (the opponent's view) and ":881".
    void taslarial();

    // ---- Dice, turn, clock, score, acceptance ----
    Zarlar zarlar{};
    std::array<int16_t, 3> atilanzar{}; // 1 and 2: the dice waiting for the animation
    int16_t zarsayaci = 0;
    int16_t kalansure = 30;
    QTimer Timer14; // the move clock, 1 s
    QTimer Timer16; // the roll animation, 100 ms
    // Where the animation's random faces come from: uniform in [0, 1).
    std::function<double()> rastgele;

    // The panel's controls as the widget shows them.
    struct Button {
        bool enabled = true;
        bool yellow = false; // the acceptance buttons' text turned yellow
    };
    std::array<Button, 5> ARButton2{};
    std::array<int, 2> tImage5{5, 5}; // large dice: tImageList1 picture, face + 4
    struct SmallDie {
        int picture = 0; // face + 10
        bool visible = false;
    };
    std::array<SmallDie, 4> Image5{};
    QString Label14 = QStringLiteral("00:30");
    bool Label13 = false; // "Sıra Sizde" shows
    QString Label11_4 = QStringLiteral("Puan: 0");
    bool Check3 = false; // "Oto. Zar At"

    void zarbelirle(const QString& body); // ":883" after the table number
    void tavlapuan(const QString& body);  // ":885" after the table number
    void zarlarigoster();
    void tavlaoyunkabul();
    void ARButton2_Click(int index);
    void Timer16_Timer();
    void Timer14_Timer();
    // The move clock and the roll animation stop: the user left the table.
    void saatleriDurdur();

    // ---- Move rules with their markers ----
    Hedefler hedefler{};
    // Form24.hareketkontrol: the targets of the checker on `hane`; markers placed and,
    // with goster 1, shown.
    void hareketkontrol(int hane, int renk, int goster);
    bool oyunyerivarmi();

    // ---- Moving a checker ----
    int16_t kaynakhane = 0;
    bool otomatikhamle = false;
    Gerialkaydi gerialkaydi;
    // The drag icon a press gave the image: 0 none, 2 tImage2 (images 1 to 15), 3
    // tImage3 (16 to 30).
    int suruklemeSimgesi = 0;
    // The image being dragged by the mouse, 0 when none.
    int surukleniyor = 0;

    void tImage1_MouseDown(int index, int button);
    void tImage1_MouseMove(int index, int button, int shift, double x, double y);
    bool MouseMove(int index, int button, int shift, int x, int y);
    void tImage1_MouseUp(int index, int button);
    void tImage1_DragDrop(int index, int source);
    void tPicture1_DragDrop(int source, double x, double y);
    void tLabel1_MouseDown(int n, int button);
    int taskirildi(int hane, int x, int y);
    // A drag that ends outside the board: the checker stays where it was.
    void suruklemeIptal();
    // The end of a mouse drag at `at` (twips on the board picture): onto the checker
    // that shows there and can be pressed (the last drawn, so the one on top), else
    // onto the board itself.
    void birak(int source, QPointF at);
    // The checker image drawn on top at `at` that takes the mouse, 0 when none.
    int imageAt(QPointF at) const;

    // ---- Undo and automatic play ----
    void tavlagerial();
    void tavlaotooyna();

signals:
    // Something the panel shows has changed.
    void changed();

private:
    // "Mars Kabul" and "Oyun Kabul": the question, and on Yes `mesaj` while the game
    // still runs with the user playing.
    void kabulSor(const QString& soru, const QString& mesaj);
    void turnOver();
    void refuseDrop(int source);
    void commit(int source, int t, double x, double y);
    void afterRebuild(Renkler before);
    bool ownImage(int k) const;

    PanelHost& host_;
    // The image the last pick-up took; a drop is taken only for it.
    int kaldirilan_ = 0;
    // Set while the clock plays for the user: the moves it committed.
    int otomatikHamleler_ = 0;
};

} // namespace backgammon
