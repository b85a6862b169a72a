// Set-up of the one program that hosts the web engine.
#include <QByteArray>
#include <QtGlobal>

namespace {
// Before main, so before QApplication: rendering in software keeps the tests independent of
// the display's OpenGL (under xvfb the GPU process fails to start now and then).
const bool softwareRendering = [] {
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return true;
}();
}

// The web engine's own code (not built with the sanitizers) trips checks that are not ours: a
// sized delete of a derived type inside Chromium, and allocations it (and the fontconfig state
// it opens) keeps until exit. Only this program, which hosts the engine, waives them; the
// allocations of ours that the engine's callbacks make are few and covered by other programs.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore\nleak:libfontconfig\n";
}
