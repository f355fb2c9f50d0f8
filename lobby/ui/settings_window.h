#pragma once

// Form2, the settings window "Ayarlar". Its data is the run's one copy of the user's
// settings (lobby::kullaniciAyarlari), which other windows read at any time; the
// window's controls are built on first use and only mirror it. Closing the window
// hides it; an interface reset unloads the controls and keeps the settings.
//   lobby/ui/settings_window.cpp        the object, its messages and its controls
//   lobby/ui/settings_window_icons.cpp  composing the user list's badge-and-avatar icons

#include "lobby/user_settings.h"

#include <QPointer>
#include <QString>
#include <functional>

#include <QWidget>

class Form2 {
public:
    Form2();

    // The settings themselves; alive for the whole run.
    lobby::UserSettings& ayarlar;

    // The window, built on demand (hidden) and kept until unloaded.
    QWidget* pencere();
    // The window when it is built, else null.
    QWidget* yukluPencere() const { return pencere_; }
    void goster();
    void gizle();
    bool gorunur() const;
    // The interface reset unloads the window: the controls go, the settings stay.
    void unload();

    // "Tamam": sends ":150" with the settings and hides the window. The dispatcher
    // calls it after each ":108".
    void ayaryolla();
    // Applies a ":151" body from the server.
    void ayarkontrol(const QString& body);
    // A user-list icon of badge and avatar in the lobby's ImageList2: composed and
    // appended for a pair not seen before, reused after. Returns its position. An
    // avatar without a picture fails (StepFailure) and appends nothing.
    int iconyap(int rozet, int avatar);

    // A choice in the avatar chooser: sent at once.
    void avatarSecildi(int avatar);
    // The user list selects the user's own avatar; nothing is sent.
    void kendiAvatari(int avatar);
    // Black text colour for a user without gold.
    void yaziRengiSiyah();
    // A click on swatch 0..43.
    void renkOrnegi(int index);
    // Puts the settings into the controls, when they exist.
    void yenile();

private:
    QPointer<QWidget> pencere_;
};

// The run's one settings window object.
Form2& form2();
