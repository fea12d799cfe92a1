#pragma once

#include "tests/support/Waits.h"

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

namespace testsupport {

// Waits until the window has prepared a frame after this call: its items polished, so
// that rows, layouts and popups sit where the next picture shows them. A frame counts
// from its synchronisation, which follows the polish, and not from its swap: with a
// render thread, the frame swapped first may have been prepared before the call, and
// what the test just changed (a dialog opened) not yet laid out.
inline bool waitForPreparedFrame(QQuickWindow *window, int timeoutMs = kEventTimeoutMs)
{
    // Emitted on the render thread while this one waits for the synchronisation.
    auto synced = std::make_shared<std::atomic<bool>>(false);
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [synced] { *synced = true; }, Qt::DirectConnection);
    window->update();
    const bool prepared = runUntil([&synced] { return synced->load(); }, timeoutMs);
    QObject::disconnect(connection);
    return prepared;
}

// Clicks the middle of the item in its window where it is laid out now: after
// waitForPreparedFrame, where a user sees it.
inline void clickCentre(QQuickItem *item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace testsupport
