#pragma once

// A table window object as the registries keep it: the window's own state, which
// lives for the whole run, and its window, built the first time it is needed and
// destroyed by a close that goes through; the next use builds it again on the same
// state.

#include <cstdint>

namespace tables
{

template <class Durum, class Form> class MasaNesnesi
{
public:
    explicit MasaNesnesi(int16_t masa) : masa_(masa) {}
    ~MasaNesnesi() { delete form_; }
    MasaNesnesi(const MasaNesnesi&) = delete;
    MasaNesnesi& operator=(const MasaNesnesi&) = delete;

    Durum durum;

    int16_t masa() const { return masa_; }

    // The window, built (its load run) when there is none.
    Form& form()
    {
        if (!form_) {
            form_ = new Form(*this);
            form_->kapandi = [this] { birak(); };
        }
        return *form_;
    }
    // The window while it is built, else null (builds nothing).
    Form* yuklu() const { return form_; }

    // The server's close: marks it confirmed and destroys the window, if any.
    void kapat()
    {
        durum.kapatmaonayi = true;
        if (form_) form_->kapat();
    }

private:
    // The window has closed: it goes once its events are done; the slot is free for
    // the next build at once.
    void birak()
    {
        Form* f = form_;
        form_ = nullptr;
        if (f) f->deleteLater();
    }

    int16_t masa_;
    Form* form_ = nullptr;
};

} // namespace tables
