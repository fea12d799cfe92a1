#pragma once

#include "tests/support/DbusDaemon.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace testsupport {

class TestDisplay;

// What programs on the test's display show, read as a screen reader does (AT-SPI over
// D-Bus): a private bus named on the display's root window (AT_SPI_BUS), which Qt
// programs started afterwards join with their accessible objects, as long as they reach
// a session bus at all (give them this one: DBUS_SESSION_BUS_ADDRESS=address()). The
// client's controls publish their test locators as names: "<locator>" or
// "<locator>|<text>".
class AccessibilityBus
{
public:
    struct Object
    {
        QString service;
        QString path;
        QString name;

    };

    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Starts the bus and names it on the display.
    bool start(TestDisplay &display);
    QString address() const { return m_daemon.address(); }

    // The visible objects of the process (none inside a hidden one), depth first; empty
    // until the process has joined the bus.
    QList<Object> visibleObjects(qint64 pid);
    // Their names.
    QStringList visibleNames(qint64 pid);
    // The first visible object whose locator is locator.
    std::optional<Object> find(qint64 pid, const QString &locator);
    // The object's rectangle on the screen; empty when it cannot be read.
    QRect extents(const Object &object);
    // The text of an object that holds one (a text field); none when it cannot be read.
    std::optional<QString> text(const Object &object);

    // The locator of a name: the part before "|".
    static QString locatorOf(const QString &name);

private:
    QString serviceOf(qint64 pid);
    void collect(const QString &service, const QString &path, int depth, QList<Object> *objects);

    DbusDaemon m_daemon;
    QString m_connectionName;
};

} // namespace testsupport
