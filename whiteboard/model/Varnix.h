#pragma once

#include <QColor>

#include <limits>

// Constants shared by every whiteboard source file.
namespace Varnix {

inline const QColor DEFAULT_LINE_COLOR = QColor(Qt::black);
inline const QColor DEFAULT_BRUSH_COLOR = QColor(Qt::transparent);
inline const QColor DEFAULT_BACKGROUND_COLOR = QColor(Qt::white);
inline const QColor DEFAULT_APP_BLUE_COLOR = QColor(0x29, 0x70, 0xdb);
inline const QColor TEXTFIELD_DEFAULT_BACKGROUND_COLOR = QColor(Qt::transparent);
inline const QColor POSTIT_DEFAULT_BACKGROUND_COLOR = QColor(0xff, 0xe4, 0x01);

constexpr int ERASER_WIDTH = 72;
constexpr int MIN_LINE_WIDTH = 2;
constexpr double DIAMETER_SIZE = 500.0;

// A position, size, point or gesture value holding this in both components is unset.
constexpr double UNSET = std::numeric_limits<double>::max();

} // namespace Varnix
