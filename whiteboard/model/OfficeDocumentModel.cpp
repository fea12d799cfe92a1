/*
 * Adds a path and a url to the base shape and carries both through JSON and comparison. The frame
 * starts at 800 by 600 at the origin, and adding points has no effect on it.
 */
#include "whiteboard/model/OfficeDocumentModel.h"

#include <QJsonObject>

const QString OfficeDocumentModel::URL_KEY = QStringLiteral("url");
const QString OfficeDocumentModel::PATH_KEY = QStringLiteral("path");

OfficeDocumentModel::OfficeDocumentModel(QObject *parent)
    : ShapeModel(parent)
{
    setType(VarnixTypes::OfficeDocument);
    setPosition(QPointF(0, 0));
    setSize(QSizeF(800, 600));
    setRotation(0);
    setCurrentState(VarnixTypes::Drawed);
}

void OfficeDocumentModel::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
}

void OfficeDocumentModel::addPoint(const QPointF &)
{
}

void OfficeDocumentModel::asJson(QJsonObject &json) const
{
    ShapeModel::asJson(json);
    json.insert(PATH_KEY, m_path);
    json.insert(URL_KEY, m_url);
}

void OfficeDocumentModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    // Both fields are assigned directly, so loading emits no urlChanged here, and a missing or
    // non-string member reads as an empty string.
    m_path = json.value(PATH_KEY).toString();
    m_url = json.value(URL_KEY).toString();
}

bool OfficeDocumentModel::operator==(const OfficeDocumentModel &other) const
{
    return sameShape(other) && m_path == other.m_path && m_url == other.m_url;
}
