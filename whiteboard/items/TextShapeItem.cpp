/*
 * Joins a text model to the QTextDocument of an attached editor and turns formatting requests into
 * cursor operations on that document. The model holds the text as a string, which is pushed into
 * the document as HTML when an editor attaches or setText() runs. The format setters change the
 * document only; the model learns of new text through setText() or resizeFinished(). Getters and
 * setters build a fresh cursor from the stored cursor and selection positions, so those must be
 * current before a format is read or applied. Without a document the getters fall back to defaults
 * and the setters change nothing.
 */
#include "whiteboard/items/TextShapeItem.h"

#include <QFile>
#include <QFont>
#include <QQuickTextDocument>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <QTextList>

TextShapeItem::TextShapeItem(QQuickItem *parent, TextModel *model)
    : Shape<TextModel>(parent, model)
{
    setMovable(true);
}

void TextShapeItem::addPoint(const QPointF &point)
{
    if (m_model)
        m_model->addPoint(point);
}

// A model handed to the constructor is kept; a new one is made only when there is none.
void TextShapeItem::initModel()
{
    if (!m_model)
        m_model = new TextModel;
}

void TextShapeItem::setConnections()
{
    Shape<TextModel>::setConnections();
    if (!m_model)
        return;
    // Unique connections let this run again for the same model without doubling the signals. They
    // need member functions as slots, not lambdas, which is why repaintWhenDrawn() exists.
    connect(m_model, &TextModel::backgroundColorChanged, this, &TextShapeItem::backgroundColorChanged, Qt::UniqueConnection);
    connect(m_model, &ShapeModel::currentStateChanged, this, &TextShapeItem::repaintWhenDrawn, Qt::UniqueConnection);
}

void TextShapeItem::repaintWhenDrawn()
{
    if (m_model && m_model->currentState() == VarnixTypes::Drawed)
        update();
}

// Weaker than hasContent(): a text of two spaces is valid but has no content.
bool TextShapeItem::isValid() const
{
    return m_model && !m_model->text().isEmpty();
}

bool TextShapeItem::hasContent() const
{
    return m_model && !m_model->text().trimmed().isEmpty();
}

QString TextShapeItem::text() const
{
    return m_model ? m_model->text() : QString();
}

void TextShapeItem::setText(QString text, bool notifyPersistence)
{
    // The document is brought in line even when the model already holds this text. The comparison
    // spares a needless setHtml(), which would clear the undo history when the editor's own HTML
    // comes back.
    if (m_document && m_document->toHtml() != text)
        m_document->setHtml(text);
    // Past this point the model's text really changes, so setting the same text twice raises no
    // second event.
    if (!m_model || m_model->text() == text)
        return;
    m_model->setText(text);
    if (notifyPersistence)
        raiseTextChanged(idText(), true);
}

// The whole box takes the hit, not just the letters, and the tolerance is ignored.
bool TextShapeItem::isInHitArea(const QPointF &point, int)
{
    return boundingRect().contains(point);
}

QTextDocument *TextShapeItem::document() const
{
    return m_document;
}

void TextShapeItem::setTarget(QQuickItem *target)
{
    m_target = target;
    if (!target)
        return;
    // A QML TextEdit exposes its document wrapped in a QQuickTextDocument; the item works on the
    // QTextDocument inside.
    const QVariant document = target->property("textDocument");
    if (auto *quickDocument = document.value<QQuickTextDocument *>())
        m_document = quickDocument->textDocument();
    // The model's text replaces whatever the editor held before it was attached.
    if (m_document)
        m_document->setHtml(text());
    Q_EMIT targetChanged();
}

// Positions are clamped because the stored ones can lie outside the document, as the initial -1
// does; it becomes 0. characterCount() includes the closing paragraph separator: "abc" counts 4,
// so 3 is the last valid position, and an empty document gives 0.
QTextCursor TextShapeItem::textCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    if (m_selectionStart == m_selectionEnd) {
        cursor.setPosition(qBound(0, m_cursorPosition, m_document->characterCount() - 1));
    } else {
        const int last = m_document->characterCount() - 1;
        cursor.setPosition(qBound(0, m_selectionStart, last));
        cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
    }
    return cursor;
}

// Needs a document, so callers test m_document first. With equal ends nothing is selected, and a
// block format then applies to the paragraph at that position.
QTextCursor TextShapeItem::selectionCursor() const
{
    QTextCursor cursor(m_document);
    const int last = m_document->characterCount() - 1;
    cursor.setPosition(qBound(0, m_selectionStart, last));
    cursor.setPosition(qBound(0, m_selectionEnd, last), QTextCursor::KeepAnchor);
    return cursor;
}

void TextShapeItem::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return;
    // The word is selected on this local cursor only; the editor's own selection does not move.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    // Merging overwrites just the properties set in format, so making a word bold keeps its colour
    // and size.
    cursor.mergeCharFormat(format);
}

Qt::Alignment TextShapeItem::alignment() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return Qt::AlignLeft;
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    return alignment ? alignment : Qt::Alignment(Qt::AlignLeft);
}

void TextShapeItem::setAlignment(Qt::Alignment alignment)
{
    if (!m_document)
        return;
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Alignment belongs to paragraphs: one that is only partly selected is aligned as a whole.
    selectionCursor().mergeBlockFormat(format);
    Q_EMIT alignmentChanged();
}

void TextShapeItem::setCursorPosition(int position)
{
    if (position == m_cursorPosition)
        return;
    m_cursorPosition = position;
    // The new position can have a different format in any respect, so the bound controls are told
    // to read their values again.
    emitFormatChanged();
}

void TextShapeItem::reset()
{
    emitFormatChanged();
}

void TextShapeItem::emitFormatChanged()
{
    Q_EMIT fontFamilyChanged();
    Q_EMIT alignmentChanged();
    Q_EMIT boldChanged();
    Q_EMIT italicChanged();
    Q_EMIT underlineChanged();
    Q_EMIT fontSizeChanged();
    Q_EMIT textColorChanged();
    Q_EMIT backgroundColorChanged();
    Q_EMIT bulletListChanged();
}

// A cursor reports the character before its position, which for a selection is its end: with 2 to
// 5 selected, the character at index 4 decides. Only the exact weight Bold counts; heavier or
// lighter weights read as not bold.
bool TextShapeItem::bold() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.charFormat().fontWeight() == QFont::Bold;
}

void TextShapeItem::setBold(bool bold)
{
    QTextCharFormat format;
    // Switching off writes Normal explicitly, since a merge leaves alone what the format does not
    // set.
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
    Q_EMIT boldChanged();
}

bool TextShapeItem::italic() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.charFormat().fontItalic();
}

void TextShapeItem::setItalic(bool italic)
{
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeFormatOnWordOrSelection(format);
    Q_EMIT italicChanged();
}

bool TextShapeItem::underline() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.charFormat().fontUnderline();
}

void TextShapeItem::setUnderline(bool underline)
{
    QTextCharFormat format;
    format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormatOnWordOrSelection(format);
    Q_EMIT underlineChanged();
}

// Text without a foreground of its own also reads as black, the colour of a default brush.
QColor TextShapeItem::textColor() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.isNull())
        return QColor(Qt::black);
    return cursor.charFormat().foreground().color();
}

void TextShapeItem::setTextColor(const QColor &color)
{
    if (textCursor().isNull())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color, Qt::SolidPattern));
    mergeFormatOnWordOrSelection(format);
    Q_EMIT textColorChanged();
}

QString TextShapeItem::fontFamily() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? QString() : cursor.charFormat().font().family();
}

void TextShapeItem::setFontFamily(const QString &family)
{
    if (textCursor().isNull())
        return;
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
    Q_EMIT fontFamilyChanged();
}

// 0 means no document; QFont itself gives -1 for a font sized in pixels.
int TextShapeItem::fontSize() const
{
    const QTextCursor cursor = textCursor();
    return cursor.isNull() ? 0 : cursor.charFormat().font().pointSize();
}

void TextShapeItem::setFontSize(int size)
{
    // Rejecting 0 keeps the "no document" value of fontSize() from being written back as a size.
    if (textCursor().isNull() || size == 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(qreal(size));
    mergeFormatOnWordOrSelection(format);
    Q_EMIT fontSizeChanged();
}

bool TextShapeItem::bulletList() const
{
    const QTextCursor cursor = textCursor();
    return !cursor.isNull() && cursor.currentList();
}

void TextShapeItem::setBulletList(bool on)
{
    if (!m_document)
        return;
    QTextCursor cursor = selectionCursor();
    if (on) {
        cursor.createList(QTextListFormat::ListDisc);
    } else {
        if (QTextList *list = cursor.currentList())
            list->remove(cursor.block());
        // Read after the removal, so that the format no longer refers to the list; setting an
        // older copy would put the paragraph back in. Leaving the list can also leave its indent
        // behind, hence the reset to 0.
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(0);
        cursor.setBlockFormat(format);
    }
    Q_EMIT bulletListChanged();
}

QColor TextShapeItem::backgroundColor() const
{
    return m_model ? m_model->backgroundColor() : QColor();
}

// The background is stored in the model, not in the document; the model's change signal is passed
// on through setConnections().
void TextShapeItem::setBackgroundColor(const QColor &color)
{
    if (m_model)
        m_model->setBackgroundColor(color);
}

// A qrc URL becomes a resource path: "qrc:/a/b.txt" turns into ":/a/b.txt". Other non-local URLs
// are tried as a path just as written. If the file cannot be opened, the box keeps its text, but
// the new URL is still stored and announced.
void TextShapeItem::setFileUrl(const QUrl &url)
{
    if (url == m_fileUrl)
        return;
    m_fileUrl = url;
    QString path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (url.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + url.path();
    else
        path = url.toString();
    QFile file(path);
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        setText(QString::fromLocal8Bit(file.readAll()), true);
        // Freshly loaded text counts as unmodified.
        if (m_document)
            m_document->setModified(false);
        emitFormatChanged();
    }
    Q_EMIT fileUrlChanged();
}

void TextShapeItem::resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged,
                                   bool notifyPersistence)
{
    if (!m_model)
        return;
    // Both results are stored before they are combined: calling the two functions inside the ||
    // would skip the size whenever the position had changed.
    const bool moved = finishResizePosition(positionValue);
    const bool resized = finishResizeSize(sizeValue);
    m_model->setText(text);
    // A change of text alone reaches the model but raises no resize event.
    if (moved || resized || colorChanged)
        raiseResized(idText(), ShapeResize(positionValue, sizeValue), notifyPersistence);
}
