#pragma once

// What the whiteboard benchmarks share: a board in a window and timing a frame (and the
// figures of every benchmark).

#include "bench/Figures.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace benchfigures {

// The canvas keeps its settings and dump folder in the given home; the windows render
// on the GUI thread unless the caller chose otherwise. Before the application is made.
inline void boardEnvironment(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
}

// A board filling the window, transparent as the whiteboard documents have it.
inline WhiteboardCanvas *boardIn(QQuickWindow &window, const QSize &size)
{
    window.setColor(Qt::white);
    window.resize(size);
    auto *canvas = new WhiteboardCanvas(window.contentItem());
    canvas->setSize(size);
    canvas->setTransparent(true);
    canvas->setVisibleAreaSize(size);
    return canvas;
}

// Milliseconds from the trigger to the next frame on screen, waiting at most timeoutMs.
template<class Trigger>
double frame(QQuickWindow &window, Trigger trigger, int timeoutMs = 10000)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    trigger();
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace benchfigures
