/*
 * Turns off the Chromium sandbox for a root process unless Chromium flags are already set.
 */
#include "app/web_engine_setup.h"

#include <QByteArray>
#include <QtGlobal>
#include <unistd.h>

void prepareWebEngine()
{
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray("--no-sandbox"));
}
