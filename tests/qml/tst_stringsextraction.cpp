/*
 * Runs lupdate once on the QML string table and checks which texts a translator would receive.
 * initTestCase() parses the resulting catalogue into a map from context to source texts, and the
 * cases only read that map. If the extraction fails there, Qt Test runs none of the cases.
 */
#include "tests/support/TestPaths.h"

#include <QDomDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// What the translation tool extracts from the string table: every text under the context
// "Strings", the texts kept in list models included.
class TestStringsExtraction : public QObject
{
    Q_OBJECT

private:
    // Source texts of the extracted catalogue, by context.
    QMap<QString, QStringList> m_sources;

private Q_SLOTS:
    void initTestCase()
    {
        // The directory is removed when this function returns, so the catalogue has to be read
        // into m_sources before then.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString catalogue = dir.filePath(QStringLiteral("strings.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                      {testsupport::sourceFile("qml/Strings.qml"), QStringLiteral("-ts"), catalogue});
        // False if the tool could not be started or needs more than 60 seconds. The exit code
        // means something only after the process has finished.
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        QDomDocument document;
        QVERIFY(document.setContent(testsupport::readFile(catalogue)));
        const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
        for (int i = 0; i < contexts.size(); ++i) {
            const QDomElement context = contexts.at(i).toElement();
            const QString name = context.firstChildElement(QStringLiteral("name")).text();
            const QDomNodeList sources = context.elementsByTagName(QStringLiteral("source"));
            // The map gains a key with the first source text, so a context without texts leaves no
            // trace. Reading through the DOM turns escaped markup back into plain characters, so
            // "<b>" can be compared as written.
            for (int j = 0; j < sources.size(); ++j)
                m_sources[name].append(sources.at(j).toElement().text());
        }
    }

    void onlyTheStringsContext()
    {
        // The exact comparison of keys fails on an additional context as well as on a missing one.
        QCOMPARE(m_sources.keys(), QStringList{QStringLiteral("Strings")});
        // 404 translated texts (406 keys less the two links), some of them equal.
        QVERIFY2(m_sources.value(QStringLiteral("Strings")).size() > 300,
                 qPrintable(QString::number(m_sources.value(QStringLiteral("Strings")).size())));
    }

    void markedOnlyTexts_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("faster title") << QStringLiteral("<b>Faster, more stable performance</b>");
        QTest::newRow("faster text") << QStringLiteral("Streaming quality is set to 720p");
        QTest::newRow("slower title") << QStringLiteral("<b>Higher quality, can slow performance</b>");
        QTest::newRow("slower text") << QStringLiteral("Streaming quality is set to 1080p");
        // The leading space is part of the text and must survive the extraction.
        QTest::newRow("recommended") << QStringLiteral(" (recommended)");
    }

    void markedOnlyTexts()
    {
        QFETCH(QString, source);
        // Looks for a whole entry equal to the text, not for a part of one.
        QVERIFY(m_sources.value(QStringLiteral("Strings")).contains(source));
    }

    // The templates reach the translators with their placeholders.
    void templates()
    {
        const QStringList sources = m_sources.value(QStringLiteral("Strings"));
        // %3 and %4 occur twice on purpose of the format: QString::arg() replaces each occurrence
        // of the same number.
        QVERIFY(sources.contains(QStringLiteral("%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.")));
        QVERIFY(sources.contains(QStringLiteral("Exit %1")));
        QVERIFY(sources.contains(QStringLiteral("%1 of %2")));
    }
};

QTEST_GUILESS_MAIN(TestStringsExtraction)
#include "tst_stringsextraction.moc"
