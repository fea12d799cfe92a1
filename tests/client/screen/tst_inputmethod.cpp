/*
 * Checks the item that receives input method text: it must take part in input method handling,
 * hand on non-empty commit strings through its commitedText signal, and answer hint queries
 * itself. The event test is table-driven and delivers real QInputMethodEvent objects. For other
 * queries a plain QQuickItem supplies the expected answers.
 */
#include "client/screen/InputMethodEventManager.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QtTest>

using corvane::InputMethodEventManager;

class TestInputMethod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptsInputMethod()
    {
        InputMethodEventManager item;
        QVERIFY(item.flags() & QQuickItem::ItemAcceptsInputMethod);
    }

    void inputMethodEvent_data()
    {
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("commit");
        // A list rather than a single string, so that no signal at all (an empty list) differs
        // from a signal that carries empty text.
        QTest::addColumn<QStringList>("committed");
        QTest::newRow("commit") << QString() << QStringLiteral("héllo") << QStringList{QStringLiteral("héllo")};
        QTest::newRow("pre-edit only") << QStringLiteral("he") << QString() << QStringList();
        QTest::newRow("pre-edit and commit") << QStringLiteral("x") << QStringLiteral("ok")
                                             << QStringList{QStringLiteral("ok")};
        QTest::newRow("empty") << QString() << QString() << QStringList();
    }

    void inputMethodEvent()
    {
        QFETCH(QString, preedit);
        QFETCH(QString, commit);
        QFETCH(QStringList, committed);
        InputMethodEventManager item;
        QSignalSpy spy(&item, &InputMethodEventManager::commitedText);
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        // Events are created accepted, so without this the check below would pass even if the item
        // left the event untouched.
        event.ignore();
        QCoreApplication::sendEvent(&item, &event);
        QVERIFY(event.isAccepted());
        QStringList texts;
        for (const QList<QVariant> &arguments : qAsConst(spy))
            texts.append(arguments.at(0).toString());
        QCOMPARE(texts, committed);
    }

    void inputMethodQuery()
    {
        InputMethodEventManager item;
        const QQuickItem plain;
        const QVariant hints = item.inputMethodQuery(Qt::ImHints);
        // The type is compared as well, because toUInt would also convert other number types.
        QCOMPARE(hints.userType(), int(QMetaType::UInt));
        QCOMPARE(hints.toUInt(), uint(Qt::ImhNoPredictiveText));
        // Other queries, and the form with an argument, get the plain item's answers.
        QCOMPARE(item.inputMethodQuery(Qt::ImCursorRectangle), plain.inputMethodQuery(Qt::ImCursorRectangle));
        // Must precede the call that logs; the test fails if this warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("inputMethodQuery.*ImHints")));
        QCOMPARE(item.inputMethodQuery(Qt::ImHints, QVariant(3)), plain.inputMethodQuery(Qt::ImHints));
    }
};

QTEST_MAIN(TestInputMethod)

#include "tst_inputmethod.moc"
