/*
 * Builds shape models with fixed contents and pairs them with JSON text read from fixture files,
 * for checking how models are written and read. kinds() ties it together: each entry can make a
 * filled model, make an empty one to read into, and holds the wire text. Ids, dates and geometry
 * are constants, so repeated runs give the same values. compactJson() turns a model into the same
 * compact form that the fixture files use, so the two can be compared as bytes.
 */
#pragma once

#include "whiteboard/model/FixedShapeModel.h"
#include "whiteboard/model/ImageModel.h"
#include "whiteboard/model/OfficeDocumentModel.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/model/TextModel.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <memory>

namespace fixtures {

// An inline variable is one object shared by all sources that include the header.
inline const QByteArray SHAPE_ID = "{0b5f1c2e-8d3a-4f6b-9c1d-2e3f4a5b6c7d}";

// The fields every fixture shares; each kind adds its own.
inline void fill(ShapeModel &model)
{
    model.setId(SHAPE_ID);
    model.setPosition(QPointF(10.5, -20));
    model.setSize(QSizeF(136, 86));
    model.setLineWidth(6);
    model.setRotation(30);
    model.setCreationDate(1700000000000);
    model.setModificationDate(1700000000123);
}

// The wire text of a fixture file: compact, keys sorted.
inline QByteArray wire(const char *name)
{
    // The source directory macro must be a string literal, since it is joined to the path at
    // compile time. The name "pen" gives a path ending in fixtures/pen.json.
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/whiteboard/model/fixtures/%1.json").arg(QLatin1String(name)));
    // An unreadable file gives an empty array and no error, so a mistyped name shows up only when
    // the text is compared.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Drops a final newline in the file, which compact JSON output does not have.
    return file.readAll().trimmed();
}

inline QByteArray compactJson(const ShapeModel &model)
{
    // QJsonObject keeps its keys sorted, so the order in which asJson() inserts them does not
    // affect the text.
    QJsonObject json;
    model.asJson(json);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

// A fixed shape filled as the fixture says, with its end points.
template<class M>
std::unique_ptr<ShapeModel> fixedShape(const QPointF &start, const QPointF &end, const QColor &brush)
{
    auto model = std::make_unique<M>();
    // The frame set here is 136 by 86. End points such as (36, 36) and (100, 50) lie 36 inside it
    // on each side: 136 - 36 = 100 and 86 - 36 = 50.
    fill(*model);
    model->setStartPoint(start);
    model->setEndPoint(end);
    model->setBrushColor(brush);
    return model;
}

// A pen stroke drawn as the drawing tool does it: the frame placed around the press
// point, the points added, the frame calculated at the end.
inline std::unique_ptr<PenModel> drawnStroke(const QVector<QPointF> &points)
{
    auto model = std::make_unique<PenModel>();
    // fill() is not used, because a stroke's frame comes from its points and not from the shared
    // position and size.
    model->setId(SHAPE_ID);
    model->setLineColor(Qt::red);
    model->setBrushColor(Qt::transparent);
    model->setLineWidth(6);
    model->setRotation(30);
    model->setCreationDate(1700000000000);
    model->setModificationDate(1700000000123);
    // A provisional frame of 144 by 144 centred on the first point: (100, 100) puts its corner at
    // (28, 28). value(0) yields (0, 0) for an empty list, where indexing would be out of range.
    model->setPosition(points.value(0) - QPointF(72, 72));
    model->setSize(QSizeF(144, 144));
    for (const QPointF &point : points)
        model->addPoint(point);
    // Has to follow the loop, so that the frame takes in every point.
    model->setCalculatedFrame();
    return model;
}

// The points span only 30 by 5, well inside the provisional frame, so a frame left uncalculated
// would be noticeable.
inline const QVector<QPointF> STROKE{{100, 100}, {110, 105}, {130, 100.5}};

// Both functions hand over a new model on each call, so a test may change one without affecting
// another.
struct Kind
{
    // Not copied: it has to outlive the entry, as a string literal does.
    const char *name;
    // A model of the kind filled as the fixture says.
    std::function<std::unique_ptr<ShapeModel>()> make;
    // A fresh, empty model of the same class, to read the JSON into.
    std::function<std::unique_ptr<ShapeModel>()> blank;
    // Empty when the fixture file could not be read.
    QByteArray wire;
};

// Each call reads the fixture files again. The lambdas capture nothing, so entries can be kept
// after the call.
inline QList<Kind> kinds()
{
    return {
        {"text box",
         [] {
             auto model = std::make_unique<TextModel>();
             // The text is left alone, so this entry covers what a new text box holds by default.
             fill(*model);
             return std::unique_ptr<ShapeModel>(std::move(model));
         },
         [] { return std::unique_ptr<ShapeModel>(new TextModel); },
         wire("text-box")},
        {"sticky note",
         [] {
             auto model = std::make_unique<PostItModel>();
             fill(*model);
             model->setLineColor(Qt::red);
             model->setText(QStringLiteral("<b>Buy milk</b>"));
             return std::unique_ptr<ShapeModel>(std::move(model));
         },
         [] { return std::unique_ptr<ShapeModel>(new PostItModel); },
         wire("sticky-note")},
        {"image with url",
         [] {
             auto model = std::make_unique<ImageModel>();
             fill(*model);
             model->setUrl(QStringLiteral("https://example.org/a.png"));
             return std::unique_ptr<ShapeModel>(std::move(model));
         },
         [] { return std::unique_ptr<ShapeModel>(new ImageModel); },
         wire("image-url")},
        {"image with path only",
         [] {
             auto model = std::make_unique<ImageModel>();
             // The blank model's own JSON serves as a complete base, to which only the path is
             // added. fill() comes after fromJson(), which would otherwise put the blank values
             // back over the shared ones.
             QJsonObject json;
             model->asJson(json);
             json.insert(QStringLiteral("path"), QStringLiteral("/nonexistent/picture.png"));
             model->fromJson(json); // a path without loading it
             fill(*model);
             return std::unique_ptr<ShapeModel>(std::move(model));
         },
         [] { return std::unique_ptr<ShapeModel>(new ImageModel); },
         wire("image-path")},
        {"document",
         [] {
             auto model = std::make_unique<OfficeDocumentModel>();
             fill(*model);
             // Unlike the two image entries, this one carries both a path and a url.
             model->setPath(QStringLiteral("/home/user/plan.docx"));
             model->setUrl(QStringLiteral("https://example.org/plan.docx"));
             return std::unique_ptr<ShapeModel>(std::move(model));
         },
         [] { return std::unique_ptr<ShapeModel>(new OfficeDocumentModel); },
         wire("document")},
        {"rectangle", [] { return fixedShape<RectangleModel>({36, 36}, {100, 50}, Qt::red); },
         [] { return std::unique_ptr<ShapeModel>(new RectangleModel); }, wire("rectangle")},
        {"ellipse", [] { return fixedShape<EllipseModel>({36, 36}, {100, 50}, Qt::transparent); },
         [] { return std::unique_ptr<ShapeModel>(new EllipseModel); }, wire("ellipse")},
        {"line", [] { return fixedShape<LineModel>({36, 50}, {100.25, 36}, Qt::white); },
         [] { return std::unique_ptr<ShapeModel>(new LineModel); }, wire("line")},
        {"arrow", [] { return fixedShape<ArrowModel>({36, 36}, {100, 50}, Qt::white); },
         [] { return std::unique_ptr<ShapeModel>(new ArrowModel); }, wire("arrow")},
        {"pen stroke", [] { return std::unique_ptr<ShapeModel>(drawnStroke(STROKE).release()); },
         [] { return std::unique_ptr<ShapeModel>(new PenModel); }, wire("pen")},
    };
}

} // namespace fixtures
