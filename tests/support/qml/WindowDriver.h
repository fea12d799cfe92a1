#pragma once

#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"

#include <QDebug>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

namespace testsupport {

// Drives a window of the program's own documents as a user does: finds the one shown
// item of a name, clicks it where the window drew it, waits for a dialog to open.
class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow *window)
        : m_window(window)
    {
    }

    // The one item of that name that is shown (popups' and screens' copies are not).
    // Looked for among the window's objects and along the item tree, which alone holds
    // the rows a Repeater made.
    QQuickItem *shown(const QString &objectName) const
    {
        QList<QQuickItem *> named = m_window->findChildren<QQuickItem *>(objectName);
        collect(m_window->contentItem(), objectName, &named);
        QQuickItem *found = nullptr;
        for (QQuickItem *item : named) {
            if (!item->isVisible() || item == found)
                continue;
            if (found)
                return nullptr;
            found = item;
        }
        return found;
    }

    // Clicks the middle of the shown item of that name where the window draws it: a frame
    // is prepared first, so that the item is laid out as a user sees it.
    bool click(const QString &objectName) const
    {
        if (!waitForPreparedFrame(m_window)) {
            qWarning() << "no frame prepared";
            return false;
        }
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    item = shown(objectName);
                    return item && item->width() > 0 && item->height() > 0 && item->isEnabled();
                },
                kEventTimeoutMs)) {
            qWarning() << "not shown:" << objectName;
            return false;
        }
        clickCentre(item);
        return true;
    }

    // Whether the dialog of that name has opened (its opening transition is over).
    bool opened(const QString &objectName) const
    {
        QObject *dialog = m_window->findChild<QObject *>(objectName);
        if (!dialog)
            qWarning() << "no dialog:" << objectName;
        return dialog && QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, kEventTimeoutMs);
    }

private:
    static void collect(QQuickItem *item, const QString &objectName, QList<QQuickItem *> *named)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == objectName && !named->contains(child))
                named->append(child);
            collect(child, objectName, named);
        }
    }

    QQuickWindow *m_window;
};

} // namespace testsupport
