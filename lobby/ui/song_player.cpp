// The shared player buttons and the song window Form12.
#include "lobby/ui/song_player.h"

#include "core/connection_state.h"
#include "core/step_failure.h"
#include "lobby/media.h"
#include "widgets/click_label.h"
#include "widgets/drawn_icons.h"
#include "widgets/form_building.h"
#include "widgets/web_pane.h"

#include <QLabel>
#include <QSlider>

using forms::px;

namespace
{

// Maps a picture number to a 16×16 pixmap: 1 gives play, 2 gives pause, and any other number gives
// stop.
QPixmap resimNo(int resim)
{
    const QIcon icon = resim == 1   ? drawn::playIcon()
                       : resim == 2 ? drawn::pauseIcon()
                                    : drawn::stopIcon();
    return icon.pixmap(16, 16);
}

// Song windows in the order they were made, oldest first. QPointer entries read null once their
// window is destroyed, and the destructor also removes its own entry.
QList<QPointer<Form12>>& pencereler()
{
    static QList<QPointer<Form12>> list;
    return list;
}

} // namespace

SarkiCalar::SarkiCalar(WebPane* sayfa, ClickLabel* oynat, ClickLabel* dur, QSlider* ses)
    : sayfa_(sayfa), oynat_(oynat)
{
    // Starts on the play picture with caliyor_ false, so the first click on the play button sends
    // "BtnPlay".
    resimGoster(1);
    dur->setPixmap(resimNo(3));
    // Each connection uses the button itself as context, so it is dropped when that button is
    // destroyed.
    QObject::connect(oynat, &ClickLabel::clicked, oynat,
                     [this] { guarded([&] { oynatDuraklat(); }); });
    QObject::connect(dur, &ClickLabel::clicked, dur, [this] { guarded([&] { durdur(); }); });
    QObject::connect(ses, &QSlider::valueChanged, ses,
                     [this](int v) { guarded([&] { sesDegisti(v); }); });
}

void SarkiCalar::resimGoster(int resim)
{
    resim_ = resim;
    oynat_->setPixmap(resimNo(resim));
}

void SarkiCalar::oynatDuraklat()
{
    // The flag alone chooses the page button. The picture then shows the next action: pause while
    // playing, play while paused.
    if (!caliyor_) {
        sayfa_->clickElement(QStringLiteral("BtnPlay"));
        resimGoster(2);
        caliyor_ = true;
    } else {
        sayfa_->clickElement(QStringLiteral("BtnPause"));
        resimGoster(1);
        caliyor_ = false;
    }
}

void SarkiCalar::durdur()
{
    // Stop ends in the not-playing state with the play picture, whether or not a song was playing.
    sayfa_->clickElement(QStringLiteral("BtnStop"));
    resimGoster(1);
    caliyor_ = false;
}

void SarkiCalar::sesDegisti(int value)
{
    // The page reads the volume from its "Ses" field only when "BtnValue" is clicked, so the field
    // is written first. The slider keeps the value within 0..100.
    sayfa_->setElement(QStringLiteral("Ses"), QStringLiteral("value"), QString::number(value));
    sayfa_->clickElement(QStringLiteral("BtnValue"));
}

void SarkiCalar::calmayaBasla()
{
    // Touches no page element. mp3dinle calls it right after navigating, so the buttons start out
    // showing pause.
    resimGoster(2);
    caliyor_ = true;
}

// ---- Form12 -------------------------------------------------------------------------

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    // Closing destroys the window, and its destructor takes it out of the registry.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("İstek Mp3 "));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(4635), px(2760));
    forms::lobiRengi(this);

    // The three captions are stacked 360 apart: Kimden at 120, Şarkıcı at 480, Parça at 840.
    static constexpr const char16_t* basliklar[3] = {u"Kimden :", u"Şarkıcı :", u"Parça :"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf16(basliklar[i]), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(px(120), px(120 + i * 360), px(4395), px(300));
        Label1[size_t(i)] = l;
    }
    auto* ses = new QLabel(QStringLiteral("Ses :"), this);
    ses->setGeometry(px(120), px(1320), px(600), px(300));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 100);
    Slider1->setValue(50);
    Slider1->setGeometry(px(720), px(1320), px(3000), px(300));
    for (int i = 0; i < 2; ++i) {
        auto* b = new ClickLabel(this);
        b->setObjectName(QStringLiteral("Image1_%1").arg(i));
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(px(1800 + i * 480), px(1800), px(360), px(360));
        Image1[size_t(i)] = b;
    }
    // The player page works out of sight.
    WebBrowser1 = new WebPane(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setPageScripts(true);
    WebBrowser1->setGeometry(px(6000), px(6000), px(1000), px(600));
    // Image1[0] becomes play/pause and Image1[1] becomes stop. This must run after those widgets
    // and the page exist.
    calar_ = std::make_unique<SarkiCalar>(WebBrowser1, Image1[0], Image1[1], Slider1);
    // Registered last, so the registry order is creation order.
    pencereler().append(this);
}

Form12::~Form12()
{
    pencereler().removeAll(this);
}

void Form12::mp3dinle(const QString& sanatci, const QString& parca)
{
    // Artist and song each pass through medya::istekMetni before the address is built, and the
    // address is then fully encoded.
    WebBrowser1->navigate(medya::sarkiAdresi(Module1::state().websunucusu,
                                             medya::istekMetni(sanatci), medya::istekMetni(parca))
                              .toString(QUrl::FullyEncoded));
    calar_->calmayaBasla();
}

Form12* Form12::istekAc(const QString& nick, const QString& sanatci, const QString& parca)
{
    Form12* w = nullptr;
    // With enFazlaPencere (4) windows open, the oldest is reused and moved to the end. Example:
    // with A, B, C, D open, a fifth dedication plays in A and the order becomes B, C, D, A.
    if (const QList<Form12*> acik = acikPencereler(); acik.size() >= enFazlaPencere) {
        w = acik.first();
        pencereler().removeAll(w);
        pencereler().append(w); // now the newest
    } else {
        w = new Form12;
    }
    // Showing and raising come first, so a reused window also comes to the front before its new
    // song loads.
    w->show();
    w->raise();
    w->mp3dinle(sanatci, parca);
    // The captions were made plain text, so a nick is shown exactly as it arrives.
    w->Label1[0]->setText(QStringLiteral("Kimden : ") + nick);
    w->Label1[1]->setText(medya::sanatciOnEki + medya::istekMetni(sanatci));
    w->Label1[2]->setText(medya::parcaOnEki + medya::istekMetni(parca));
    return w;
}

QList<Form12*> Form12::acikPencereler()
{
    QList<Form12*> out;
    // Skips entries whose window has already been destroyed.
    for (const QPointer<Form12>& p : pencereler())
        if (p) out.append(p);
    return out;
}
