/*
 * Holds a pen stroke both as input points in board coordinates and as a smoothed path in item
 * coordinates. addPoint() feeds the smoothing, the frame bounds and a provisional path; path()
 * later takes over the smoothing's result, and setCalculatedFrame() fits position and size to the
 * stroke. From then on m_pathOffset is what turns a point into its place on the path, so moving,
 * scaling and rebuilding must keep it in step. release() lets smoothing and path go once the
 * points alone give the path again, and restore() replays the points before the stroke is changed.
 */
#include "whiteboard/model/PenModel.h"

#include "whiteboard/model/NoiseReductionSmooth.h"
#include "whiteboard/model/Varnix.h"
#include "whiteboard/model/VarnixGeometry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int INITIAL_POINTS = 250;
// 18 x 1.5: the stroke's half width at the largest pen, with room for the round caps.
constexpr double PEN_MARGIN = 27;
} // namespace

PenFrameCreator::PenFrameCreator(PenModel *model)
    : QObject(model)
    , m_model(model)
{
    reset();
}

void PenFrameCreator::addPoint(const QPointF &point, bool grow, bool &changed)
{
    changed = false;
    if (grow) {
        const QPointF position = m_model->position();
        const QSizeF size = m_model->size();
        const QPointF corner(std::trunc(position.x()), std::trunc(position.y()));
        if (point.x() < corner.x() || point.y() < corner.y()) {
            // Size and position change by the same step, so the lower right corner stays put while
            // the upper left moves out. The path lies in item coordinates and has to shift by that
            // step the other way to keep its place on the board.
            m_model->setSize(size + QSizeF(Varnix::DIAMETER_SIZE, Varnix::DIAMETER_SIZE));
            m_model->setPosition(position - QPointF(Varnix::DIAMETER_SIZE, Varnix::DIAMETER_SIZE));
            m_model->translate(Varnix::DIAMETER_SIZE, Varnix::DIAMETER_SIZE);
            changed = true;
        } else if (std::trunc(position.x() + size.width()) < point.x()
                   || std::trunc(position.y() + size.height()) < point.y()) {
            m_model->setSize(size + QSizeF(Varnix::DIAMETER_SIZE, Varnix::DIAMETER_SIZE));
            changed = true;
        }
    }
    const double r = PEN_MARGIN * m_model->getScale();
    // At scale 1 a point at (100, 50) widens the bounds to take in (73, 23) to (127, 77).
    m_topLeft = QPointF(std::min(m_topLeft.x(), point.x() - r), std::min(m_topLeft.y(), point.y() - r));
    m_bottomRight = QPointF(std::max(m_bottomRight.x(), point.x() + r), std::max(m_bottomRight.y(), point.y() + r));
}

void PenFrameCreator::setCalculatedFrame()
{
    // Bounds no point has widened would make a frame of minus infinite size.
    if (m_topLeft.x() > m_bottomRight.x() || m_topLeft.y() > m_bottomRight.y())
        return;
    const QPointF old = m_model->position();
    m_model->setPosition(m_topLeft);
    m_model->setSize(QSizeF(m_bottomRight.x() - m_topLeft.x(), m_bottomRight.y() - m_topLeft.y()));
    // The item's origin moves to the new corner, so the path moves back by as much: when the
    // corner goes from x = 0 to 73, a path x of 100 becomes 27 and still lies at 100 on the board.
    m_model->translate(old.x() - m_topLeft.x(), old.y() - m_topLeft.y());
}

void PenFrameCreator::reset()
{
    // The corners start inverted, so the first point sets both of them. lowest() is needed for the
    // lower right, as min() of a double is the smallest positive value.
    m_topLeft = QPointF(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    m_bottomRight = QPointF(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest());
}

// The methods below hold the mutex for a single call each, so a loop over elementCount() and
// elementAt() is not one atomic step.
QPainterPathContainer::QPainterPathContainer() = default;

void QPainterPathContainer::moveTo(const QPointF &point)
{
    QMutexLocker locker(&m_mutex);
    m_path.moveTo(point);
    // Only now: a fill rule set on an empty path gives it an element at the origin.
    m_path.setFillRule(Qt::WindingFill);
    m_initialized = true;
}

void QPainterPathContainer::lineTo(const QPointF &point)
{
    QMutexLocker locker(&m_mutex);
    m_path.lineTo(point);
}

void QPainterPathContainer::quadTo(const QPointF &control, const QPointF &end)
{
    QMutexLocker locker(&m_mutex);
    m_path.quadTo(control, end);
}

void QPainterPathContainer::cubicTo(const QPointF &control1, const QPointF &control2, const QPointF &end)
{
    QMutexLocker locker(&m_mutex);
    m_path.cubicTo(control1, control2, end);
}

void QPainterPathContainer::translate(double dx, double dy)
{
    QMutexLocker locker(&m_mutex);
    m_path.translate(dx, dy);
}

bool QPainterPathContainer::isEmpty() const
{
    QMutexLocker locker(&m_mutex);
    return m_path.isEmpty();
}

int QPainterPathContainer::elementCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_path.elementCount();
}

QPainterPath::Element QPainterPathContainer::elementAt(int index) const
{
    QMutexLocker locker(&m_mutex);
    return m_path.elementAt(index);
}

void QPainterPathContainer::setElementPositionAt(int index, double x, double y)
{
    QMutexLocker locker(&m_mutex);
    m_path.setElementPositionAt(index, x, y);
}

// Leaves m_initialized as it was. A caller filling a fresh container sets the flag itself, or the
// next addPoint() would begin with a move instead of a curve.
void QPainterPathContainer::setPainterPath(const QPainterPath &path)
{
    QMutexLocker locker(&m_mutex);
    m_path = path;
}

void QPainterPathContainer::reset()
{
    QMutexLocker locker(&m_mutex);
    m_initialized = false;
    m_path = QPainterPath();
}

const QString PenModel::POINTS_KEY = QStringLiteral("points");
const QString PenModel::POINT_X_KEY = QStringLiteral("x");
const QString PenModel::POINT_Y_KEY = QStringLiteral("y");

PenModel::PenModel(const VarnixTypes::SmoothAlgorithm &)
    : m_frameCreator(this)
    , m_smoothAlgorithm(new NoiseReductionSmooth(nullptr))
{
    setType(VarnixTypes::Pen);
    m_points.reserve(INITIAL_POINTS);
}

PenModel::PenModel(ReadWhole)
    : m_frameCreator(this)
    , m_smoothAlgorithm(new NoiseReductionSmooth(nullptr))
{
    setType(VarnixTypes::Pen);
}

PenModel::~PenModel()
{
    delete m_smoothAlgorithm;
}

void PenModel::reservePointsSize(int size)
{
    m_points.reserve(size);
}

void PenModel::addPoint(const QPointF &point)
{
    if (m_released)
        restore();
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->addPoint(point, position());
    bool changed = false;
    m_frameCreator.addPoint(point, m_allowResize, changed);
    // A full vector of 250 points gets room for 300. For very few points the product rounds down
    // to no increase, and append() grows the vector itself.
    if (m_points.size() >= m_points.capacity())
        m_points.reserve(int(float(m_points.size()) * 1.2f));
    // Worked out after the frame has taken the point: growing may have moved position() and
    // shifted the path with it, and an earlier value would be off by that step.
    const QPointF local = point - position();
    if (m_path.initialized()) {
        const QPointF previous = m_points.constLast() - position();
        // The curve ends halfway to the new point, with the previous point as control. Points (0,
        // 0), (10, 0), (10, 10) give curves ending at (5, 0) and (10, 5), so the stroke trails the
        // pen by half a step.
        m_path.quadTo(previous, previous + (local - previous) * 0.5);
    } else {
        m_path.moveTo(local);
    }
    m_points.append(point);
    m_dotDrawn = false;
}

SmoothAlgorithm *PenModel::smoothAlgorithm() const
{
    // Callers may go on to use the smoothing, so a released stroke gets it back even through this
    // const getter; otherwise they would receive null.
    if (m_released)
        const_cast<PenModel *>(this)->restore();
    return m_smoothAlgorithm;
}

void PenModel::setSmoothAlgorithm(SmoothAlgorithm *algorithm)
{
    if (m_released)
        restore();
    m_smoothAlgorithm = algorithm;
}

QPainterPath PenModel::pathFromPoints() const
{
    // As the smoothing builds it: the points it takes (a point equal to the one before
    // is dropped), joined by quadratic curves through their midpoints.
    QPainterPath path;
    const QPointF *previous = nullptr;
    for (const QPointF &point : m_points) {
        if (!previous) {
            path = QPainterPath(point);
            path.setFillRule(Qt::WindingFill);
            // A move, then three elements a curve: built once for each paint.
            path.reserve(1 + 3 * (int(m_points.size()) - 1));
        } else if (!varnixgeometry::fuzzyEqual(point, *previous)) {
            path.quadTo(*previous, *previous + (point - *previous) * 0.5);
        } else {
            continue;
        }
        // Skipped points do not get here, so a run of nearly equal points is compared with the
        // last one taken, as in the smoothing.
        previous = &point;
    }
    path.translate(m_pathOffset);
    return path;
}

void PenModel::release()
{
    if (m_released) {
        // What path() built since goes again.
        m_path.setPainterPath(QPainterPath());
        return;
    }
    // Strokes this short carry the extra line from drawPoint(), which the points alone do not
    // give.
    if (m_points.size() < 3)
        return;
    // Fetches a smoothed path still waiting, so that m_pathOffset and the held path belong
    // together before they are compared with the rebuilt one.
    path();
    if (!m_pathFollowsPoints)
        return;
    // Only a path the points give again is let go.
    const QPainterPath rebuilt = pathFromPoints();
    const QPainterPath &held = m_path.painterPath();
    if (rebuilt.elementCount() != held.elementCount())
        return;
    for (int i = 0; i < held.elementCount(); ++i) {
        const QPainterPath::Element a = held.elementAt(i);
        const QPainterPath::Element b = rebuilt.elementAt(i);
        if (a.type != b.type || std::abs(a.x - b.x) > 1e-6 || std::abs(a.y - b.y) > 1e-6)
            return;
    }
    delete m_smoothAlgorithm;
    m_smoothAlgorithm = nullptr;
    m_path.setPainterPath(QPainterPath());
    m_points.squeeze();
    m_released = true;
}

void PenModel::restore()
{
    m_released = false;
    // In item coordinates, where the path lies.
    const QPointF origin = -m_pathOffset;
    // A fresh smoothing takes all points again, with the settings kept in this model. As a path
    // coordinate is point plus m_pathOffset, passing the negated offset as origin puts its
    // segments where the path lies.
    auto *smoothing = new NoiseReductionSmooth(nullptr);
    smoothing->setSmoothFactor(m_smoothFactor, m_stretchSize, m_backwardMatch);
    for (const QPointF &point : std::as_const(m_points))
        smoothing->addPoint(point, origin);
    // Its path is this model's already.
    QPainterPath handedOver;
    // Taking the path marks it delivered. Otherwise the next path() would fetch it again and, with
    // m_allowResize off, refit the frame.
    smoothing->getPainterPath(handedOver, origin);
    m_smoothAlgorithm = smoothing;
    if (m_path.isEmpty())
        m_path.setPainterPath(pathFromPoints());
}

QPainterPath PenModel::currentPath()
{
    // Built for the caller and not stored, so asking for the path does not fill the memory that
    // release() emptied, as path() would.
    if (m_released && m_path.isEmpty())
        return pathFromPoints();
    return path().painterPath();
}

QRectF PenModel::currentPathBounds()
{
    if (!m_released || !m_path.isEmpty() || m_points.isEmpty())
        return currentPath().controlPointRect();
    // The path from the points joins them by quadratic curves whose control points are
    // the points themselves: it lies within their bounds.
    qreal left = m_points.constFirst().x();
    qreal right = left;
    qreal top = m_points.constFirst().y();
    qreal bottom = top;
    for (const QPointF &point : std::as_const(m_points)) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom)).translated(m_pathOffset);
}

// Cuts a released stroke down to the curves near the area; a stroke that still holds its path is
// returned whole. With points at x = 0, 10, 20, 30 the curves span 0 to 5, 5 to 15 and 15 to 25,
// so an area from 18 to 19 with a reach of 1 keeps the last one, provided it also meets the area
// vertically.
QPainterPath PenModel::currentPathNear(const QRectF &area, qreal reach)
{
    if (!m_released || !m_path.isEmpty())
        return currentPath();
    // As pathFromPoints() builds it, in the points' frame; a segment is kept when the
    // bounds of its ends and control point meet the area.
    const QRectF within = area.translated(-m_pathOffset).adjusted(-reach, -reach, reach, reach);
    QPainterPath near;
    const QPointF *previous = nullptr;
    QPointF current;
    bool open = false;
    for (const QPointF &point : m_points) {
        if (!previous) {
            current = point;
            previous = &point;
            continue;
        }
        if (varnixgeometry::fuzzyEqual(point, *previous))
            continue;
        const QPointF control = *previous;
        const QPointF end = *previous + (point - *previous) * 0.5;
        previous = &point;
        // QPainterPath::quadTo() adds nothing for a curve of no extent.
        if (current == control && control == end)
            continue;
        const qreal left = std::min({current.x(), control.x(), end.x()});
        const qreal right = std::max({current.x(), control.x(), end.x()});
        const qreal top = std::min({current.y(), control.y(), end.y()});
        const qreal bottom = std::max({current.y(), control.y(), end.y()});
        if (left <= within.right() && within.left() <= right && top <= within.bottom() && within.top() <= bottom) {
            // Neighbouring curves share one move. After a skipped curve a new subpath starts, so
            // no line bridges the gap.
            if (!open)
                near.moveTo(current);
            near.quadTo(control, end);
            open = true;
        } else {
            open = false;
        }
        current = end;
    }
    near.translate(m_pathOffset);
    return near;
}

QPainterPathContainer &PenModel::path()
{
    if (m_released && m_path.isEmpty()) {
        m_path.setPainterPath(pathFromPoints());
        m_path.setInitialized(true);
    }
    // An m_pathOrigin of (-1, -1) means that none is set, and the path is then measured from the
    // current position.
    const QPointF origin = varnixgeometry::fuzzyEqual(m_pathOrigin, QPointF(-1, -1)) ? position() : m_pathOrigin;
    if (m_smoothAlgorithm && m_smoothAlgorithm->getPainterPath(m_path.painterPath(), origin)) {
        // A new path: its dot is yet to be drawn.
        m_dotDrawn = false;
        m_pathOffset = -origin;
        m_pathFollowsPoints = true;
        if (!m_allowResize) {
            // The new path is measured from origin, so the position goes there for
            // setCalculatedFrame() to shift the path by the right distance. Putting the old
            // position back afterwards leaves just the size and the path refitted.
            const QPointF remembered = position();
            setPosition(origin);
            setCalculatedFrame();
            setPosition(remembered);
        }
    }
    drawPoint();
    return m_path;
}

bool PenModel::drawPoint()
{
    if (m_points.size() > 2)
        return false;
    // Once until the path changes: every repaint and hit test asks, and a stroke moved
    // since would get another line, to where its last point now lies. A stroke without
    // points has no point to show.
    if (!m_dotDrawn && !m_points.isEmpty()) {
        // A line to the point where the path already ends would add nothing, hence the offset: a
        // single point at (5, 5) gets a line to (6, 6), which a pen can show.
        m_path.lineTo(m_points.constLast() - position() + QPointF(1, 1));
        m_dotDrawn = true;
    }
    return true;
}

void PenModel::setCalculatedFrame()
{
    m_frameCreator.setCalculatedFrame();
}

void PenModel::translate(const double &dx, const double &dy)
{
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->translate(dx, dy);
    m_path.translate(dx, dy);
    m_pathOffset += QPointF(dx, dy);
    announceTranslation(dx, dy);
    Q_EMIT translated(dx, dy);
}

void PenModel::reset()
{
    if (m_released)
        restore();
    m_pathFollowsPoints = false;
    m_smoothFactor = 0.9;
    m_stretchSize = 10;
    m_backwardMatch = 2;
    m_path.reset();
    m_points.clear();
    m_dotDrawn = false;
    m_tail = QPainterPath();
    m_frameCreator.reset();
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->clear();
}

void PenModel::setSmoothFactor(const double &factor, const int &stretchSize, const int &backwardMatch)
{
    m_smoothFactor = factor;
    m_stretchSize = stretchSize;
    m_backwardMatch = backwardMatch;
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->setSmoothFactor(factor, stretchSize, backwardMatch);
}

void PenModel::binded()
{
    ShapeModel::binded();
}

void PenModel::scale(const double &factor, bool keepPosition)
{
    // Checked before anything changes, so a refused factor leaves the stroke as it was.
    if (!scalesUsably(factor, keepPosition))
        return;
    ShapeModel::scale(factor, keepPosition);
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->scale(factor);
    for (int i = 0; i < m_path.elementCount(); ++i) {
        const QPainterPath::Element element = m_path.elementAt(i);
        m_path.setElementPositionAt(i, element.x * factor, element.y * factor);
    }
    // Points and offset scale together to keep their sum on the path: point 10 with offset -4 lies
    // at 6, and doubled, 20 with -8 lies at 12.
    for (QPointF &point : m_points)
        point *= factor;
    // The smoothed path of the scaled points is the scaled path.
    m_pathOffset *= factor;
}

void PenModel::asMap(QVariantMap &map) const
{
    ShapeModel::asMap(map);
    QVariantList elements;
    const QPainterPath path = m_released && m_path.isEmpty() ? pathFromPoints() : m_path.painterPath();
    const int count = path.elementCount();
    elements.reserve(count);
    for (int i = 0; i < count; ++i)
        elements.append(QPointF(path.elementAt(i)));
    map.insert(POINTS_KEY, elements);
}

void PenModel::fromMap(const QVariantMap &map, bool *ok)
{
    ShapeModel::fromMap(map, ok);
    const QVariantList elements = map.value(POINTS_KEY).toList();
    if (!elements.isEmpty()) {
        QPainterPath path(elements.first().toPointF());
        path.setFillRule(Qt::WindingFill);
        for (int i = 1; i < elements.size(); ++i)
            path.lineTo(elements.at(i).toPointF());
        if (m_released)
            restore();
        m_path.setPainterPath(path);
        m_path.setInitialized(true);
        // This path does not come from m_points, so release() must not drop it in favour of one
        // rebuilt from them.
        m_pathFollowsPoints = false;
    }
    if (ok)
        *ok = true;
}

void PenModel::asJson(QJsonObject &json) const
{
    ShapeModel::asJson(json);
    QJsonArray points;
    for (const QPointF &point : m_points)
        points.append(QJsonObject{{POINT_X_KEY, point.x()}, {POINT_Y_KEY, point.y()}});
    json.insert(POINTS_KEY, points);
}

void PenModel::fromJson(const QJsonObject &json)
{
    const QJsonArray array = json.value(POINTS_KEY).toArray();
    QVector<QPointF> points;
    points.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject point = value.toObject();
        // A missing or non-numeric coordinate reads as 0, and an entry that is no object still
        // counts as a point at (0, 0).
        points.append(QPointF(point.value(POINT_X_KEY).toDouble(0), point.value(POINT_Y_KEY).toDouble(0)));
    }
    fromParts(jsonMembers(json), points);
}

void PenModel::fromParts(const JsonMembers &members, const QVector<QPointF> &points, bool released)
{
    if (m_released)
        restore();
    fromJsonMembers(members);
    m_unusablePoints.clear();
    setSize(QSizeF(1000, 1000));
    const QPointF remembered = position();
    // A stroke that is unusable anyway is not replayed (isUsable() says why).
    if (points.isEmpty() || !ShapeModel::isUsable())
        return;
    // Absurd coordinates are not fed to the smoothing and the frame: the stroke is
    // refused as a whole (isUsable()).
    if (!std::all_of(points.cbegin(), points.cend(), usablePoint)) {
        m_unusablePoints = QStringLiteral("point out of range");
        return;
    }
    if (released && points.size() >= 3) {
        // What replaying the points and then release() leave, without making the
        // smoothing and the paths that release() lets go: the points, their frame, and the
        // path of the points lying at the frame's corner.
        m_points = points;
        bool grown = false;
        for (const QPointF &point : points)
            m_frameCreator.addPoint(point, m_allowResize, grown);
        setCalculatedFrame();
        m_positionDiff = position() - remembered;
        setPosition(remembered);
        delete m_smoothAlgorithm;
        m_smoothAlgorithm = nullptr;
        m_path.setPainterPath(QPainterPath());
        m_path.setInitialized(true);
        // Minus the fitted corner: with a stored position of 0 and a corner at 73, m_positionDiff
        // is 73 and the offset -73, so a point at 100 lies at 27 on the path.
        m_pathOffset = -(remembered + m_positionDiff);
        m_pathFollowsPoints = true;
        m_dotDrawn = false;
        m_released = true;
        return;
    }
    reservePointsSize(points.size());
    for (const QPointF &point : points)
        addPoint(point);
    setCalculatedFrame();
    m_positionDiff = position() - remembered;
    setPosition(remembered);
    // setCalculatedFrame() moved the smoothing's segments to be relative to the fitted corner.
    // With the stored position back in place, they return by the same difference.
    if (m_smoothAlgorithm)
        m_smoothAlgorithm->translate(m_positionDiff.x(), m_positionDiff.y());
}

bool PenModel::scalesUsably(double factor, bool keepPosition) const
{
    const auto usable = [factor](const QPointF &point) { return usablePoint(point * factor); };
    return ShapeModel::scalesUsably(factor, keepPosition) && std::all_of(m_points.cbegin(), m_points.cend(), usable);
}

bool PenModel::isUsable(QString *reason) const
{
    if (!ShapeModel::isUsable(reason))
        return false;
    // Points refused by fromParts() were never stored, so m_points cannot show the fault and the
    // remembered text has to.
    QString fault = m_unusablePoints;
    if (fault.isEmpty() && !std::all_of(m_points.cbegin(), m_points.cend(), usablePoint))
        fault = QStringLiteral("point out of range");
    if (fault.isEmpty())
        return true;
    if (reason)
        *reason = fault;
    return false;
}

bool PenModel::operator==(PenModel &other)
{
    // The operands are not const because path() may fetch or rebuild a path and refit the size.
    // sameShape() runs first, so shapes that already differ are spared that work.
    return sameShape(other) && path().painterPath() == other.path().painterPath();
}
