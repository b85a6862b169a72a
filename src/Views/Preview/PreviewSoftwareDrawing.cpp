#include "Views/Preview/PreviewSoftwareDrawing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>

#include <utility>

#include "Platform/OwnEnvironment.h"

QT_BEGIN_NAMESPACE
// Qt's own setter, declared as Qt WebEngine declares it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace PreviewSoftwareDrawing {

namespace {
constexpr char integration[] = "QT_XCB_GL_INTEGRATION";
bool integrationSetHere = false;
}

void beforeApplication()
{
    if (!qEnvironmentVariableIsSet(integration)) {
        OwnEnvironment::set(integration, "none");
        integrationSetHere = true;
    }
}

void afterApplication()
{
    if (!std::exchange(integrationSetHere, false))
        return;
    // The X platform reads the variable the first time it is asked about OpenGL; other
    // platforms never read it.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        (void)QOpenGLContext::supportsThreadedOpenGL();
    OwnEnvironment::unset(integration);
}

void beforeEngineLoads()
{
    static QOpenGLContext *context = nullptr;
    if (context || QOpenGLContext::globalShareContext())
        return;
    context = new QOpenGLContext;
    qt_gl_set_global_share_context(context);
    // After the engine's own clean-up, which is added later and so runs first.
    qAddPostRoutine([] {
        qt_gl_set_global_share_context(nullptr);
        delete std::exchange(context, nullptr);
    });
}

}
