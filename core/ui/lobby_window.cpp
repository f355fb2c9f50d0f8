// Form1, the lobby window: creation, start-up and recolouring.
#include "core/ui/lobby_window.h"

#include "core/ui/hall_actions.h"

namespace {
// Set by each Form1 constructor, so lobbyWindow returns the most recently built lobby; it stays
// nullptr until one exists.
Form1* theLobby = nullptr;
}

Form1* lobbyWindow() { return theLobby; }

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    theLobby = this;
    actions_ = std::make_unique<HallActions>(*this);
    // The dispatcher is built on actions_, so actions_ has to exist first; both stay installed in
    // Module1 while this window lives.
    dispatcher_ = std::make_unique<Module1::Dispatcher>(*actions_, Module1::state());
    Module1::installDispatcher(dispatcher_.get());
    link_ = new HallLink([](const QString& m) { Module1::mesajisle(m); }, this);
    Module1::installLink(link_);
    connect(link_, &HallLink::connected, this, &Form1::server_Connect);
    connect(link_, &HallLink::closedByServer, this, &Form1::server_Close);
    connect(link_, &HallLink::failed, this, &Form1::server_Error);
    Form_Load();
}

Form1::~Form1()
{
    // The link and the lobby pointer are cleared only while they still refer to this window; the
    // dispatcher is cleared in any case.
    if (Module1::link() == link_)
        Module1::installLink(nullptr);
    Module1::installDispatcher(nullptr);
    if (theLobby == this)
        theLobby = nullptr;
}

void Form1::Form_Load()
{
    setWindowTitle(QStringLiteral("Pelvat"));
    // Twips at 15 a pixel: 14100/15 = 940 by 9900/15 = 660 pixels.
    setFixedSize(14100 / 15, 9900 / 15);
    createLists();
    setupChat();
    setupTables();
    setupUsers();
}

void Form1::tuslariboya(int, int32_t) {}
