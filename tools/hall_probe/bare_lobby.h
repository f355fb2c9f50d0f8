#pragma once

// A bare Qt program's window holding what the lobby shows at rest: its three web
// panes on the same pages of the same web host (their scripts off, as the client
// keeps them), the hall chat's text browser with the same lines, the user and table
// lists with the same rows, icons and colours, the grid of seat buttons over the
// table list, a chat input with the focus, and the two top lists that take turns
// every 30 seconds, as the lobby's do.

#include <QWidget>

class BareLobby : public QWidget {
public:
    explicit BareLobby(quint16 webPort);
};
