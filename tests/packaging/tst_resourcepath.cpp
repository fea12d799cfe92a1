// Where the program looks for its data files, for the layouts it runs from: the build
// tree (an "assets" folder beside the executable) and an installation under any prefix.

#include "platform/foundation/Bundle.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestResourcePath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Folders are relative to a scratch folder; the executable lives in "exe".
    void layouts_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build tree") << QStringLiteral("build/bin") << QStringList{QStringLiteral("build/bin/assets")}
                                    << QStringLiteral("build/bin");
        QTest::newRow("installed") << QStringLiteral("usr/bin")
                                   << QStringList{QStringLiteral("usr/share/velmora/assets")}
                                   << QStringLiteral("usr/share/velmora");
        QTest::newRow("installed under another prefix")
            << QStringLiteral("opt/v/bin") << QStringList{QStringLiteral("opt/v/share/velmora/assets")}
            << QStringLiteral("opt/v/share/velmora");
        QTest::newRow("assets beside the executable win")
            << QStringLiteral("usr/bin")
            << QStringList{QStringLiteral("usr/bin/assets"), QStringLiteral("usr/share/velmora/assets")}
            << QStringLiteral("usr/bin");
        // The opening of a missing file tells; the path is the installed one.
        QTest::newRow("nothing installed") << QStringLiteral("usr/bin") << QStringList()
                                           << QStringLiteral("usr/share/velmora");
    }

    void layouts()
    {
        QFETCH(QString, exe);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QDir root(scratch.path());
        QVERIFY(root.mkpath(exe));
        for (const QString &folder : folders)
            QVERIFY(root.mkpath(folder));
        QCOMPARE(platform::foundation::resourcePathFor(root.filePath(exe)), root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestResourcePath)
#include "tst_resourcepath.moc"
