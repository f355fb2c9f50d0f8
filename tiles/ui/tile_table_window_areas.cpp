// Form20: the runs and pairs areas of 101 and 51, laying tiles and taking them back,
// and dominoes. Until they are drawn on the board, each member takes its message or
// its click and changes nothing.
#include "tiles/ui/tile_table_window.h"

void Form20::yereacilantaslar(const QString&, int) {} // ":780" .. ":786": tiles laid
void Form20::okeyyerleri(const QString&) {}           // ":795": changes nothing
void Form20::taslarigeriduzenle() {}                  // ":782": changes nothing
void Form20::dominosirakontrol(const QString&) {}     // ":779": a domino move or pass
void Form20::dominosirakontrol2(const QString&) {}    // ":783": the domino line again
void Form20::kucuktasciz(int, int, int, int) {}       // a small tile on an area
void Form20::oyunotoseriackontrol() {}                // "Otomatik Seri Aç"
void Form20::oyunotociftackontrol() {}                // "Oto. Çift Aç"
void Form20::oyunsontasialkontrol() {}                // "Geri Al"
void Form20::oyungeritoplakontrol() {}                // "Geri Topla"
void Form20::dominooyunkontrol(int) {}                // "Pas" and the clock's domino move
void Form20::Picture2_MouseDown(Qt::MouseButton, int, int) {}
void Form20::Picture1_MouseDown(Qt::MouseButton, int, int) {}
void Form20::Picture2_MouseMove(int, int) {}
void Form20::Picture1_MouseMove(int, int) {}
