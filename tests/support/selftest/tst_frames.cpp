#include "tests/support/OpenGlDriver.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <utility>

// A test reads where an item sits (to click it) right after changing what the window
// shows. With a render thread, a frame prepared before the change may still be drawing
// then: its swap says nothing of the change. The wait must end only when a frame prepared
// after it has laid the change out.
class tst_Frames : public QObject
{
    Q_OBJECT

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_first = nullptr;
    QQuickItem *m_second = nullptr;
    // Set on the window's thread; the render thread waits in the next frame it draws
    // until the test lets it go.
    std::atomic<bool> m_holdNextFrame{false};
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_renderThread{false};
    QSemaphore m_letGo;
    std::atomic<bool> m_heldFrameLetGo{false};
    // Until the held frame has swapped, the window's requests for a new frame wait: the
    // window's thread would otherwise lay the change out at once on a loaded machine, and
    // a wait for the next swap would pass by luck.
    bool m_deferUpdates = false;
    bool m_updateDeferred = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window.get() && event->type() == QEvent::UpdateRequest && m_deferUpdates) {
            m_updateDeferred = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick 2.15
            import QtQuick.Window 2.15
            Window {
                width: 200; height: 100; visible: true
                Row {
                    Rectangle { objectName: "first"; width: 50; height: 20; color: "red" }
                    Rectangle { objectName: "second"; width: 50; height: 20; color: "blue" }
                }
            })",
                          QUrl());
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_first = m_window->findChild<QQuickItem *>(QStringLiteral("first"));
        m_second = m_window->findChild<QQuickItem *>(QStringLiteral("second"));
        QVERIFY(m_first && m_second);
        // Noted before the window's thread is let go after a synchronisation, so that it is
        // known when the first wait ends.
        connect(
            m_window.get(), &QQuickWindow::afterSynchronizing, this,
            [this] { m_renderThread = QThread::currentThread() != thread(); }, Qt::DirectConnection);
        connect(
            m_window.get(), &QQuickWindow::beforeRendering, this,
            [this] {
                if (!m_holdNextFrame.exchange(false))
                    return;
                m_held = true;
                // Bounded: the window's thread may itself wait for this frame before it
                // lets go (an expose under load synchronises at once), and the two would
                // wait for each other for good.
                if (!m_letGo.tryAcquire(1, testsupport::kEventTimeoutMs))
                    qWarning("the held frame went on by its time limit: the window's thread waited for it");
            },
            Qt::DirectConnection);
        connect(
            m_window.get(), &QQuickWindow::frameSwapped, this,
            [this] {
                if (!m_heldFrameLetGo.exchange(false))
                    return;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        m_deferUpdates = false;
                        if (std::exchange(m_updateDeferred, false))
                            m_window->update();
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        m_window->installEventFilter(this);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), testsupport::kEventTimeoutMs));
        QVERIFY(testsupport::waitForPreparedFrame(m_window.get()));
        if (!m_renderThread)
            QSKIP("This renderer draws on the window's thread: no frame can be drawing while the test runs");
    }

    void cleanupTestCase()
    {
        // A case that failed while a frame was held would leave the render thread waiting.
        if (m_held)
            m_letGo.release();
        m_window.reset();
        testsupport::keepOpenGlDriversLoaded();
    }

    void layoutIsCurrentWhenTheWaitEnds_data()
    {
        QTest::addColumn<bool>("frameDrawing");
        QTest::addColumn<qreal>("firstWidth");

        QTest::newRow("no frame drawing") << false << 80.0;
        QTest::newRow("a frame prepared before the change still drawing") << true << 120.0;
    }

    void layoutIsCurrentWhenTheWaitEnds()
    {
        QFETCH(bool, frameDrawing);
        QFETCH(qreal, firstWidth);

        if (frameDrawing) {
            m_holdNextFrame = true;
            m_window->update();
            QVERIFY(testsupport::runUntil([this] { return m_held.load(); }));
            m_deferUpdates = true;
            // Let go as soon as the wait turns its loop, so that the held frame swaps after
            // the change. Asked for before the change: its own request for a frame comes
            // later, and the window's thread would wait on the held one to prepare that.
            QTimer::singleShot(0, this, [this] {
                m_held = false;
                m_heldFrameLetGo = true;
                m_letGo.release();
            });
        }
        m_first->setWidth(firstWidth);
        QVERIFY(testsupport::waitForPreparedFrame(m_window.get()));
        QCOMPARE(m_second->x(), firstWidth);
    }
};

QTEST_MAIN(tst_Frames)
#include "tst_frames.moc"
