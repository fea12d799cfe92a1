#pragma once

#include "whiteboard/items/Shape.h"
#include "whiteboard/model/TextModel.h"

#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>

class QTextDocument;

// A box of rich text on the board. A text editor of the interface attaches itself as
// the target; its document becomes the item's, and the item offers the editor the
// formatting of a small word processor, applied at the cursor or to the selection.
class TextShapeItem : public Shape<TextModel>
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart WRITE setSelectionStart NOTIFY selectionStartChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd WRITE setSelectionEnd NOTIFY selectionEndChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool bulletList READ bulletList WRITE setBulletList NOTIFY bulletListChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY fileUrlChanged)

public:
    explicit TextShapeItem(QQuickItem *parent = nullptr, TextModel *model = nullptr);

    void addPoint(const QPointF &point) override;
    bool pinchEnabled() override { return false; }
    void initModel() override;
    void setConnections() override;
    bool isValid() const override;
    bool hasContent() const override;
    QString text() const override;
    Q_INVOKABLE void setText(QString text, bool notifyPersistence) override;
    bool isInHitArea(const QPointF &point, int size = -1) override;

    virtual Qt::Alignment alignment() const;
    virtual int fontSize() const;
    virtual void setFontSize(int size);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    void setAlignment(Qt::Alignment alignment);
    int cursorPosition() const { return m_cursorPosition; }
    void setCursorPosition(int position);
    int selectionStart() const { return m_selectionStart; }
    void setSelectionStart(int position) { m_selectionStart = position; }
    int selectionEnd() const { return m_selectionEnd; }
    void setSelectionEnd(int position) { m_selectionEnd = position; }
    bool bold() const;
    void setBold(bool bold);
    bool italic() const;
    void setItalic(bool italic);
    bool underline() const;
    void setUnderline(bool underline);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    QString fontFamily() const;
    void setFontFamily(const QString &family);
    bool bulletList() const;
    void setBulletList(bool on);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    QUrl fileUrl() const { return m_fileUrl; }
    // Loads the text of a local file or resource into the box.
    void setFileUrl(const QUrl &url);

    // The cursor the format operations work on: the selection, or the cursor position.
    QTextCursor textCursor() const;
    // Merges format into the selection, or the word under the cursor.
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    // Asks the editor's controls to read the format again.
    void reset();

    Q_INVOKABLE void resizeFinished(QPointF positionValue, QSizeF sizeValue, QString text, bool colorChanged = false,
                                    bool notifyPersistence = true);

protected:
    // The editor's document, while one is attached.
    QTextDocument *document() const;

Q_SIGNALS:
    void targetChanged();
    void alignmentChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void textColorChanged();
    void bulletListChanged();
    void backgroundColorChanged();
    void fileUrlChanged();

private:
    void repaintWhenDrawn();
    void emitFormatChanged();
    // A cursor spanning the selection, for block formats.
    QTextCursor selectionCursor() const;

    // The editor's; it goes with the editor.
    QPointer<QTextDocument> m_document;
    QPointer<QQuickItem> m_target;
    int m_cursorPosition = -1;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    QUrl m_fileUrl;
};
