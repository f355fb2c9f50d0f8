// The one main of every test program: a QApplication for the widget and socket
// tests, created once, headless unless a display is asked for.
#include "app/fonts.h"
#include "app/web_engine_setup.h"
#include "core/program_end.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);
    registerFonts();
    ::testing::InitGoogleTest(&argc, argv);
    // A test that ends the program without watching for it fails instead of ending
    // the test program quietly.
    Module1::setProgramEnd([] { ADD_FAILURE() << "the program was ended"; });
    return RUN_ALL_TESTS();
}
