/*
 * Declares a shape whose own content is two strings on top of what ShapeModel holds; of the two,
 * the url is a Qt property with a change signal.
 */
#pragma once

#include "whiteboard/model/ShapeModel.h"

#include <QString>

// An office document on the board, referred to by local path and remote url.
class OfficeDocumentModel : public ShapeModel
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    static const QString URL_KEY;
    static const QString PATH_KEY;

    explicit OfficeDocumentModel(QObject *parent = nullptr);

    QString path() const { return m_path; }
    // Emits nothing, so whoever shows the path has to read it again after a change.
    void setPath(const QString &path) { m_path = path; }
    QString url() const { return m_url; }
    void setUrl(const QString &url);

    void addPoint(const QPointF &point) override;
    void asJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;

    bool operator==(const OfficeDocumentModel &other) const;
    bool operator!=(const OfficeDocumentModel &other) const { return !(*this == other); }

Q_SIGNALS:
    void urlChanged();

private:
    QString m_path;
    QString m_url;
};
