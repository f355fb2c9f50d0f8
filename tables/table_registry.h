#pragma once

// A registry of table window objects by table number 0..500 (kartmasalari,
// tasmasalari): a slot is filled the first time anything asks for its table and is
// never emptied while the program runs, so a window object outlives its closes.

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tables
{

inline constexpr int sonMasa = 500;

template <class Nesne> class MasaKayitlari
{
public:
    // The table's object, created in its slot when there is none; a number outside
    // 0..500 fails (StepFailure) and creates nothing.
    Nesne& al(int masa)
    {
        auto& slot = slots_[size_t(numbers::checkedTable(masa))];
        if (!slot) slot = std::make_unique<Nesne>(int16_t(masa));
        return *slot;
    }
    // The table's object when its slot is filled, else null (creates nothing).
    Nesne* varsa(int masa) const
    {
        if (masa < 0 || masa > sonMasa) return nullptr;
        return slots_[size_t(masa)].get();
    }
    // Every filled slot, in table order.
    template <class F> void herBiri(F&& f) const
    {
        for (const auto& slot : slots_)
            if (slot) f(*slot);
    }
    // Empties every slot: the program's end and tests only.
    void bosalt()
    {
        for (auto& slot : slots_)
            slot.reset();
    }

private:
    std::array<std::unique_ptr<Nesne>, sonMasa + 1> slots_;
};

} // namespace tables
