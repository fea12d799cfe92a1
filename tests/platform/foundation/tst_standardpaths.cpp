#include "platform/foundation/StandardPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using platform::foundation::StandardPaths;

class TestStandardPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data folder lies under the first generic data folder (XDG_DATA_HOME), below
    // the organisation's folder unless that folder is already part of the path; what is
    // missing is made.
    void dataLocation_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("madeBefore");

        QTest::newRow("plain data folder") << "data" << "data/OrvantaTechnologiesLtd/TavrelCanvas" << false;
        QTest::newRow("organisation in the path")
            << "x/OrvantaTechnologiesLtd/data" << "x/OrvantaTechnologiesLtd/data/TavrelCanvas" << false;
        QTest::newRow("organisation as the last folder")
            << "OrvantaTechnologiesLtd" << "OrvantaTechnologiesLtd/TavrelCanvas" << false;
        // Compared with its letter case, so another case gets the folder added.
        QTest::newRow("organisation in another case")
            << "orvantatechnologiesltd" << "orvantatechnologiesltd/OrvantaTechnologiesLtd/TavrelCanvas" << false;
        QTest::newRow("already there") << "data" << "data/OrvantaTechnologiesLtd/TavrelCanvas" << true;
    }

    void dataLocation()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QFETCH(bool, madeBefore);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QDir root(home.path());
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(dataHome)));
        if (madeBefore) {
            QVERIFY(root.mkpath(expected));
            QVERIFY(QFile(root.filePath(expected + QStringLiteral("/kept"))).open(QIODevice::WriteOnly));
        }

        QCOMPARE(StandardPaths::dataLocation(), root.filePath(expected));
        QVERIFY(QFileInfo(root.filePath(expected)).isDir());
        if (madeBefore)
            QVERIFY(QFileInfo::exists(root.filePath(expected + QStringLiteral("/kept"))));
        // A second call finds what the first one made.
        QCOMPARE(StandardPaths::dataLocation(), root.filePath(expected));
    }
};

QTEST_GUILESS_MAIN(TestStandardPaths)
#include "tst_standardpaths.moc"
