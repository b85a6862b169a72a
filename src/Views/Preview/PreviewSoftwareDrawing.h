#pragma once
// The preview draws in software, and the program loads no OpenGL driver: neither at start (Qt
// makes a context to share when asked before the application, which the web engine asks for
// when linked at start) nor when the preview shows (the X platform's OpenGL support, set up the
// first time anything asks whether OpenGL may run on threads, as the web engine does). Mesa's
// software driver alone is about 50 MiB resident, paid by every run for a view that composites
// a page's tiles in software all the same.
//
// The web engine's module picks Qt Quick's software adaptation (Chromium then runs with its GPU
// off and the view draws frames as images); this side keeps Qt from loading a driver:
// - before the application, QT_XCB_GL_INTEGRATION=none unless the user chose one;
// - right after it, the X platform reads that once (asked whether OpenGL may run on threads)
//   and the variable goes again, so no child process (the terminal's shell, tools) inherits it;
// - before the engine's module loads, a share context that is never created: Qt WebEngine 6.4
//   reads its format as it starts and warns on loading without one.
// A user's own QT_XCB_GL_INTEGRATION stands (the driver then loads with the preview, which
// still draws in software). Main thread only.
namespace PreviewSoftwareDrawing {
void beforeApplication();
void afterApplication();
void beforeEngineLoads();
}
