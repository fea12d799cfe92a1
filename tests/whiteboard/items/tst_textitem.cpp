/*
 * Attaches a TextShapeItem to a live QML TextEdit and checks that the item's getters, the editor's
 * QTextDocument and the TextModel agree about text and formatting. init() builds a new editor and
 * item before each test function, which therefore starts with "hello brave world" in the document
 * and no cursor position. Most formatting tests place a selection or cursor, call a setter, then
 * read the result back both from the item and from the document. Signal spies count the
 * announcements, so the order of creating a spy and moving the cursor matters.
 */
#include "whiteboard/items/TextShapeItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

// A text box attached to the interface's own rich-text editor: the formatting it offers
// the editor, and the text that reaches its model.
class TestTextItem : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    // Declared after the engine and before the item. Members are destroyed in reverse order, so
    // the item goes before the editor it targets, and the editor before the engine that created
    // it.
    QScopedPointer<QQuickItem> m_editor;
    QScopedPointer<TextShapeItem> m_item;

    // The document belongs to the editor, so the pointer must not be kept past a reset of
    // m_editor.
    QTextDocument *document() const { return m_editor->property("textDocument").value<QQuickTextDocument *>()->textDocument(); }
    // The cast is unchecked: it relies on initModel() having given the item a TextModel.
    TextModel *model() const { return static_cast<TextModel *>(m_item->model()); }

    // Selects [start, end) in the item's terms, as the editor reports it.
    void select(int start, int end)
    {
        // The cursor is set last and lands on the end of the selection, as after a forward drag.
        // Equal start and end leave a bare cursor with nothing selected.
        m_item->setSelectionStart(start);
        m_item->setSelectionEnd(end);
        m_item->setCursorPosition(end);
    }

    // QTextCursor::charFormat() describes the character before the cursor, hence the + 1. For
    // position 6, the "b" of "brave", the cursor goes to 7; at 6 it would report the space before
    // the word.
    static QTextCharFormat formatAt(QTextDocument *document, int position)
    {
        QTextCursor cursor(document);
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

private Q_SLOTS:
    void init()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nTextEdit { width: 300; height: 100; textFormat: TextEdit.RichText }", QUrl());
        m_editor.reset(qobject_cast<QQuickItem *>(component.create()));
        // Broken QML leaves the editor null. Failing here makes Qt Test skip the test function
        // instead of letting it run into a null pointer.
        QVERIFY2(m_editor, qPrintable(component.errorString()));
        m_item.reset(new TextShapeItem);
        m_item->initModel();
        m_item->setConnections();
        m_item->setType(VarnixTypes::Text);
        // The text is set while no editor is attached. Attaching the target then has to carry it
        // into the document, which the last check of this function confirms.
        m_item->setText(QStringLiteral("hello brave world"), false);
        QSignalSpy targetSpy(m_item.data(), &TextShapeItem::targetChanged);
        m_item->setTarget(m_editor.data());
        QCOMPARE(targetSpy.count(), 1);
        QCOMPARE(document()->toPlainText(), QStringLiteral("hello brave world"));
    }

    void cleanup()
    {
        // The item still refers to the editor as its target, so it is released first.
        m_item.reset();
        m_editor.reset();
    }

    void itemBasics()
    {
        QVERIFY(!m_item->pinchEnabled());
        QVERIFY(m_item->isMovable());
        QVERIFY(m_item->isValid());
        QVERIFY(m_item->hasContent());
        // Blanks alone keep the box valid but do not count as content.
        m_item->setText(QStringLiteral("   "), false);
        QVERIFY(m_item->isValid());
        QVERIFY(!m_item->hasContent());
        m_item->setSize(QSizeF(100, 40));
        // The box is 100 wide, so x = 99 hits and x = 101 misses. The second argument, 500, does
        // not widen the area.
        QVERIFY(m_item->isInHitArea(QPointF(99, 1), 500));
        QVERIFY(!m_item->isInHitArea(QPointF(101, 1), 500));
        // A fresh box holds one space: valid, with nothing to show.
        TextShapeItem fresh;
        fresh.initModel();
        QVERIFY(fresh.isValid());
        QVERIFY(!fresh.hasContent());
        // The corners span 100 by 50 and the model's size is 36 larger each way: 110 - 10 + 36 =
        // 136 and 60 - 10 + 36 = 86.
        fresh.addPoint(QPointF(10, 10));
        fresh.addPoint(QPointF(110, 60));
        QCOMPARE(fresh.model()->size(), QSizeF(136, 86));
    }

    void gettersReadTheStartBeforeACursorIsKnown()
    {
        // "hello" is made bold directly in the document, bypassing the item, so the item's cursor
        // position stays at -1. KeepAnchor leaves the anchor at 0 and so selects characters 0 to
        // 4.
        QTextCursor cursor(document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(format);
        // Without a cursor position the getters read the start of the document.
        QCOMPARE(m_item->cursorPosition(), -1);
        QVERIFY(m_item->bold());
        // Position 14 is inside "world", which was not made bold.
        m_item->setCursorPosition(14);
        QVERIFY(!m_item->bold());
    }

    void characterFormats()
    {
        select(6, 11); // "brave"
        // Created after select(), because a cursor move announces boldChanged as well and would
        // spoil the count.
        QSignalSpy boldSpy(m_item.data(), &TextShapeItem::boldChanged);
        m_item->setBold(true);
        QCOMPARE(boldSpy.count(), 1);
        QVERIFY(m_item->bold());
        QCOMPARE(formatAt(document(), 6).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document(), 0).fontWeight(), int(QFont::Normal));

        m_item->setItalic(true);
        QVERIFY(m_item->italic());
        m_item->setUnderline(true);
        QVERIFY(m_item->underline());
        m_item->setUnderline(false);
        QVERIFY(!m_item->underline());
        m_item->setTextColor(Qt::red);
        QCOMPARE(m_item->textColor(), QColor(Qt::red));
        m_item->setFontFamily(QStringLiteral("DejaVu Serif"));
        QCOMPARE(m_item->fontFamily(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(formatAt(document(), 6).fontFamily(), QStringLiteral("DejaVu Serif"));
        // Only "brave" changed.
        QVERIFY(!formatAt(document(), 12).fontItalic());

        // The model receives the editor's text through setText.
        QCOMPARE(model()->text(), QStringLiteral("hello brave world"));
    }

    void wordUnderTheCursor()
    {
        // With nothing selected, a format applies to the whole word around the cursor. From
        // position 8 it reaches both ends of "brave", 6 and 10, but not the "o" of "hello" at 4.
        select(8, 8); // inside "brave"
        m_item->setItalic(true);
        QVERIFY(formatAt(document(), 6).fontItalic());
        QVERIFY(formatAt(document(), 10).fontItalic());
        QVERIFY(!formatAt(document(), 4).fontItalic());
    }

    void fontSize()
    {
        select(0, 5);
        QSignalSpy sizeSpy(m_item.data(), &TextShapeItem::fontSizeChanged);
        m_item->setFontSize(24);
        QCOMPARE(m_item->fontSize(), 24);
        QCOMPARE(sizeSpy.count(), 1);
        // A size of 0 is ignored without a signal. Setting 24 again below is announced although
        // the value stays the same, so the signal means that a size was applied, not that it
        // differs.
        m_item->setFontSize(0);
        QCOMPARE(m_item->fontSize(), 24);
        QCOMPARE(sizeSpy.count(), 1);
        m_item->setFontSize(24);
        QCOMPARE(sizeSpy.count(), 2);
    }

    void blockFormats()
    {
        select(0, 5);
        QSignalSpy alignSpy(m_item.data(), &TextShapeItem::alignmentChanged);
        QCOMPARE(m_item->alignment(), Qt::Alignment(Qt::AlignLeft));
        m_item->setAlignment(Qt::AlignHCenter);
        QCOMPARE(alignSpy.count(), 1);
        QCOMPARE(m_item->alignment(), Qt::Alignment(Qt::AlignHCenter));

        QSignalSpy listSpy(m_item.data(), &TextShapeItem::bulletListChanged);
        m_item->setBulletList(true);
        QVERIFY(m_item->bulletList());
        QCOMPARE(document()->firstBlock().textList()->format().style(), QTextListFormat::ListDisc);
        // Leaving the list must also take the indent back to 0, or the paragraph would stay
        // shifted without its bullet.
        m_item->setBulletList(false);
        QVERIFY(!m_item->bulletList());
        QCOMPARE(document()->firstBlock().blockFormat().indent(), 0);
        QCOMPARE(listSpy.count(), 2);

        // Outside any list only the indent is reset, and the change still announced.
        QTextCursor cursor(document());
        // A new cursor stands at position 0, so the merge touches the first block, which has left
        // its list by now. Only the indent is set in the format; other block properties stay as
        // they are.
        QTextBlockFormat indented;
        indented.setIndent(2);
        cursor.mergeBlockFormat(indented);
        m_item->setBulletList(false);
        QCOMPARE(document()->firstBlock().blockFormat().indent(), 0);
        QCOMPARE(listSpy.count(), 3);
    }

    void withoutDocumentNothingChanges()
    {
        // No target is ever set, so there is no document: setters return without a signal and
        // getters fall back to size 0, left alignment, black, an empty family and not bold.
        TextShapeItem detached;
        detached.initModel();
        QSignalSpy sizeSpy(&detached, &TextShapeItem::fontSizeChanged);
        detached.setFontSize(30);
        detached.setAlignment(Qt::AlignRight);
        QCOMPARE(sizeSpy.count(), 0);
        QCOMPARE(detached.fontSize(), 0);
        QCOMPARE(detached.alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(detached.textColor(), QColor(Qt::black));
        QVERIFY(detached.fontFamily().isEmpty());
        QVERIFY(!detached.bold());
    }

    void cursorMovesReannounceTheFormat()
    {
        QSignalSpy boldSpy(m_item.data(), &TextShapeItem::boldChanged);
        QSignalSpy listSpy(m_item.data(), &TextShapeItem::bulletListChanged);
        QSignalSpy backgroundSpy(m_item.data(), &TextShapeItem::backgroundColorChanged);
        m_item->setCursorPosition(3);
        // Repeating the same position is ignored, so each signal is counted once. The first move
        // announces all three, even the background colour, which does not depend on the cursor's
        // place.
        m_item->setCursorPosition(3);
        QCOMPARE(boldSpy.count(), 1);
        QCOMPARE(listSpy.count(), 1);
        QCOMPARE(backgroundSpy.count(), 1);
        m_item->setBackgroundColor(Qt::yellow);
        QCOMPARE(backgroundSpy.count(), 2);
        QCOMPARE(model()->backgroundColor(), QColor(Qt::yellow));
    }

    void setText()
    {
        QSignalSpy changed(m_item.data(), &IShape::textChanged);
        // Text equal to the model's own is not announced, even with the flag set to true.
        m_item->setText(model()->text(), true);
        QCOMPARE(changed.count(), 0);

        m_item->setText(QStringLiteral("<p>new <b>text</b></p>"), true);
        QCOMPARE(changed.count(), 1);
        // The signal carries the item's id, stored as UTF-8 bytes, and then the flag passed to
        // setText().
        QCOMPARE(changed.at(0).at(0).toString(), QString::fromUtf8(m_item->id()));
        QCOMPARE(changed.at(0).at(1).toBool(), true);
        QCOMPARE(document()->toPlainText(), QStringLiteral("new text"));
        // The model keeps the markup exactly as given, while the document holds the parsed text.
        QCOMPARE(model()->text(), QStringLiteral("<p>new <b>text</b></p>"));

        // With false the text is stored but textChanged stays silent.
        m_item->setText(QStringLiteral("quiet"), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model()->text(), QStringLiteral("quiet"));
    }

    void resizeFinished_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("colorChanged");
        QTest::addColumn<bool>("emits");
        // After a first resize to (10, 20) 200 x 100.
        QTest::newRow("nothing changed") << QPointF(10, 20) << QSizeF(200, 100) << false << false;
        // A changed position, size or colour is enough to emit. The text differs from the first
        // call in every row, including the silent one, so new text alone does not count.
        QTest::newRow("only the colour") << QPointF(10, 20) << QSizeF(200, 100) << true << true;
        QTest::newRow("moved") << QPointF(15, 20) << QSizeF(200, 100) << false << true;
        QTest::newRow("resized") << QPointF(10, 20) << QSizeF(250, 100) << false << true;
    }

    void resizeFinished()
    {
        QFETCH(QPointF, position);
        QFETCH(QSizeF, size);
        QFETCH(bool, colorChanged);
        QFETCH(bool, emits);
        QSignalSpy resized(m_item.data(), &IShape::resized);
        // Sets the baseline that the rows are compared with, and accounts for the first signal.
        m_item->resizeFinished(QPointF(10, 20), QSizeF(200, 100), QStringLiteral("first"), false, true);
        QCOMPARE(resized.count(), 1);

        m_item->resizeFinished(position, size, QStringLiteral("second"), colorChanged, false);
        QCOMPARE(model()->text(), QStringLiteral("second"));
        QCOMPARE(model()->position(), position);
        QCOMPARE(model()->size(), size);
        QCOMPARE(resized.count(), emits ? 2 : 1);
        // The second entry exists only when the row emits. Its last argument is the flag of the
        // second call, false, where the baseline passed true.
        if (emits) {
            const ShapeResize reported = resized.at(1).at(1).value<ShapeResize>();
            QCOMPARE(reported.position(), position);
            QCOMPARE(reported.size(), size);
            QCOMPARE(resized.at(1).at(2).toBool(), false);
        }
    }

    void fileUrl()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>from a <i>file</i></p>");
        file.close();

        QSignalSpy urlSpy(m_item.data(), &TextShapeItem::fileUrlChanged);
        QSignalSpy textSpy(m_item.data(), &IShape::textChanged);
        QSignalSpy boldSpy(m_item.data(), &TextShapeItem::boldChanged);
        // Marked as modified beforehand, so that the later check proves that loading clears the
        // mark.
        document()->setModified(true);
        m_item->setFileUrl(QUrl::fromLocalFile(path));
        QCOMPARE(urlSpy.count(), 1);
        QCOMPARE(textSpy.count(), 1);
        QCOMPARE(boldSpy.count(), 1);
        QCOMPARE(model()->text(), QStringLiteral("<p>from a <i>file</i></p>"));
        QCOMPARE(document()->toPlainText(), QStringLiteral("from a file"));
        QVERIFY(!document()->isModified());

        // The same address again is neither announced nor loaded.
        m_item->setFileUrl(QUrl::fromLocalFile(path));
        QCOMPARE(urlSpy.count(), 1);

        // A file that cannot be read still becomes the current address and is announced, but text
        // and format signals stay away.
        m_item->setFileUrl(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.html"))));
        QCOMPARE(urlSpy.count(), 2);
        QCOMPARE(textSpy.count(), 1);
        QCOMPARE(boldSpy.count(), 1);
        QCOMPARE(m_item->fileUrl(), QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.html"))));
    }
};

// Supplies main() with the application object that Qt Quick items need.
QTEST_MAIN(TestTextItem)
#include "tst_textitem.moc"
