#pragma once

// The song players: the player buttons that the special menu and the song window
// share (SarkiCalar), and the song window Form12 that a dedicated song opens.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class ClickLabel;
class QLabel;
class QSlider;
class WebPane;

// Play/pause, stop and volume over a window's hidden player page ("BtnPlay",
// "BtnPause", "BtnStop", "Ses", "BtnValue"). A press that the page cannot take is
// ignored; the picture and the state change all the same.
class SarkiCalar
{
public:
    SarkiCalar(WebPane* sayfa, ClickLabel* oynat, ClickLabel* dur, QSlider* ses);

    bool caliyor() const { return caliyor_; }
    // The play/pause button's picture: 1 play, 2 pause (the stop button always shows 3).
    int resim() const { return resim_; }

    void oynatDuraklat(); // Image1(0)
    void durdur();        // Image1(1)
    void sesDegisti(int value);
    // A song was started: pause picture, playing.
    void calmayaBasla();

private:
    void resimGoster(int resim);

    WebPane* sayfa_;
    ClickLabel* oynat_;
    bool caliyor_ = false;
    int resim_ = 1;
};

// Form12, "İstek Mp3 ": a song another user dedicated to this user. One window per
// dedication, up to `enFazlaPencere` at once; it lives until the user closes it.
class Form12 : public QWidget
{
    Q_OBJECT
public:
    // Each window holds a web page of its own: past this many, a new dedication plays
    // in the window open longest, so a stream of them cannot exhaust the machine.
    static constexpr int enFazlaPencere = 4;

    Form12();
    ~Form12() override;

    // Loads the player page for the artist and the song, as the dedication carries
    // them ("%20" for blanks), and starts the player.
    void mp3dinle(const QString& sanatci, const QString& parca);

    // ":733": opens a new window for the dedication (or takes the oldest when
    // `enFazlaPencere` are open), shows it, plays the song and sets its three captions
    // (nick, artist and song as plain text).
    static Form12* istekAc(const QString& nick, const QString& sanatci, const QString& parca);
    // Every song window open now, the oldest first.
    static QList<Form12*> acikPencereler();

    std::array<QLabel*, 3> Label1{};
    QSlider* Slider1 = nullptr;
    std::array<ClickLabel*, 2> Image1{};
    WebPane* WebBrowser1 = nullptr;
    SarkiCalar* calar() { return calar_.get(); }

private:
    std::unique_ptr<SarkiCalar> calar_;
};
