#pragma once
// The connection to the X server that Qt's own windows use: none off X11 (Wayland, offscreen)
// or before the application exists.
#include <QGuiApplication>

#include <xcb/xcb.h>

inline xcb_connection_t *qtX11Connection()
{
    if (!qGuiApp)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
