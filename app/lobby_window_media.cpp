// Form1's radio (the radio pane, its volume bar and the staff's radio menu), the
// toolbar's presses, the pattern menu, the link bar and the warning strip's click.
#include "app/lobby_window.h"

#include "app/hall_chooser.h"
#include "chat/ui/hall_chat.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "lobby/media.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/new_table_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/web_windows.h"
#include "widgets/click_label.h"
#include "widgets/page_opener.h"
#include "widgets/web_pane.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

namespace
{

// Mouse buttons as the handlers count them: 1 left, 2 right, 4 middle.
int dugmeler(Qt::MouseButtons b)
{
    // Buttons add as bits, so left and right held together give 1 | 2 = 3.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int tuslar(Qt::KeyboardModifiers m)
{
    // Shift is 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Hands the volume bar's presses and moves, and clicks on the warning strip's text,
// to the lobby's handlers.
class FareSuzgeci final : public QObject
{
public:
    FareSuzgeci(Form1* lobby, QObject* parent) : QObject(parent), lobby_(lobby) {}

protected:
    // Mouse events only; everything else passes through untouched. The filter always returns
    // false, so the bar and the strip still handle every event themselves.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto* me = static_cast<QMouseEvent*>(e);
        guarded([&] {
            // Pixel positions are scaled to twips for the handlers, so a press 4 pixels down
            // arrives as y = 60.
            const QPointF p = me->position() * 15.0;
            if (o == lobby_->ProgressBar1) {
                // A press passes button(), the single button that went down. A move passes
                // buttons(), the set held during the move, because a move has no single button.
                if (type == QEvent::MouseButtonPress)
                    lobby_->ProgressBar1_MouseDown(dugmeler(me->button()), tuslar(me->modifiers()),
                                                   p.x(), p.y());
                else if (type == QEvent::MouseMove)
                    lobby_->ProgressBar1_MouseMove(dugmeler(me->buttons()), tuslar(me->modifiers()),
                                                   p.x(), p.y());
            } else if (o == lobby_->sohbet->Label4_0 && type == QEvent::MouseButtonRelease &&
                       me->button() == Qt::LeftButton) {
                // A left release on the warning strip's text does the same as toolbar button 0.
                lobby_->Label4_Click();
            }
        });
        return false;
    }

private:
    Form1* lobby_;
};

// createStaffMenus builds items with these names from the authority tree, and lobininOgesi leaves
// them unconnected there. Reusing a found item avoids a duplicate and makes setupMedia's
// connection its only handler.
QAction* radyoOgesi(Form1* f, QMenu* menu, const char* name, const QString& text)
{
    // The staff menus may already carry the item; it is made here otherwise.
    if (auto* a = f->findChild<QAction*>(QLatin1String(name))) return a;
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Find-or-create, like radyoOgesi. The menu's action gets the same objectName, so a later lookup
// by that name finds it either way.
QMenu* altMenu(QMenu* parent, const char* name, const QString& title)
{
    if (auto* m = parent->findChild<QMenu*>(QLatin1String(name))) return m;
    auto* m = new QMenu(title, parent);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    parent->addMenu(m);
    return m;
}

} // namespace

// Needs ProgressBar1, the Flatbutton1, desenler1 and Label5 arrays and adminkomutlari set up
// beforehand. Null array entries are skipped, so the matching buttons stay unconnected.
void Form1::setupMedia()
{
    // The radio pane beside the volume bar: empty until the first "RADYO".
    if (!WebBrowser2) {
        WebBrowser2 = new WebPane(this);
        WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
        WebBrowser2->setPageScripts(true);
        // Twips to pixels by integer division: 11000/15 = 733, 320/15 = 21, 3100/15 = 206 and
        // 330/15 = 22.
        WebBrowser2->setGeometry(11000 / 15, 320 / 15, 3100 / 15, 330 / 15);
    }
    // The starting tooltip reads 50. It is replaced with the real value on the first accepted
    // press.
    ProgressBar1->setToolTip(QStringLiteral("50"));
    // Tracking delivers moves even with no button held, which ProgressBar1_MouseMove uses to hand
    // the page the value on every move.
    ProgressBar1->setMouseTracking(true);
    // One filter serves both the bar and the strip. It is parented to the form, so it goes away
    // with it.
    auto* suzgec = new FareSuzgeci(this, this);
    ProgressBar1->installEventFilter(suzgec);
    if (sohbet && sohbet->Label4_0) sohbet->Label4_0->installEventFilter(suzgec);

    for (int i = 0; i < 8; ++i)
        if (QPushButton* b = Flatbutton1[size_t(i)])
            connect(b, &QPushButton::clicked, this,
                    [this, i] { guarded([&] { Flatbutton1_Click(i); }); });
    for (int i = 0; i < 17; ++i)
        if (QAction* a = desenler1[size_t(i)])
            connect(a, &QAction::triggered, this,
                    [this, i] { guarded([&] { desenler1_Click(i); }); });
    for (int i = 0; i < 8; ++i)
        if (auto* l = qobject_cast<ClickLabel*>(Label5[size_t(i)]))
            connect(l, &ClickLabel::clicked, this,
                    [this, i] { guarded([&] { Label5_Click(i); }); });

    // "Admin" › "Salon İşlemleri" › "Radyo İşlemleri".
    QMenu* salon = altMenu(adminkomutlari, "salonislemleri", QStringLiteral("Salon İşlemleri"));
    QMenu* radyo = altMenu(salon, "radyoislemleri", QStringLiteral("Radyo İşlemleri"));
    const struct {
        const char* name;
        const char16_t* text;
        void (Form1::*handler)();
    } ogeler[] = {
        {"salonradyoac", u"Radyoyu Aç", &Form1::salonradyoac_Click},
        {"radyoyukapat", u"Radyoyu Kapat", &Form1::radyoyukapat_Click},
        {"radyoistekhattiekle", u"Radyo İstek Hattı Ekle", &Form1::radyoistekhattiekle_Click},
        {"radyoadresi", u"Radyo Değiştir", &Form1::radyoadresi_Click},
    };
    for (const auto& o : ogeler) {
        QAction* a = radyoOgesi(this, radyo, o.name, QString::fromUtf16(o.text));
        // The member pointer is copied out of the table entry, so the lambda does not refer to the
        // loop's reference.
        const auto handler = o.handler;
        connect(a, &QAction::triggered, this,
                [this, handler] { guarded([&] { (this->*handler)(); }); });
    }
}

// ---- Radio --------------------------------------------------------------------------

void Form1::radyocal(const QString& yayin)
{
    // With Check6 at 0 in the settings, no radio page is loaded at all.
    if (form2().ayarlar.Check6 == 0) return;
    const Module1::ConnectionState& s = Module1::state();
    // The page address is built from the web server, the stream and the hall code held in the
    // connection state.
    WebBrowser2->navigate(
        medya::radyoSayfasi(s.websunucusu, yayin, s.salonkodu).toString(QUrl::FullyEncoded));
}

void Form1::radyoislem(int mode)
{
    // Mode 1 clicks Play and mode 2 clicks Stop on the loaded radio page. Any other mode does
    // nothing.
    if (mode == 1)
        WebBrowser2->clickElement(QStringLiteral("BtnPlay"));
    else if (mode == 2)
        WebBrowser2->clickElement(QStringLiteral("BtnStop"));
}

namespace
{

// The bar takes the volume that a press at `y` (twips from its top) stands for, with
// its tooltip; false when the bar refuses the place.
bool sesCubugunuAyarla(Form1& f, double y)
{
    // An empty result means the press lies where the bar takes no value. The caller then leaves
    // the bar as it is.
    const auto v = medya::sesSeviyesi(y);
    if (!v) return false;
    f.sesDegeri = *v;
    // The bar shows a rounded integer, so 49.6 shows as 50, while sesDegeri keeps the exact value.
    f.ProgressBar1->setValue(int(std::lround(f.sesDegeri)));
    // The tooltip shows up to 7 significant digits in the user's locale format.
    f.ProgressBar1->setToolTip(QLocale().toString(f.sesDegeri, 'g', 7));
    return true;
}

// The radio page gets the bar's value.
void sesiSayfayaVer(Form1& f)
{
    // The value is written into the page's "Ses" field first. Clicking BtnValue afterwards makes
    // the page take it up.
    f.WebBrowser2->setElement(QStringLiteral("Ses"), QStringLiteral("value"),
                              medya::sesMetni(f.sesDegeri));
    f.WebBrowser2->clickElement(QStringLiteral("BtnValue"));
}

} // namespace

void Form1::ProgressBar1_MouseDown(int, int, double, double y)
{
    // A value the bar refuses ends the handler: bar, tooltip and page stay.
    if (!sesCubugunuAyarla(*this, y)) return;
    sesiSayfayaVer(*this);
}

void Form1::ProgressBar1_MouseMove(int button, int, double, double y)
{
    // The bar is moved only while left or right alone is held (1 or 2). Left and right together
    // (3) skip the bar but still send. A refused place returns before sending.
    if ((button == 1 || button == 2) && !sesCubugunuAyarla(*this, y)) return;
    // Every move hands the page the bar's value, a button held or not.
    sesiSayfayaVer(*this);
}

void Form1::salonradyoac_Click()
{
    Module1::gonder(QStringLiteral(":180"));
}

void Form1::radyoyukapat_Click()
{
    Module1::gonder(QStringLiteral(":181"));
}

void Form1::radyoadresi_Click()
{
    // Opens the panel only when a callback has been set. The current radio address is passed in as
    // the value to edit.
    if (yonetimPaneliAc)
        yonetimPaneliAc(QStringLiteral("38"), QStringLiteral("İşlem : Radyo IP:Port değiştir"),
                        QStringLiteral("URL : "), Module1::state().aktifradyo);
}

void Form1::radyoistekhattiekle_Click()
{
    // As for the radio address, with the request line's current address as the value to edit.
    if (yonetimPaneliAc)
        yonetimPaneliAc(QStringLiteral("47"), QStringLiteral("İşlem : Radyo istek hattı ekle"),
                        QStringLiteral("URL : "), Module1::state().istekhattiadresi);
}

// ---- Toolbar, patterns, links -----------------------------------------------------------

void Form1::Flatbutton1_Click(int index)
{
    switch (index) {
    case 0: {
        // The hall chooser in its lobby mode, 2000 twips right of and 1000 twips below
        // the lobby's top left corner.
        Form6* chooser = hallChooser();
        // The chooser is shown before it is moved. Its Label2 is set to "1", and the offsets come
        // to 2000/15 = 133 and 1000/15 = 66 pixels.
        chooser->show();
        chooser->Label2->setText(QStringLiteral("1"));
        chooser->move(frameGeometry().left() + 2000 / 15, frameGeometry().top() + 1000 / 15);
        break;
    }
    case 1:
        Form3::yeniMasa();
        break;
    case 2:
        form2().goster();
        break;
    case 3:
        radyoislem(1);
        break;
    case 4:
        radyoislem(2);
        break;
    case 5: {
        // The request line is the server's address: opened only over http or https.
        const QString& adres = Module1::state().istekhattiadresi;
        // The address is checked as stored, then opened trimmed of surrounding spaces.
        if (medya::acilabilirAdres(adres)) Form4::paylasilanda(QUrl(adres.trimmed()));
        break;
    }
    case 6:
        // The pattern menu opens at the mouse pointer, not at the button.
        desenlerim->popup(QCursor::pos());
        break;
    case 7:
        Form26::goster();
        break;
    default:
        break;
    }
}

void Form1::desenler1_Click(int index)
{
    // Only menu slots 0 to 16 are accepted. The stored pattern number is one-based, so slot 0 sets
    // desenno to 1 and the button reads "Desen (1)".
    if (index < 0 || index >= 17) return;
    Module1::state().desenno = int16_t(index + 1);
    sohbet->resimciz(1, index + 1);
    Flatbutton1[6]->setText(QStringLiteral("Desen (%1)").arg(index + 1));
}

void Form1::Label5_Click(int index)
{
    // Each page is built on the web server held in the connection state.
    const QString& host = Module1::state().websunucusu;
    switch (index) {
    case 0:
        sayfaAc(Module1::webAdresi(host, QStringLiteral("/salonkira.html")));
        break;
    case 1:
        sayfaAc(Module1::webAdresi(host, QStringLiteral("/golduyelik.html")));
        break;
    case 2:
        sayfaAc(Module1::webAdresi(host, QStringLiteral("/uyeler/index.php")));
        break;
    case 3:
        Form23::goster(false);
        break;
    case 4:
        Form23::goster(true);
        break;
    case 5:
        // The window is shown and raised, so an already open one comes to the front.
        form8().show();
        form8().raise();
        break;
    case 6:
        Module1::gonder(QStringLiteral(":363"));
        break;
    case 7:
        Form5::goster();
        break;
    default:
        break;
    }
}

void Form1::Label4_Click()
{
    Flatbutton1_Click(0);
}
