// Form1, the lobby window: creation, start-up and the sound player.
#include "app/lobby_window.h"

#include "app/audio_player.h"
#include "app/hall_actions.h"
#include "app/login_window.h"
#include "app/splash_window.h"
#include "chat/ui/hall_chat.h"
#include "core/service_hosts.h"
#include "core/step_failure.h"
#include "moderation/authority.h"
#include "widgets/drawn_icons.h"
#include "widgets/program_title.h"
#include "widgets/prompts.h"
#include "widgets/repaint_pacer.h"
#include "widgets/web_pane.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>

namespace
{
Form1* theLobby = nullptr;
}

Form1* lobbyWindow()
{
    return theLobby;
}

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    theLobby = this;
    arayuzleriKur();
    actions_ = std::make_unique<HallActions>(*this);
    dispatcher_ = std::make_unique<Module1::Dispatcher>(*actions_, Module1::state());
    Module1::installDispatcher(dispatcher_.get());
    link_ = new HallLink([](QString&& m) { Module1::mesajisle(std::move(m)); }, this);
    Module1::installLink(link_);
    connect(link_, &HallLink::connected, this, &Form1::server_Connect);
    connect(link_, &HallLink::closedByServer, this, &Form1::server_Close);
    connect(link_, &HallLink::failed, this, &Form1::server_Error);
    // A burst of messages (a hall's whole state, a flood of chat) is shown a frame at
    // a time rather than drawn again after every slice of it.
    connect(link_, &HallLink::backlogChanged, new RepaintPacer(this), &RepaintPacer::setBusy);
    Form_Load();
}

Form1::~Form1()
{
    // The login window goes with the lobby: its hooks point here, and its web page
    // must not outlive the web engine at the program's end.
    deleteLoginWindow();
    if (Module1::link() == link_) Module1::installLink(nullptr);
    Module1::installDispatcher(nullptr);
    if (theLobby == this) theLobby = nullptr;
    arayuzleriKaldir();
}

void Form1::Form_Load()
{
    auto& s = Module1::state();
    // 14100 by 9900 twips outside; the client area holds the controls down to the
    // bottom link bar (10240 twips).
    setWindowTitle(programTitle);
    setWindowIcon(drawn::programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(14175 / 15, 10245 / 15);
    setBackColor(BackColor);

    guarded([&] {
        const Module1::ServiceHosts hosts = Module1::serviceHosts();
        s.websunucusu = Module1::websunucusuFrom(hosts);
        s.islemsunucusu = Module1::islemsunucusuFrom(hosts);
    });
    guarded([&] { createLists(); });
    guarded([&] { createFrame(); });
    guarded([&] { createMenus(); });
    s.koltuksatiri = 19;
    guarded([&] {
        if (auto* a = adminkomutlari->findChild<QAction*>(QStringLiteral("zozozorad_salonadi")))
            a->setVisible(false);
    });
    s.desenno = 1;
    guarded([&] { desenlerim->menuAction()->setVisible(false); });
    guarded([&] {
        if (const QScreen* screen = this->screen()) {
            const QRect r = screen->geometry();
            move(r.x() + (r.width() - frameGeometry().width()) / 2,
                 r.y() + (r.height() - frameGeometry().height()) / 2);
        }
    });
    guarded([&] {
        Form13_ = std::make_unique<Form13>();
        Form13_->show(); // its timer runs once this handler has returned
    });
    guarded([&] { radyos->menuAction()->setVisible(false); });
    // The chat pane with its banner on pattern 1, the managers' windows, the message
    // strip and the top panes.
    guarded([&] {
        sohbet = new SalonSohbeti(*this, *this, Mesajbolumu);
        sohbet->ustListeler = [this] { ustListeleriDegistir(); };
    });
    hide();
    guarded([&] {
        for (QMenu* m : {menu, ymanu, OpenClose, Mesajbolumu})
            m->menuAction()->setVisible(false);
        // The staff elements that only the authority shows.
        for (size_t g = 0; g < size_t(moderation::Gizli::Sayi); ++g)
            if (auto* a = ymanu->findChild<QAction*>(
                    QLatin1String(moderation::gizliAdi(moderation::Gizli(g)))))
                a->setVisible(false);
    });
    guarded([&] { sohbet->mesaj_panel->navigate(QStringLiteral("/mesaj/mesaj.php")); });
    guarded([&] { sohbet->WebBrowser1[0]->navigate(QStringLiteral("/orta.html")); });
    guarded([&] { sohbet->WebBrowser1[1]->navigate(QStringLiteral("/reklamframe2.html")); });
    guarded([&] { ProgressBar1->setValue(50); });
    guarded([&] { sestablosu.yukle(); });
    guarded([&] { setupTables(); });
    guarded([&] { setupUsers(); });
    guarded([&] { connectWindows(); });
}

void Form1::sescal(int64_t sound, int)
{
    guarded([&] { sestablosu.sescal(sound, sesKuyrugu); });
}

void Form1::sesiCal(const QByteArray& wav)
{
    guarded([&] {
        if (!sesOynatici) sesOynatici = std::make_unique<AudioPlayer>();
        sesOynatici->play(wav);
    });
}

void Form1::setSoundPlayer(std::unique_ptr<sounds::Player> player)
{
    sesOynatici = std::move(player);
}
