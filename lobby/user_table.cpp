/*
 * Holds the program-wide user-table pointer, which callers set and clear through the returned
 * reference.
 */
#include "lobby/user_table.h"

namespace lobby
{

KullaniciTablosu*& kullaniciTablosu()
{
    static KullaniciTablosu* tablo = nullptr;
    return tablo;
}

} // namespace lobby
