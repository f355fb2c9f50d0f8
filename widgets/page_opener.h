#pragma once

#include <QUrl>
#include <functional>

// Opens a page of the service in the user's browser (QDesktopServices), never through
// a shell; tests install their own opener to see the addresses.
void sayfaAc(const QUrl& url);
void installPageOpener(std::function<void(const QUrl&)> opener);
