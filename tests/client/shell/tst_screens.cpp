#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/RADov.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/Waits.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>

#include <memory>

// The program's main window as a user meets it, at its default size: every application
// state, settings tab and dialog, with each visible enabled button and field lying inside
// the window or inside a scrolling area that can bring it into view. Each screen is kept
// as a picture in the build tree (VELMORA_SCREENSHOT_DIR, with VELMORA_SCREENSHOT_SUFFIX
// after it) for a person to look at.

namespace {

const QSize kWindowSize(1280, 768);

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider");
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    for (const QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        name = up->objectName().isEmpty() ? QString() : up->objectName() + QStringLiteral("/…");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(item->metaObject()->className()), name);
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private:
    clienttest::PrivateMachine m_machine;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<QObject> m_walker;
    QDir m_pictures;

    QObject *named(const QString &name) const { return m_window->findChild<QObject *>(name); }

    void setState(const QString &state)
    {
        QMetaObject::invokeMethod(m_walker.get(), "setState", Q_ARG(QVariant, state));
    }

    void settle()
    {
        // Layouts and popups' positions are settled when the next frame is prepared.
        m_window->update();
        QTest::qWaitForWindowExposed(m_window);
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        frame.wait(testsupport::kEventTimeoutMs);
    }

    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    void picture(const QString &name)
    {
        settle();
        m_window->grabWindow().save(m_pictures.filePath(name + QStringLiteral(".png")));
    }

    // The controls a user can see and use that no scrolling brings inside the window.
    QStringList unreachable() const
    {
        QStringList found;
        const QRectF window(QPointF(0, 0), QSizeF(m_window->size()));
        // Items reach the window through their visual parents, popups' items through their popup.
        QSet<QQuickItem *> items;
        for (QQuickItem *item : m_window->contentItem()->findChildren<QQuickItem *>())
            items.insert(item);
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>())
            items.insert(item);
        for (QQuickItem *item : items) {
            if (!isControl(item) || !item->isVisible() || !item->isEnabled() || item->width() <= 0
                || item->height() <= 0 || effectiveOpacity(item) <= 0)
                continue;
            // Parts of another control (a drop-down's own editor, a spin box's arrows).
            if (item->parentItem() && item->parentItem()->inherits("QQuickComboBox"))
                continue;
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (window.adjusted(-1, -1, 1, 1).contains(rect))
                continue;
            bool scrollable = false;
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                if (!up->inherits("QQuickFlickable"))
                    continue;
                auto *content = up->property("contentItem").value<QQuickItem *>();
                const QRectF inContent = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
                const QRectF viewport = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
                scrollable = up->property("interactive").toBool() && window.adjusted(-1, -1, 1, 1).contains(viewport)
                    && inContent.top() >= -1 && inContent.bottom() <= up->property("contentHeight").toReal() + 1
                    && inContent.left() >= -1 && inContent.right() <= up->property("contentWidth").toReal() + 1
                    && inContent.height() <= up->height() + 1;
                break;
            }
            if (!scrollable)
                found << QStringLiteral("%1 at %2,%3 %4x%5")
                             .arg(describe(item))
                             .arg(rect.x())
                             .arg(rect.y())
                             .arg(rect.width())
                             .arg(rect.height());
        }
        return found;
    }

    QList<QObject *> openableDialogs() const
    {
        QList<QObject *> found;
        for (QObject *object : m_window->findChildren<QObject *>()) {
            // A drop-down's list and a tool tip belong to their control.
            if (object->inherits("QQuickDialog") || (object->inherits("QQuickPopup") && object->objectName() == "popMain"))
                found << object;
        }
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp(R"({"app": {"appName": "Screens Test", "organization": "Velmora Tests",
                                    "flavour": "Velmora", "release": "vanilla", "channel": "alpha",
                                    "versionName": "2.0.0", "buildNumber": "7"}})",
                                {QStringLiteral("colors_argb.json"), QStringLiteral("parameters.json"),
                                 QStringLiteral("texts.json"), QStringLiteral("images"),
                                 QStringLiteral("featureFlags.json")}));
        corvane::startup::setApplicationNames();
        configtest::openMachineStore();
        QVERIFY(clienttest::keepServicesLocal());
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();

        m_pictures = QDir(QStringLiteral(VELMORA_SCREENSHOT_DIR) + QString::fromLocal8Bit(qgetenv("VELMORA_SCREENSHOT_SUFFIX")));
        QVERIFY(m_pictures.mkpath(QStringLiteral(".")));

        m_engine = std::make_unique<QQmlApplicationEngine>();
        QVERIFY(corvane::startup::loadMainWindow(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->size(), kWindowSize);

        // Beside the documents, so that it sees their singletons as they do.
        QQmlComponent walker(m_engine.get());
        walker.setData("import QtQml 2.15\nimport Corvane 1.0\nimport CustomComponents 1.0\n"
                       "QtObject {\n"
                       "    function setState(s) { States.state = s }\n"
                       "    function languages() { return TranslatorManager.languages }\n"
                       "    function fontFamily() { return Style.fontRegular.name }\n"
                       "}",
                       QUrl(QStringLiteral("qrc:/qml/ScreenWalker.qml")));
        m_walker.reset(walker.create());
        QVERIFY2(m_walker, qPrintable(walker.errorString()));
    }

    void cleanupTestCase()
    {
        m_walker.reset();
        m_engine.reset();
        radov::RADov::instance()->deinititialize();
    }

    void states_data()
    {
        QTest::addColumn<QString>("state");
        for (const char *state : {"Join", "Joining", "Update", "Meeting", "Attendees", "Presenter", "RemoteControl",
                                  "SharedItems", "Disconnecting"})
            QTest::newRow(state) << QString::fromLatin1(state);
    }

    void states()
    {
        QFETCH(QString, state);
        setState(state);
        QCOMPARE(m_window->property("appState").toString(), state);
        picture(QStringLiteral("state-") + state);
        const QStringList lost = unreachable();
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }

    void settingsTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("streaming") << 0 << "streaming";
        QTest::newRow("proxy") << 1 << "proxy";
        QTest::newRow("language") << 2 << "language";
    }

    void settingsTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        setState(QStringLiteral("Settings"));
        QObject *tabBar = named(QStringLiteral("settingsTabBar"));
        QVERIFY(tabBar);
        tabBar->setProperty("currentIndex", tab);
        // The proxy tab at its tallest: a manual proxy shows every field.
        if (name == QLatin1String("proxy"))
            QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("rbSettingsManualProxy")), "clicked"));
        picture(QStringLiteral("settings-") + name);
        QStringList lost = unreachable();
        // The language list open, each language named in its own script.
        if (name == QLatin1String("language")) {
            auto *list = named(QStringLiteral("ddSettingsLanguage"))->property("popup").value<QObject *>();
            QVERIFY(list);
            QMetaObject::invokeMethod(list, "open");
            QVERIFY(QTest::qWaitFor([&] { return list->property("opened").toBool(); }, testsupport::kEventTimeoutMs));
            picture(QStringLiteral("settings-language-list"));
            lost << unreachable();
            QMetaObject::invokeMethod(list, "close");
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
        tabBar->setProperty("currentIndex", 0);
    }

    // Each dialog of the window, open over the start screen.
    void dialogs()
    {
        setState(QStringLiteral("Join"));
        const QList<QObject *> all = openableDialogs();
        QVERIFY(all.size() >= 5);
        for (QObject *dialog : all) {
            const QString name = dialog->objectName().isEmpty()
                ? QString::fromLatin1(dialog->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                : dialog->objectName();
            // The message dialog with a message and two buttons, as the program fills it.
            const QStringList buttons{QStringLiteral("OK"), QStringLiteral("Cancel")};
            if (dialog->metaObject()->indexOfMethod("showDialog(QVariant,QVariant,QVariant,QVariant,QVariant,QVariant)") >= 0)
                QMetaObject::invokeMethod(dialog, "showDialog", Q_ARG(QVariant, QStringLiteral("Title")),
                                          Q_ARG(QVariant, QStringLiteral("A message of a few words.")),
                                          Q_ARG(QVariant, true), Q_ARG(QVariant, buttons),
                                          Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, true));
            else
                QMetaObject::invokeMethod(dialog, "open");
            QVERIFY2(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, testsupport::kEventTimeoutMs),
                     qPrintable(name));
            picture(QStringLiteral("dialog-") + name);
            const QStringList lost = unreachable();
            QMetaObject::invokeMethod(dialog, "close");
            QVERIFY(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, testsupport::kEventTimeoutMs));
            QVERIFY2(lost.isEmpty(), qPrintable(name + QStringLiteral(": ") + lost.join(QStringLiteral("; "))));
        }
    }

    // Each language of the language list is named in its own script: drawn with the
    // interface's font, or a system font where that one lacks the script, never as boxes.
    void languageNames()
    {
        QVariant names;
        QVariant family;
        QVERIFY(QMetaObject::invokeMethod(m_walker.get(), "languages", Q_RETURN_ARG(QVariant, names)));
        QVERIFY(QMetaObject::invokeMethod(m_walker.get(), "fontFamily", Q_RETURN_ARG(QVariant, family)));
        const QStringList languages = names.toStringList();
        QVERIFY(languages.size() > 20);
        QFont font(family.toString());
        font.setPixelSize(16);
        QStringList boxes;
        for (const QString &language : languages) {
            QTextLayout layout(language, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                if (run.glyphIndexes().contains(0))
                    boxes << QStringLiteral("%1 (%2)").arg(language, run.rawFont().familyName());
            }
        }
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QStringLiteral(", "))));
    }

    // The join form as a user fills it in, and its answer to an id that is too short.
    void joinForm()
    {
        setState(QStringLiteral("Join"));
        auto *id = m_window->findChild<QQuickItem *>(QStringLiteral("txtFieldMeetingIdInput"));
        auto *name = m_window->findChild<QQuickItem *>(QStringLiteral("txtFieldNameInput"));
        QVERIFY(id && name);
        id->forceActiveFocus();
        typeText(QStringLiteral("1234567890"));
        name->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Ada Lovelace"));
        QCOMPARE(id->property("text").toString(), QStringLiteral("1234567890"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("Ada Lovelace"));
        picture(QStringLiteral("join-typed"));

        id->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("12"));
        QTest::keyClick(m_window, Qt::Key_Return);
        auto *field = m_window->findChild<QObject *>(QStringLiteral("txtFieldMeetingId"));
        QVERIFY(QTest::qWaitFor([&] { return field->property("errorMode").toBool(); }, testsupport::kEventTimeoutMs));
        picture(QStringLiteral("join-error"));
        const QStringList lost = unreachable();
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
