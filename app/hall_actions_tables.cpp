// The dispatcher's table actions, carried out by the table management.
#include "app/hall_actions.h"

#include "app/table_windows.h"

// Each action in this file passes its arguments unchanged to the Module1 function of the same
// name; nothing is checked or converted here.
void HallActions::masapenceresikapat(int16_t table)
{
    Module1::masapenceresikapat(table);
}
void HallActions::acikmasaguncelle(int mode, int16_t table)
{
    Module1::acikmasaguncelle(mode, table);
}
// The four direct-string actions below differ only in the Module1 function they reach.
void HallActions::oamer(const QString& direct)
{
    Module1::oamer(direct);
}
void HallActions::oatch(const QString& direct)
{
    Module1::oatch(direct);
}
void HallActions::gamer(const QString& direct)
{
    Module1::gamer(direct);
}
void HallActions::watch(const QString& direct)
{
    Module1::watch(direct);
}
void HallActions::oyuncupuani(const QString& body, int kind)
{
    Module1::oyuncupuani(body, kind);
}
void HallActions::masaoyunislemleri(const QString& body, int code)
{
    Module1::masaoyunislemleri(body, code);
}
void HallActions::puantablosu(const QString& body)
{
    Module1::puantablosu(body);
}
// kind is passed on without being read here.
void HallActions::oyunyonetimi(int16_t table, int kind)
{
    Module1::oyunyonetimi(table, kind);
}
void HallActions::titresimislem(int16_t table, int kind)
{
    Module1::titresimislem(table, kind);
}
void HallActions::elimigonder(int16_t table)
{
    Module1::elimigonder(table);
}
void HallActions::esinelinigoster(const QString& body)
{
    Module1::esinelinigoster(body);
}
// The table arrives here as text, not as a number, and show is passed on as an int.
void HallActions::masaayardegisti(const QString& table, int show)
{
    Module1::masaayardegisti(table, show);
}
void HallActions::kartmasamesaji(const QString& body, int code)
{
    Module1::kartmasamesaji(body, code);
}
// These two take the table as a 32-bit number, unlike the 16-bit tables above, and pass it on at
// that width.
void HallActions::kozSecimPaneli(int32_t table)
{
    Module1::kozSecimPaneli(table);
}
void HallActions::tasmasamesaji(const QString& body, int code)
{
    Module1::tasmasamesaji(body, code);
}
void HallActions::titresimDugmesiAc(int32_t table)
{
    Module1::titresimDugmesiAc(table);
}
void HallActions::tavlamesaji(const QString& body, int code)
{
    Module1::tavlamesaji(body, code);
}
// The "TABLEMSG" lines reach Module1::masamesaji as sent.
void HallActions::masamesaji(const QString& body)
{
    Module1::masamesaji(body);
}
