/*
 * Checks the translation catalogues against the texts the sources hold now. initTestCase() runs
 * the update script to extract those texts into a fresh catalogue and keeps them in m_sources, so
 * it has to succeed before catalogue() has anything to compare with. readCatalogue() turns XML
 * into Message records, and catalogueProblems() turns those records and the source texts into a
 * list of complaints, empty when nothing is wrong. problems() tries that pair on small
 * hand-written XML, catalogue() on the real files, and terms() reads the real files again to look
 * at the choice of words.
 */
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// A message of a catalogue: its context and source text, and what the translator wrote.
struct Message
{
    QString context;
    QString source;
    QString translation;
    // True only when the translation element has no type, or an empty one, and holds some text. A
    // draft marked "unfinished" keeps its text in translation but stays false here.
    bool finished = false;
};

// On XML that does not parse, the list is empty and error holds the parser's message. Callers test
// error first, because an empty list can also come from a well-formed catalogue without messages.
QList<Message> readCatalogue(const QByteArray &xml, QString *error)
{
    QList<Message> messages;
    QDomDocument document;
    if (!document.setContent(xml, error))
        return messages;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int i = 0; i < contexts.size(); ++i) {
        const QDomElement context = contexts.at(i).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message"))) {
            // A message without a translation element gives a null element, whose attribute and
            // text are empty, so it is listed as not finished rather than skipped.
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            // Entries kept only for texts that have left the sources are dropped. Otherwise one
            // could replace a live entry of the same context and source in the lookup of
            // catalogueProblems().
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            messages.append({name, message.firstChildElement(QStringLiteral("source")).text(), translation.text(),
                             type.isEmpty() && !translation.text().isEmpty()});
        }
    }
    return messages;
}

// The parts of a text that a translation must keep: its placeholders (%1, %L2...) and its
// rich-text tags, sorted, since a language may need them in another order.
QStringList keptParts(const QString &text)
{
    // "Hello %1, <b>good</b>" gives "%1", "<b>" and "</b>". The digits are taken greedily, so
    // "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression parts(QStringLiteral("%L?\\d+|<[^<>]*>"));
    QStringList found;
    auto it = parts.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured());
    // Repeats stay in the list, so a placeholder used twice in the source has to appear twice in
    // the translation as well.
    std::sort(found.begin(), found.end());
    return found;
}

// What is wrong with a catalogue, given the texts of the sources by context: a text with no
// finished translation, and a translation whose placeholders or tags are not its source's.
QStringList catalogueProblems(const QList<Message> &catalogue, const QMultiMap<QString, QString> &sources)
{
    QStringList found;
    // The key needs the context too, since the same source text may be translated differently in
    // two contexts. If a key occurs twice, the later message replaces the earlier one.
    QHash<QPair<QString, QString>, Message> byKey;
    for (const Message &message : catalogue)
        byKey.insert({message.context, message.source}, message);
    // This pass walks the sources and not the catalogue, so it also finds texts the catalogue has
    // no entry for. Among texts of one context, QMultiMap yields the most recently inserted first,
    // which sets the order of the complaints.
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
        const auto message = byKey.constFind({it.key(), it.value()});
        // The test against constEnd() has to come first, since the end iterator must not be
        // dereferenced.
        if (message == byKey.constEnd() || !message->finished)
            found.append(QStringLiteral("untranslated: %1").arg(it.value()));
    }
    for (const Message &message : catalogue) {
        // Drafts are left out, so an unfinished text is not reported a second time for its
        // placeholders. The two-argument arg() fills both places in one pass; with chained calls,
        // a "%2" inside the source text would be taken for a place to fill.
        if (message.finished && keptParts(message.source) != keptParts(message.translation))
            found.append(QStringLiteral("placeholders or tags differ: %1 -> %2").arg(message.source, message.translation));
    }
    return found;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

    // The texts of the sources, by context, as lupdate extracts them into a new catalogue.
    QMultiMap<QString, QString> m_sources;

private Q_SLOTS:
    // Qt Test runs this once before the other tests and skips them if it fails, so they can rely
    // on m_sources being filled.
    void initTestCase()
    {
        // The folder and the extracted catalogue vanish when this function returns; only the
        // copies in m_sources remain.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("sources.ts"));
        QProcess update;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The script is told through its environment which lupdate to run; the path is fixed when
        // the test is compiled. The rest of the environment is passed on, so bash and its tools
        // are still found.
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(VELMORA_LUPDATE));
        update.setProcessEnvironment(environment);
        update.start(QStringLiteral("bash"), {testsupport::sourceFile("scripts/update-translations.sh"), extracted});
        // Two minutes instead of the 30 seconds QProcess waits by default. The call also returns
        // false if bash could not be started.
        QVERIFY(update.waitForFinished(120000));
        // An exit code means something only after a normal exit, so both are tested.
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());
        QString error;
        const QList<Message> messages = readCatalogue(testsupport::readFile(extracted), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const Message &message : messages)
            m_sources.insert(message.context, message.source);
        // An extraction that succeeds but finds next to nothing would leave catalogue() with
        // little to compare, and it would pass for the wrong reason.
        QVERIFY2(m_sources.size() > 300, qPrintable(QString::number(m_sources.size())));
    }

    // The check itself, on a one-message catalogue with one fault a row (the tags written as
    // a catalogue holds them, escaped).
    void problems_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("expected");
        const QString source = QStringLiteral("Hello %1, <b>good</b>");
        const QString untranslated = QStringLiteral("untranslated: ") + source;
        // The translation is appended with + in the rows below. A further arg() would replace the
        // "%1" that the source text has just brought in.
        const QString differ = QStringLiteral("placeholders or tags differ: %1 -> ").arg(source);
        QTest::newRow("finished") << QStringLiteral("<translation>Hallo %1, &lt;b&gt;gut&lt;/b&gt;</translation>") << QStringList();
        // Passes because keptParts() sorts: both texts give "%1", "</b>", "<b>", whatever their
        // order in the sentence.
        QTest::newRow("parts moved") << QStringLiteral("<translation>&lt;b&gt;Gut&lt;/b&gt;, %1</translation>") << QStringList();
        QTest::newRow("unfinished") << QStringLiteral("<translation type=\"unfinished\">Hallo %1, &lt;b&gt;gut&lt;/b&gt;</translation>")
                                    << QStringList{untranslated};
        // No type attribute, yet not finished, because the text is empty. Only the missing
        // translation is reported, not the lost placeholder and tags.
        QTest::newRow("empty") << QStringLiteral("<translation></translation>") << QStringList{untranslated};
        QTest::newRow("placeholder lost") << QStringLiteral("<translation>Hallo, &lt;b&gt;gut&lt;/b&gt;</translation>")
                                          << QStringList{differ + "Hallo, <b>gut</b>"};
        QTest::newRow("placeholder renumbered") << QStringLiteral("<translation>Hallo %2, &lt;b&gt;gut&lt;/b&gt;</translation>")
                                                << QStringList{differ + "Hallo %2, <b>gut</b>"};
        QTest::newRow("tag lost") << QStringLiteral("<translation>Hallo %1, gut</translation>") << QStringList{differ + "Hallo %1, gut"};
        QTest::newRow("tag changed") << QStringLiteral("<translation>Hallo %1, &lt;i&gt;gut&lt;/i&gt;</translation>")
                                     << QStringList{differ + "Hallo %1, <i>gut</i>"};
    }

    void problems()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, expected);
        const QString xml = QStringLiteral("<TS><context><name>Strings</name><message><source>Hello %1, "
                                           "&lt;b&gt;good&lt;/b&gt;</source>")
            + translation + QStringLiteral("</message></context></TS>");
        QString error;
        const QList<Message> catalogue = readCatalogue(xml.toUtf8(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The sources have one more text, which the catalogue lacks altogether.
        QMultiMap<QString, QString> sources;
        // "Bye" is inserted after the greeting under the same key, so the map yields it first.
        // That is why its complaint is put in front of the row's own.
        sources.insert(QStringLiteral("Strings"), QStringLiteral("Hello %1, <b>good</b>"));
        sources.insert(QStringLiteral("Strings"), QStringLiteral("Bye"));
        expected.prepend(QStringLiteral("untranslated: Bye"));
        QCOMPARE(catalogueProblems(catalogue, sources), expected);
    }

    void catalogue_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(testsupport::sourceFile("translations"));
        const QStringList files = folder.entryList({QStringLiteral("clientdesktopbase_*.ts")}, QDir::Files, QDir::Name);
        // A moved folder or a changed file name pattern would otherwise leave few or no rows, and
        // nobody would notice.
        QVERIFY(files.size() >= 30);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void catalogue()
    {
        QFETCH(QString, path);
        QString error;
        const QList<Message> messages = readCatalogue(testsupport::readFile(path), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList found = catalogueProblems(messages, m_sources);
        // Shows at most five complaints. The count is filled in first and the texts last, so
        // placeholders inside the texts are left as they are.
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 problems, the first: %2")
                                                  .arg(found.size())
                                                  .arg(found.mid(0, 5).join(QLatin1String("\n    ")))));
    }

    // Two words a reader must not confuse. The join form's Connect button does not begin
    // the sign-in texts beside it (a user would not tell joining from signing in). The
    // room's display is not named with the language's word for one's own primary screen
    // (given as a pattern that catches its inflected forms).
    void terms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ownScreen");
        // The patterns are searched for anywhere in a text, so a bare stem such as
        // "Hauptbildschirm" also catches "Hauptbildschirms". The empty pattern of en-gb switches
        // the second check off.
        const QList<QPair<const char *, const char *>> languages{
            {"ar", "شاشة الرئيسية"},      {"ca-es", "pantalla principal"}, {"cs-cz", "hlavn\\w* displej"},
            {"da-dk", "hovedskærm"},       {"de-de", "Hauptbildschirm"},    {"el-gr", "κύρι\\w* οθόν"},
            {"en-gb", ""},                 {"es-es", "pantalla principal"}, {"et-ee", "põhiekraan"},
            {"fi-fi", "päänäyt"},          {"fr-fr", "écran principal"},    {"hu-hu", "fő kijelző"},
            {"it-it", "schermo principale"}, {"ja-jp", "メインディスプレイ"}, {"lt-lt", "pagrindin\\w* ekran"},
            {"nb-no", "hovedskjerm"},      {"nl-nl", "hoofdscherm"},        {"nn-no", "hovudskjerm"},
            {"pl-pl", "ekran\\w* główn|główn\\w* ekran"}, {"pt-pt", "ecrã principal"},
            {"ro-ro", "ecran\\w* principal"}, {"ru-ru", "главн\\w* экран"}, {"sk-sk", "hlavn\\w* displej"},
            {"sl-si", "glavn\\w* zaslon"}, {"sv-se", "huvudskärm"},     {"tr-tr", "ana ekran"},
            {"uk-ua", "головн\\w* екран"}, {"vi-vn", "màn hình chính"}, {"zh-cn", "主显示"},
            {"zh-tw", "主螢幕"}};
        const QStringList files = QDir(testsupport::sourceFile("translations"))
                                      .entryList({QStringLiteral("clientdesktopbase_*.ts")}, QDir::Files, QDir::Name);
        // A new catalogue needs a row in the list above, or this fails before any language is
        // tested.
        QCOMPARE(files.size(), languages.size());
        for (const auto &language : languages)
            QTest::newRow(language.first) << QString::fromLatin1(language.first) << QString::fromUtf8(language.second);
    }

    void terms()
    {
        QFETCH(QString, code);
        QFETCH(QString, ownScreen);
        QString error;
        const QByteArray file = "translations/clientdesktopbase_" + code.toLatin1() + ".ts";
        const QList<Message> messages = readCatalogue(testsupport::readFile(testsupport::sourceFile(file.constData())), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Keyed by source text alone: if two contexts share a text, the later translation wins.
        // Drafts are included.
        QHash<QString, QString> translations;
        for (const Message &message : messages)
            translations.insert(message.source, message.translation);

        const QString connect = translations.value(QStringLiteral("Connect"));
        // Each string begins with the empty string, so a missing translation of "Connect" would
        // otherwise show up below as a misleading clash.
        QVERIFY(!connect.isEmpty());
        for (const char *signIn : {"Sign in", "Sign in with Google", "Sign in as a Teacher"}) {
            const QString text = translations.value(QLatin1String(signIn));
            // If "Connect" and "Sign in" were both "Anmelden", this would fail, and so would
            // "Anmelden mit Google". A sign-in text that is absent comes back empty and passes.
            QVERIFY2(!text.startsWith(connect, Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("\"%1\" begins \"%2\"").arg(connect, text)));
        }

        // An empty pattern matches everything, so going on would report each text about the room's
        // display.
        if (ownScreen.isEmpty())
            return;
        // Applied to the English source text. It matches "main display", "main meeting room
        // display" and "room display", among others.
        static const QRegularExpression roomDisplay(QStringLiteral("main( meeting| session)?( room)? display|room display"),
                                                    QRegularExpression::CaseInsensitiveOption);
        // Without the Unicode option \w matches ASCII letters only, and "главн\w* экран" would
        // miss "главный экран".
        const QRegularExpression own(ownScreen,
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        // A pattern with a syntax error matches nothing, which would let the language pass
        // unchecked.
        QVERIFY(own.isValid());
        QStringList found;
        for (auto it = translations.constBegin(); it != translations.constEnd(); ++it) {
            if (roomDisplay.match(it.key()).hasMatch() && own.match(it.value()).hasMatch())
                found << it.value();
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
